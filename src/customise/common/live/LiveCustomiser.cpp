/*
 * Forwards the customiser's camera and photo buttons to its `background`, and ignores a press
 * while that pointer is null.
 */
#include "customise/common/live/LiveCustomiser.h"

#include "customise/common/live/LiveBackground.h"

namespace talvero::live {

void LiveCustomiser::LiveViewRender() {
    if (background)
        background->LiveViewRender();
}

void LiveCustomiser::OnPressShowPicker() {
    if (background)
        background->OnPressShowPicker();
}

} // namespace talvero::live
