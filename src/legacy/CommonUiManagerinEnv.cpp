/*
 * Prepares the older window-selection step before its first frame: it sets the header, names the
 * chosen room and leaves only the window step's back and forward buttons showing. The back handler
 * returns to the room menu.
 */
#include "legacy/CommonUiManagerinEnv.h"

#include "legacy/SceneSwitches.h"
#include "platform/core/Engine.h"
#include "platform/ui/TextLabel.h"
#include "shell/Statics_NonDestructables.h"

namespace talvero {

void CommonUiManagerinEnv::beforeFirstFrame() {
    if (headerText)
        headerText->text = "Select Window";
    // Without the statics object or the label nothing is written, and with no flag set the label
    // keeps the text the scene gave it.
    if (auto* s = Statics_NonDestructables::inst.get(); s && _EnvSelJourneytext) {
        using S = Statics_NonDestructables;
        // Every set flag writes its text, so the last one in this order wins.
        static constexpr struct {
            bool S::*flag;
            const char* text;
        } rooms[] = {{&S::_BedroomSelected, "Bedroom"},
                     {&S::_BathroomSelected, "Bathroom"},
                     {&S::_KitchenSelected, "Kitchen"},
                     {&S::_BalconySelected, "Balcony"},
                     {&S::_DrawingRoomSelected, "Drawing"}};
        for (const auto& r : rooms)
            if (s->*r.flag)
                _EnvSelJourneytext->text = r.text;
    }
    legacy::setShown(_backFromWindowSelPanel, true);
    legacy::setShown(_forwardFromWindowSelPanel, true);
    // These buttons share screen positions with the two shown above, so they have to be hidden.
    for (auto* o : {_backFromTextureSelPanel, _backFromGlassPanel, _forwardFromTextureSelPanel,
                    _forwardFromGlassPanel})
        legacy::setShown(o, false);
}

void CommonUiManagerinEnv::onbackFromWinSelClick() {
    engine().loadScene("Live_MenuSel");
}

} // namespace talvero
