#include "customise/common/choices/OwnRenderers.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"

namespace talvero::choices {

void setOwnMaterial(const std::vector<platform::SceneObject*>& objects,
                    const std::shared_ptr<platform::Material>& material, const char* who) {
    for (platform::SceneObject* o : objects) {
        auto* r = o ? o->getComponent<platform::Renderer>() : nullptr;
        if (!r) {
            platform::log::warning("{}: a part without a renderer is skipped", who);
            continue;
        }
        r->setMaterial(material);
    }
}

} // namespace talvero::choices
