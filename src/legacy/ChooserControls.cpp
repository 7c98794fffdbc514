/*
 * Supplies the swatch pictures and panel backgrounds that the chooserControls template uses.
 */
#include "legacy/ChooserControls.h"

#include "customise/common/finishes/FinishMaterials.h"

namespace talvero::legacy::detail {

platform::Sprite finishSwatch(int finish) {
    using finish::Finish;
    // The order has to match the finish buttons in chooserControls, which passes its loop index: 0
    // to 3, where 2 gives White Pristine.
    static const Finish order[] = {Finish::LightOak, Finish::Mahagony, Finish::WhitePristine,
                                   Finish::Walnut};
    const Finish f = order[finish];
    return {finish::finishTexture(f), 0, 0, 0, 0, finish::finishName(f)};
}

platform::SceneObject& chooserPanel(platform::SceneObject& parent, const char* name) {
    namespace ui = platform::ui;
    return ui::panel(parent, name, theme::pale, ui::Place::fill(20, 20, 20, 140));
}

} // namespace talvero::legacy::detail
