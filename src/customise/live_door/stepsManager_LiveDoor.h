#pragma once

#include "customise/common/choices/OptionGroup.h"
#include "customise/common/live/LiveCustomiser.h"
#include "customise/common/steps/ModelToBarsEditHandlers.h"
#include "customise/common/steps/ResetFamilyHandlers.h"
#include "customise/common/steps/TrimsToBarsStepHandlers.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class InputField;
class Material;
} // namespace platform

namespace talvero {

// The uPVC door customiser in front of the camera picture or a picked photo: the step engine
// without a wall step, its door step first shown with id 0; an internal door goes from the door
// to its own finish and then to the final screen.
class stepsManager_LiveDoor : public steps::ModelToBarsEditHandlers<steps::TrimsToBarsStepHandlers<
                                  steps::ResetFamilyHandlers<live::LiveCustomiser, true>, true>> {
public:
    stepsManager_LiveDoor();

    // Door families, in the order of the family buttons' handlers.
    enum Family { liftSlideFamily, casementFamily, internalFamily, slideFoldFamily, slidingFamily };
    // The seventeen doors in the order of their objects, then the pick without a door.
    enum Pick {
        casement1,
        casement2,
        casement3,
        casement4,
        liftSlide1,
        liftSlide2,
        liftSlide3,
        slideFold1,
        slideFold2,
        slideFold3,
        slideFold4,
        sliding1,
        sliding2,
        sliding3,
        sliding4,
        internal1,
        internal2,
        liftSlide4
    };
    enum HandleType {
        inlineType,
        flushType,
        pullType,
        scrollType,
        patioType,
        dLineType,
        biFoldType,
        dscType
    };
    enum MeshKind { normalMeshKind, pleatedMeshKind };

    bool isInternalDoorSelected = false;
    // Door family marks: casement, lift-and-slide, slide-and-fold and sliding doors; the fifth
    // is only ever cleared.
    bool isCasementWindowSelected = false;
    bool isSlidingWindowSelected = false;
    bool isCombWindowSelected = false;
    bool isVillaWindowSelected = false;
    bool isTiltTurnWindowSelected = false;
    bool _isHandleSelected = false;
    // Nothing-chosen markers of the later steps; no step reads them.
    bool _noTrimsSelected = false, _noGlassSelected = false, _noMeshSelected = false,
         _noBarSelected = false;

    // Step panels and bars besides those of steps::StepPanels.
    platform::SceneObject* internaldoortexturePanel = nullptr;
    platform::SceneObject* _HandleColorPanel = nullptr;
    platform::SceneObject* TrimsPanel = nullptr;
    platform::SceneObject* barPanel = nullptr;
    platform::SceneObject* _backFromInternalTextureSelPanel = nullptr;
    platform::SceneObject* _forwardFromInternalTextureSelPanel = nullptr;
    platform::SceneObject* _InternalJourneyPanel = nullptr;
    platform::SceneObject* _GyroScript = nullptr;

    // Door step: family buttons with their looks, the model rows.
    platform::SceneObject* casementType = nullptr;
    platform::SceneObject* tiltTurnType = nullptr;
    platform::SceneObject* slidingType = nullptr;
    platform::SceneObject* combinationType = nullptr;
    platform::SceneObject* villaType = nullptr;
    platform::Image *slidingImageBgStyle = nullptr, *slidingImageColor = nullptr;
    platform::Image *CasementImageBgStyle = nullptr, *CasementImageColor = nullptr;
    platform::Image *TiltTurnImageBgStyle = nullptr, *TiltTurnImageColor = nullptr;
    platform::Image *CombImageBgStyle = nullptr, *CombImageColor = nullptr;
    platform::Image *VillaImageBgStyle = nullptr, *VillaImageColor = nullptr;
    platform::TextLabel *slidingTextColor = nullptr, *CasementTextColor = nullptr,
                        *TiltTurnTextColor = nullptr, *CombTextColor = nullptr,
                        *VillaTextColor = nullptr;

    // The seventeen doors.
    platform::SceneObject *_CasementDoor1 = nullptr, *_casementDoor2 = nullptr,
                          *_casementDoor3 = nullptr, *_CasementDoor4 = nullptr;
    platform::SceneObject *_liftAndSlideDoor1 = nullptr, *_liftAndSlideDoor2 = nullptr,
                          *_liftAndSlideDoor3 = nullptr;
    platform::SceneObject *_SlideFoldDoor1 = nullptr, *_SlideFoldDoor2 = nullptr,
                          *_SlideFoldDoor3 = nullptr, *_SildeFoldDoor4 = nullptr;
    platform::SceneObject *_slidingDoor1 = nullptr, *_slidingDoor2 = nullptr,
                          *_slidingDoor3 = nullptr, *_slidingDoor4 = nullptr;
    platform::SceneObject *_InternalDoor1 = nullptr, *_InternalDoor2 = nullptr;

    // Options that a door pick offers or takes away.
    platform::SceneObject* _pleatedMesh = nullptr;
    platform::SceneObject* _NormalMesh = nullptr;
    platform::SceneObject* _PullDownMesh = nullptr;
    platform::SceneObject* _slidingMesh = nullptr;
    platform::SceneObject* messageMesh = nullptr;
    platform::SceneObject* TripleGlass = nullptr;
    platform::SceneObject* FrostedGlass = nullptr;
    platform::SceneObject* _SingleGeorgian = nullptr;
    platform::SceneObject* _DoubleGeorgian = nullptr;
    platform::SceneObject* messageBar = nullptr;
    platform::SceneObject* _Grill = nullptr;
    // The shared option panels' names for the two messages and the grill's image.
    platform::SceneObject* _messageMesh = nullptr;
    platform::SceneObject* _messageBar = nullptr;
    platform::Image* grill = nullptr;

    // Handles.
    Objects _handlesType;      // type buttons; which stands for which: see the scene
    Objects _HandleColorTypes; // colour rows: InLine, Flush, Pull, Scroll, Patio, D-Line,
                               // BiFold, DSC
    std::vector<std::shared_ptr<platform::Material>> _colors; // chrome, gold, white, black
    Objects inLineHandlesMat, flushHandlesMat, pullHandlesMat, patioHandleMat, dLineHandlesMat,
        scrollHandleMat, biFoldHandleMat, dSCHandleMat, _HandleMat;
    Objects casementDoorHandle, liftAndSlideDoorHandle, slideAndFoldDoorHandle,
        slidingDoorInlineHandles, slidingDoorPullHandles, slidingDoorFlushHandles,
        slidingDoorPatioHandles, slidingDoorDLineHandles;
    platform::SceneObject* _Handle = nullptr;

    // Trims, glass, mesh and bars.
    Objects trims; // 4g + trim type
    Objects glass; // 3s + sheet
    std::array<platform::Image*, 4> trimsColor{};
    bool _AlreadyBullTrimClicked = false, _AlreadyLTrimClicked = false,
         _AlreadyPencilTrimClicked = false, _AlreadyQuadTrimClicked = false;
    platform::Image* _SingleGlass = nullptr;
    platform::Image* _DoubleGlass = nullptr;
    platform::Image* SingleGeorgian = nullptr;
    platform::Image* DoubleGeorgian = nullptr;
    bool _AlreadySingleBarClicked = false, _AlreadyDoubleBarClicked = false;
    Objects SingleGeorgianCasement, SingleGeorgianLiftAndSlideDoor, SingleGeorgianSlideFold,
        SingleGeorgianSliding, DoubleGeorgianCasement, DoubleGeorgianLiftAndSlideDoor,
        DoubleGeorgianSlideFold, DoubleGeorgianSliding;
    int meshClickCount = 0; // mesh kinds on the door
    platform::Image* _NormalMeshImg = nullptr;
    platform::Image* _pulldownMesh = nullptr;
    platform::Image* _pleatedMeshImg = nullptr;
    platform::SceneObject *_meshSlidingDoor3 = nullptr, *_meshSlidingDoor4 = nullptr,
                          *_meshSlidingDoor4Clone = nullptr, *_pulldownCasement1 = nullptr;
    Objects pleatedMeshes; // the eighteen pleated screen pieces, door by door

    void beforeFirstFrame() override;

    // The first screen (the steps' handlers are the bases').
    void initialScreen();

    // Journey texts; the door edit's closer also picks the finish step that suits the door (the
    // other edit handlers are steps::ModelToBarsEditHandlers').
    void UpdateJourneyToWindow();
    void UpdateJourneyToTex();
    void updatewindowChange();
    void onZoomClidked();
    void ZoomOut() {} // the delayed call of the zoom control: no zoom over a live picture

    // Door catalogue.
    void onSlidingWindowClicked() { family(liftSlideFamily); }
    void onCasementWindowClicked() { family(casementFamily); }
    void onTiltTurnClicked() { family(internalFamily); }
    void onCombinationClicked() { family(slideFoldFamily); }
    void onVillaClicked() { family(slidingFamily); }
    void changeSlidingButtonStyleActive() { familyStyle(liftSlideFamily, true); }
    void changeCasementButtonStyleActive() { familyStyle(casementFamily, true); }
    void changeTiltTurnButtonStyleActive() { familyStyle(internalFamily, true); }
    void changeCombinationButtonStyleActive() { familyStyle(slideFoldFamily, true); }
    void changeVillaButtonStyleActive() { familyStyle(slidingFamily, true); }
    void changeSlidingButtonStyleDeActive() { familyStyle(liftSlideFamily, false); }
    void changeCasementButtonStyleDeActive() { familyStyle(casementFamily, false); }
    void changeTiltTurnButtonStyleDeActive() { familyStyle(internalFamily, false); }
    void changeCombinationButtonStyleDeActive() { familyStyle(slideFoldFamily, false); }
    void changeVillaButtonStyleDeActive() { familyStyle(slidingFamily, false); }
    void oncasement1Clicked() { pick(casement1); }
    void oncasement2Clicked() { pick(casement2); }
    void oncasement3Clicked() { pick(casement3); }
    void oncasement4Clicked() { pick(casement4); }
    void onsliding1Clicked() { pick(liftSlide1); }
    void onsliding2Clicked() { pick(liftSlide2); }
    void onsliding3Clicked() { pick(liftSlide3); }
    void onsliding4Clicked() { pick(liftSlide4); }
    void oncomb1Clicked() { pick(slideFold1); }
    void oncomb2Clicked() { pick(slideFold2); }
    void oncomb3Clicked() { pick(slideFold3); }
    void oncomb4Clicked() { pick(slideFold4); }
    void onVilla1Clicked() { pick(sliding1); }
    void onVilla2Clicked() { pick(sliding2); }
    void onVilla3Clicked() { pick(sliding3); }
    void onVilla4Clicked() { pick(sliding4); }
    void oninternal1Clicked() { pick(internal1); }
    void oninternal2Clicked() { pick(internal2); }

    // Handles.
    void onInlineClicked() { handleType(inlineType); }
    void onFlushClicked() { handleType(flushType); }
    void onPullClicked() { handleType(pullType); }
    void onScrollClicked() { handleType(scrollType); }
    void onPatioFlushClicked() { handleType(patioType); }
    void onDLineClicked() { handleType(dLineType); }
    void onBiFoldClicked() { handleType(biFoldType); }
    void onDSCClicked() { handleType(dscType); }
    void onOffsetClicked() {}
    void onInline1Clicked() { handleColour(0); }
    void onInline2Clicked() { handleColour(1); }
    void onFlush1Clicked() { handleColour(2); }
    void onFlush2Clicked() { handleColour(3); }
    void onFlush3Clicked() { handleColour(4); }
    void onFlush4Clicked() { handleColour(5); }
    void onPull1Clicked() { handleColour(6); }
    void onPull2Clicked() { handleColour(7); }
    void onPull3Clicked() { handleColour(8); }
    void onPull4Clicked() { handleColour(9); }
    void onScroll1Clicked() { handleColour(10); }
    void onScroll2Clicked() { handleColour(11); }
    void onScroll3Clicked() { handleColour(12); }
    void onScroll4Clicked() { handleColour(13); }
    void onPatio1Clicked() { handleColour(14); }
    void onPatio2Clicked() { handleColour(15); }
    void onPatio3Clicked() { handleColour(16); }
    void onPatio4Clicked() { handleColour(17); }
    void onDLine1Clicked() { handleColour(18); }
    void onDLine2Clicked() { handleColour(19); }
    void onDLine3Clicked() { handleColour(20); }
    void onDLine4Clicked() { handleColour(21); }
    void onBiFold1Clicked() { handleColour(22); }
    void onBiFold2Clicked() { handleColour(23); }
    void onDSC1Clicked() { handleColour(24); }
    void onDSC2Clicked() { handleColour(25); }
    void onOffset1Clicked() {}
    void onOffset2Clicked() {}
    void onOffset3Clicked() { offsetColour(2); }
    void onOffset4Clicked() { offsetColour(3); }

    // Trims, glass, mesh and bars.
    void onBullNoseClicked() { trimOptions_.press(0, 0); }
    void onLTrimClicked() { trimOptions_.press(0, 1); }
    void onPencilTrimClidked() { trimOptions_.press(0, 2); }
    void onQuadrantClicked() { trimOptions_.press(0, 3); }
    void onSingleGlassClicked();
    void onDoubleGlassClicked();
    void onTripleGlassClicked();
    void onFrostedClicked();
    void onNormalMeshClicked() { mesh(normalMeshKind, 0); }
    void onPullDownMeshClicked() { mesh(pleatedMeshKind, 0); }
    void onPleatedMeshClicked() { mesh(pleatedMeshKind, 1); }
    void onSlidingMeshClicked() {}
    void onSingleGeorgianClicked() { barOptions_.press(0, 0); }
    void onDoubleGeorgianClicked() { barOptions_.press(0, 1); }
    void onGrillClicked() {}

    // The pick whose door is on show, or -1.
    int doorOnShow() const { return shownDoor_; }

private:
    void hideStartObjects();
    void family(int index);
    void familyStyle(int index, bool active);
    void pick(int index);
    void setFamily(int index);
    int familyIndex() const; // the first family mark set, in the handle step's order, or -1
    void handleOffer();
    void defaultHandles();
    void handleType(int type);
    void handleColour(int row);
    void offsetColour(int colour);
    void mesh(int kind, int option);
    steps::Step doorStep();
    choices::Step trimStep();
    choices::Step meshStep();
    choices::Step barStep();

    int shownDoor_ = -1;
    choices::OptionGroup trimOptions_{trimStep()};
    choices::OptionGroup meshOptions_{meshStep()};
    choices::OptionGroup barOptions_{barStep()};
};

} // namespace talvero
