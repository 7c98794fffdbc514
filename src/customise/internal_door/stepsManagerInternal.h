#pragma once

#include "customise/common/choices/OptionGroup.h"
#include "customise/common/room/RoomCameras.h"
#include "customise/common/room/RoomCustomiser.h"
#include "customise/common/room/RoomViewFields.h"
#include "customise/common/steps/ModelToBarsEditHandlers.h"
#include "customise/common/steps/ResetFamilyHandlers.h"
#include "customise/common/steps/TrimsToBarsStepHandlers.h"
#include "platform/core/Math.h"
#include "services/Records.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class InputField;
class Material;
class Slider;
} // namespace platform

namespace talvero {

// The uPVC door customiser of the house's rooms: casement doors in the kitchen, internal doors
// in every room. An internal door skips from its own finish step to the final screen.
class stepsManagerInternal : public steps::ModelToBarsEditHandlers<steps::TrimsToBarsStepHandlers<
                                 steps::ResetFamilyHandlers<room::RoomCustomiser, true>, true>>,
                             public room::RoomViewFields {
public:
    using Objects = std::vector<platform::SceneObject*>;

    stepsManagerInternal();

    enum Family { casementFamily, internalFamily };
    enum Model { casement1, casement2, casement3, casement4, internal1, internal2 };
    enum GlassRow { singleGlass, doubleGlass, tripleGlass, frostedGlass };
    enum HandleStyle { scrollStyle = 3, biFoldStyle = 7, dscStyle = 8 };

    // Nothing chosen yet in the later steps.
    bool _noHandleSelected = false;
    bool _noTrimsSelected = false;
    bool _noGlassSelected = false;
    bool _noMeshSelected = false;
    bool _noBarSelected = false;
    bool _isHandleSelected = false;
    // The family of the door on show.
    bool isCasementDoorSelected = false;
    bool isInternalDoorSelected = false;
    std::string _customisedWindowCategory;

    // The step panels and bars besides those of room::RoomStepPanels.
    platform::SceneObject* internaldoortexturePanel = nullptr;
    platform::SceneObject* _HandleColorPanel = nullptr;
    platform::SceneObject* TrimsPanel = nullptr;
    platform::SceneObject* barPanel = nullptr;
    platform::SceneObject* _backFromInternalTextureSelPanel = nullptr;
    platform::SceneObject* _forwardFromInternalTextureSelPanel = nullptr;
    platform::SceneObject* _messageBar = nullptr;
    platform::SceneObject* _InternalJourneyPanel = nullptr;

    // Door step: family buttons (0 casement, 1 internal), model groups, the six doors.
    Objects windowSelections;
    platform::SceneObject* casementType = nullptr;
    platform::SceneObject* internalType = nullptr;
    platform::Image* CasementImageBgStyle = nullptr;
    platform::Image* CasementImageColor = nullptr;
    platform::TextLabel* CasementTextColor = nullptr;
    platform::Image* TiltTurnImageBgStyle = nullptr;
    platform::Image* TiltTurnImageColor = nullptr;
    platform::TextLabel* TiltTurnTextColor = nullptr;
    platform::SceneObject *_CasementDoor1 = nullptr, *_CasementDoor2 = nullptr,
                          *_CasementDoor3 = nullptr, *_CasementDoor4 = nullptr;
    platform::SceneObject *_Casement1Wall = nullptr, *_Casement2Wall = nullptr,
                          *_Casement3Wall = nullptr, *_Casement4Wall = nullptr;
    platform::SceneObject* _InternalKitchenDoor1 = nullptr;
    platform::SceneObject* _InternalKitchenDoor2 = nullptr;
    platform::SceneObject* _InternalKitchenWall = nullptr;
    // Where the internal doors stand: drawing room 0, bedroom 1, kitchen 2, bathroom 3.
    std::vector<platform::Vec3> _InternalDoorPosition;

    // Handles: style buttons, colour groups by style, the casement doors' handles.
    Objects _handlesType;
    Objects _HandleColorTypes;
    Objects scrollHandleMat;
    Objects casementDoorHandle;
    std::vector<std::shared_ptr<platform::Material>> _colors; // white, gold, black, chrome

    // Trims, glass, mesh, bars.
    Objects trims;
    std::array<platform::Image*, 4> trimsColor{};
    bool _AlreadyBullTrimClicked = false, _AlreadyLTrimClicked = false,
         _AlreadyPencilTrimClicked = false, _AlreadyQuadTrimClicked = false;
    Objects glass; // three sheets a pane, pane by pane
    platform::Image* _SingleGlass = nullptr;
    platform::Image* _DoubleGlass = nullptr;
    platform::SceneObject* TripleGlass = nullptr;
    platform::SceneObject* FrostedGlass = nullptr;
    platform::SceneObject* _NormalMesh = nullptr;
    platform::SceneObject* _PullDownMesh = nullptr;
    platform::SceneObject* _pleatedMesh = nullptr;
    platform::SceneObject* _slidingMesh = nullptr;
    platform::SceneObject* _messageMesh = nullptr;
    platform::Image* _pleatedMeshImg = nullptr;
    platform::SceneObject *_pleatedCasement1 = nullptr, *_pleatedCasement2 = nullptr,
                          *_pleatedCasement3 = nullptr, *_pleatedCasement4 = nullptr;
    int meshClickCount = 0;
    platform::SceneObject* _SingleGeorgian = nullptr;
    platform::SceneObject* _DoubleGeorgian = nullptr;
    platform::Image* SingleGeorgian = nullptr;
    platform::Image* DoubleGeorgian = nullptr;
    platform::Image* grill = nullptr;
    platform::SceneObject* _Grill = nullptr;
    Objects SingleGeorgianCasement, DoubleGeorgianCasement;
    bool _AlreadySingleBarClicked = false, _AlreadyDoubleBarClicked = false,
         _AlreadyGrillClicked = false;

    // Save and share.
    platform::InputField* customisedDoorNameInput = nullptr;

    void beforeFirstFrame() override;

    // Journey texts and panel.
    void UpdateJourneyToWindow();
    void UpdateJourneyToTex();
    // The handlers of the steps, resets and journey edits are the bases'; the table's rows
    // follow the step order, the internal door's finish last.

    // Rooms, cameras, wall colour.
    void InitializeCameraState();
    void onInteriorClicked();
    void onExteriorClicked();
    void onZoomClidked();
    void ZoomOut();
    virtual void OnSliderChange();

    // Door catalogue.
    void onCasementDoorClicked() { family(casementFamily); }
    void onInternalClicked() { family(internalFamily); }
    void changeCasementButtonStyleActive() { familyStyle(casementFamily, true); }
    void changeCasementButtonStyleDeActive() { familyStyle(casementFamily, false); }
    void changeTiltTurnButtonStyleActive() { familyStyle(internalFamily, true); }
    void changeTiltTurnButtonStyleDeActive() { familyStyle(internalFamily, false); }
    void oncasement1Clicked() { model(casement1); }
    void oncasement2Clicked() { model(casement2); }
    void oncasement3Clicked() { model(casement3); }
    void oncasement4Clicked() { model(casement4); }
    void oninternal1Clicked() { model(internal1); }
    void oninternal2Clicked() { model(internal2); }

    // Handles: only the scroll handles are on the doors; the other buttons do nothing.
    void onInlineClicked() {}
    void onFlushClicked() {}
    void onPullClicked() {}
    void onScrollClicked() { handleStyle(scrollStyle); }
    void onPatioFlushClicked() {}
    void onDLineClicked() {}
    void onBiFoldClicked() { handleStyle(biFoldStyle); }
    void onDSCClicked() { handleStyle(dscStyle); }
    void onOffsetClicked() {}
    void onScroll1Clicked() { scrollColour(1, "GOLD"); }
    void onScroll2Clicked() { scrollColour(2, "BLACK"); }
    void onScroll3Clicked() { scrollColour(3, "CHROME"); }
    void onScroll4Clicked() { scrollColour(0, "WHITE"); }
    void onInline1Clicked() {}
    void onInline2Clicked() {}
    void onFlush1Clicked() {}
    void onFlush2Clicked() {}
    void onFlush3Clicked() {}
    void onFlush4Clicked() {}
    void onPull1Clicked() {}
    void onPull2Clicked() {}
    void onPatioFlush1Clicked() {}
    void onPatioFlush2Clicked() {}
    void onPatioFlush3Clicked() {}
    void onPatioFlush4Clicked() {}
    void onBiFold1Clicked() {}
    void onBiFold2Clicked() {}
    void onDSC1Clicked() {}
    void onDSC2Clicked() {}
    void onOffset1Clicked() {}
    void onOffset2Clicked() {}
    void onOffset3Clicked() {}
    // Trims, glass, mesh, bars.
    void onBullNoseClicked() { trimOptions_.press(0, 0); }
    void onLTrimClicked() { trimOptions_.press(0, 1); }
    void onPencilTrimClidked() { trimOptions_.press(0, 2); }
    void onQuadrantClicked() { trimOptions_.press(0, 3); }
    void onSingleGlassClicked() { glassChoice(singleGlass); }
    void onDoubleGlassClicked() { glassChoice(doubleGlass); }
    void onTripleGlassClicked() { glassChoice(tripleGlass); }
    void onFrostedClicked() { glassChoice(frostedGlass); }
    void onNormalMeshClicked() { _noMeshSelected = false; }
    void onPullDownMeshClicked() {}
    void onPleatedMeshClicked();
    void onSlidingMeshClicked() {}
    void onSingleGeorgianClicked() { barOptions_.press(0, 0); }
    void onDoubleGeorgianClicked() { barOptions_.press(0, 1); }
    void onGrillClicked() { barOptions_.press(0, 2); }

    // Save and share of the final screen.

    // Whether the first step and the glass options show the bars message.
    virtual bool hasMessageBar() const { return true; }

    // Row of the door on show, or -1.
    int modelOnShow() const { return shownModel_; }

protected:
    // The first step's end: the active camera and what the slider may do with it.
    virtual void cameraRange();
    // The interior or exterior camera of the chosen room, the other seven hidden.
    void showRoomCamera();
    // After a view button and at scene start: the cameras follow the view at once.
    virtual void camerasFollowView();
    // The journey panel by door family, every frame.
    void panelShift();

private:
    void roomSetUp();
    void doorOffer();
    void family(int index);
    void familyStyle(int index, bool active);
    void model(int index);
    void setFamily(int family);
    void hideFirstStepOptions();
    void defaultHandles();
    void handleStyle(int style);
    void scrollColour(int colour, const char* text);
    void glassChoice(int row);
    choices::Step trimStep();
    choices::Step meshStep();
    choices::Step barStep();

    int shownModel_ = -1;
    choices::OptionGroup trimOptions_{trimStep()};
    choices::OptionGroup meshOptions_{meshStep()};
    choices::OptionGroup barOptions_{barStep()};
};

} // namespace talvero
