#include "shell/Statics_NonDestructables.h"

#include "platform/core/Engine.h"
#include "platform/device/AppServices.h"

namespace talvero {

void Statics_NonDestructables::initialise() {
    if (inst && inst.get() != this) {
        // A later scene's copy: the kept instance and its flags stay as they are.
        engine().destroy(&object());
        return;
    }
    object().setSurviveLoads();
    inst = this;
}

using S = Statics_NonDestructables;
const S::FlagInfo (&S::flags())[73] {
    static const FlagInfo table[73] = {
        {"_isUPVCCategory", &S::_isUPVCCategory},
        {"_isWindowSelected", &S::_isWindowSelected},
        {"_isDoorSelected", &S::_isDoorSelected},
        {"_noWindowSelected", &S::_noWindowSelected},
        {"_noTextureSelectedWindow", &S::_noTextureSelectedWindow},
        {"_noTextureSelectedDoor", &S::_noTextureSelectedDoor},
        {"_DrawingRoomSelected", &S::_DrawingRoomSelected},
        {"_BedroomSelected", &S::_BedroomSelected},
        {"_KitchenSelected", &S::_KitchenSelected},
        {"_BathroomSelected", &S::_BathroomSelected},
        {"_BalconySelected", &S::_BalconySelected},
        {"_LiveviewSelected", &S::_LiveviewSelected},
        {"_DrawingRoomSelectedDoor", &S::_DrawingRoomSelectedDoor},
        {"_BedroomSelectedDoor", &S::_BedroomSelectedDoor},
        {"_KitchenSelectedDoor", &S::_KitchenSelectedDoor},
        {"_BathroomSelectedDoor", &S::_BathroomSelectedDoor},
        {"_BalconySelectedDoor", &S::_BalconySelectedDoor},
        {"_LiveviewSelectedDoor", &S::_LiveviewSelectedDoor},
        {"_Sliding1Sel", &S::_Sliding1Sel},
        {"_Sliding2Sel", &S::_Sliding2Sel},
        {"_Sliding3Sel", &S::_Sliding3Sel},
        {"_Sliding4Sel", &S::_Sliding4Sel},
        {"_Casement1Sel", &S::_Casement1Sel},
        {"_Casement2Sel", &S::_Casement2Sel},
        {"_Casement3Sel", &S::_Casement3Sel},
        {"_Casement4Sel", &S::_Casement4Sel},
        {"_Casement5Sel", &S::_Casement5Sel},
        {"_Casement6Sel", &S::_Casement6Sel},
        {"_TandT1Sel", &S::_TandT1Sel},
        {"_TandT2Sel", &S::_TandT2Sel},
        {"_TandT3Sel", &S::_TandT3Sel},
        {"_Comb1Sel", &S::_Comb1Sel},
        {"_Comb2Sel", &S::_Comb2Sel},
        {"_Comb3Sel", &S::_Comb3Sel},
        {"_Comb4Sel", &S::_Comb4Sel},
        {"_Villa1Sel", &S::_Villa1Sel},
        {"_Villa2Sel", &S::_Villa2Sel},
        {"_Villa3Sel", &S::_Villa3Sel},
        {"_Villa4Sel", &S::_Villa4Sel},
        {"slimSlider1Sel", &S::slimSlider1Sel},
        {"slimSlider2Sel", &S::slimSlider2Sel},
        {"slimSlider3Sel", &S::slimSlider3Sel},
        {"_liftSlidedoor1Sel", &S::_liftSlidedoor1Sel},
        {"_liftSlidedoor2Sel", &S::_liftSlidedoor2Sel},
        {"_liftSlidedoor3Sel", &S::_liftSlidedoor3Sel},
        {"_caseDoor1Sel", &S::_caseDoor1Sel},
        {"_caseDoor2Sel", &S::_caseDoor2Sel},
        {"_caseDoor3Sel", &S::_caseDoor3Sel},
        {"_caseDoor4Sel", &S::_caseDoor4Sel},
        {"_SlidingDoor1Sel", &S::_SlidingDoor1Sel},
        {"_SlidingDoor2Sel", &S::_SlidingDoor2Sel},
        {"_SlidingDoor3Sel", &S::_SlidingDoor3Sel},
        {"_SlidingDoor4Sel", &S::_SlidingDoor4Sel},
        {"_SlideFoldDoor1Sel", &S::_SlideFoldDoor1Sel},
        {"_SlideFoldDoor2Sel", &S::_SlideFoldDoor2Sel},
        {"_SlideFolddoor3Sel", &S::_SlideFolddoor3Sel},
        {"_SlideFolddoor4Sel", &S::_SlideFolddoor4Sel},
        {"_SlideFoldDoor5Sel", &S::_SlideFoldDoor5Sel},
        {"_internalKitchen1", &S::_internalKitchen1},
        {"_internalKitchen2", &S::_internalKitchen2},
        {"_WalnutSelected", &S::_WalnutSelected},
        {"_LightOakSelected", &S::_LightOakSelected},
        {"_DarkOakSelected", &S::_DarkOakSelected},
        {"_WhitePristineSelected", &S::_WhitePristineSelected},
        {"_MahagonySelected", &S::_MahagonySelected},
        {"_SilverBrushSelected", &S::_SilverBrushSelected},
        {"_FlemishGoldSelected", &S::_FlemishGoldSelected},
        {"_NaturalOakSelected", &S::_NaturalOakSelected},
        {"_TeakSelected", &S::_TeakSelected},
        {"_WhiteOakSelected", &S::_WhiteOakSelected},
        {"_WalnutIntSelected", &S::_WalnutIntSelected},
        {"_champagneGold", &S::_champagneGold},
        {"_diamondGrey", &S::_diamondGrey},
    };
    return table;
}

void Statics::initialise() {
    // Every copy asks, also one about to go.
    engine().appServices().setKeepScreenAwake(true);
    if (inst && inst.get() != this) {
        engine().destroy(&object());
        return;
    }
    object().setSurviveLoads();
    inst = this;
}

} // namespace talvero
