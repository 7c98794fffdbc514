#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

// The user's current choices, kept across scene loads: one instance, the first one made.
class Statics_NonDestructables : public platform::Behaviour {
public:
    static inline platform::Handle<Statics_NonDestructables> inst;

    void initialise() override;

    // Product and range.
    bool _isUPVCCategory = false;
    bool _isWindowSelected = false;
    bool _isDoorSelected = false;
    // Nothing chosen yet.
    bool _noWindowSelected = false;
    bool _noTextureSelectedWindow = false;
    bool _noTextureSelectedDoor = false;
    // Window rooms.
    bool _DrawingRoomSelected = false;
    bool _BedroomSelected = false;
    bool _KitchenSelected = false;
    bool _BathroomSelected = false;
    bool _BalconySelected = false;
    bool _LiveviewSelected = false;
    // Door rooms.
    bool _DrawingRoomSelectedDoor = false;
    bool _BedroomSelectedDoor = false;
    bool _KitchenSelectedDoor = false;
    bool _BathroomSelectedDoor = false;
    bool _BalconySelectedDoor = false;
    bool _LiveviewSelectedDoor = false;
    // Window models.
    bool _Sliding1Sel = false;
    bool _Sliding2Sel = false;
    bool _Sliding3Sel = false;
    bool _Sliding4Sel = false;
    bool _Casement1Sel = false;
    bool _Casement2Sel = false;
    bool _Casement3Sel = false;
    bool _Casement4Sel = false;
    bool _Casement5Sel = false;
    bool _Casement6Sel = false;
    bool _TandT1Sel = false;
    bool _TandT2Sel = false;
    bool _TandT3Sel = false;
    bool _Comb1Sel = false;
    bool _Comb2Sel = false;
    bool _Comb3Sel = false;
    bool _Comb4Sel = false;
    bool _Villa1Sel = false;
    bool _Villa2Sel = false;
    bool _Villa3Sel = false;
    bool _Villa4Sel = false;
    // Door models.
    bool slimSlider1Sel = false;
    bool slimSlider2Sel = false;
    bool slimSlider3Sel = false;
    bool _liftSlidedoor1Sel = false;
    bool _liftSlidedoor2Sel = false;
    bool _liftSlidedoor3Sel = false;
    bool _caseDoor1Sel = false;
    bool _caseDoor2Sel = false;
    bool _caseDoor3Sel = false;
    bool _caseDoor4Sel = false;
    bool _SlidingDoor1Sel = false;
    bool _SlidingDoor2Sel = false;
    bool _SlidingDoor3Sel = false;
    bool _SlidingDoor4Sel = false;
    bool _SlideFoldDoor1Sel = false;
    bool _SlideFoldDoor2Sel = false;
    bool _SlideFolddoor3Sel = false;
    bool _SlideFolddoor4Sel = false;
    bool _SlideFoldDoor5Sel = false;
    bool _internalKitchen1 = false;
    bool _internalKitchen2 = false;
    // Finishes.
    bool _WalnutSelected = false;
    bool _LightOakSelected = false;
    bool _DarkOakSelected = false;
    bool _WhitePristineSelected = false;
    bool _MahagonySelected = false;
    bool _SilverBrushSelected = false;
    bool _FlemishGoldSelected = false;
    bool _NaturalOakSelected = false;
    bool _TeakSelected = false;
    bool _WhiteOakSelected = false;
    bool _WalnutIntSelected = false;
    bool _champagneGold = false;
    bool _diamondGrey = false;

    struct FlagInfo {
        const char* name;
        bool Statics_NonDestructables::*field;
    };
    // All 73 flags in declaration order, for placeholders, dumps and tests.
    static const FlagInfo (&flags())[73];
};

// Keeps the screen awake; one instance survives loads.
class Statics : public platform::Behaviour {
public:
    static inline platform::Handle<Statics> inst;
    void initialise() override;
};

} // namespace talvero
