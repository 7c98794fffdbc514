/*
 * Ties seven scene names to four builders; two names with the same builder, such as "ContactUs"
 * and "ContactForm", open the same screen.
 */
#include "content/EnquiryScenes.h"

#include "platform/core/Scene.h"

namespace talvero {

void registerEnquiryScenes(platform::SceneRegistry& registry) {
    registry.add("ContactUs", buildContactUsScene);
    registry.add("ContactForm", buildContactUsScene);
    registry.add("LocateUs", buildLocateUsScene);
    registry.add("DealerNetwork", buildLocateUsScene);
    registry.add("ProductVideos", buildProductVideosScene);
    registry.add("Vids", buildProductVideosScene);
    registry.add("Demo-FullVideoView", buildFullVideoViewScene);
}

} // namespace talvero
