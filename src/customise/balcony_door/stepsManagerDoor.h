#pragma once

#include "customise/balcony_door/BalconyDoorController.h"
#include "customise/common/choices/OptionGroup.h"
#include "customise/common/steps/ModelToBarsEditHandlers.h"
#include "customise/common/steps/TrimsToBarsStepHandlers.h"

#include <array>
#include <vector>

namespace talvero {

// The uPVC balcony door customiser: the step engine over the balcony, its two views and the
// uPVC door catalogue.
class stepsManagerDoor
    : public steps::ModelToBarsEditHandlers<steps::TrimsToBarsStepHandlers<BalconyDoorController>> {
public:
    stepsManagerDoor();

    // Door families in the order the handle step reads their flags.
    enum Family { liftSlideFamily, casementFamily, internalFamily, slideFoldFamily, slidingFamily };
    // Model picks: the fifteen doors in the order of the door table, then the three picks
    // without a door.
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
    enum GlassRow { singleGlass, doubleGlass, tripleGlass, frostedGlass };
    enum HandleType {
        inlineType,
        flushType,
        pullType,
        scrollType,
        patioType,
        dLineType,
        biFoldType,
        dscType,
        offsetType
    };
    enum MeshKind { normalMeshKind, pleatedMeshKind };

    // Nothing chosen yet in the trims and bars steps.
    bool _noTrimsSelected = false;
    bool _noBarSelected = false;
    // The families besides the shared two.
    bool isTiltTurnWindowSelected = false;
    bool isCombWindowSelected = false;
    bool isVillaWindowSelected = false;

    // Step panels besides the shared ones.
    platform::SceneObject* TrimsPanel = nullptr;
    platform::SceneObject* barPanel = nullptr;

    // Door step: family buttons and model panels.
    platform::SceneObject* casementType = nullptr;
    platform::SceneObject* tiltTurnType = nullptr;
    platform::SceneObject* slidingType = nullptr;
    platform::SceneObject* combinationType = nullptr;
    platform::SceneObject* villaType = nullptr;
    platform::Image* slidingImageBgStyle = nullptr;
    platform::Image* slidingImageColor = nullptr;
    platform::TextLabel* slidingTextColor = nullptr;
    platform::Image* CasementImageBgStyle = nullptr;
    platform::Image* CasementImageColor = nullptr;
    platform::TextLabel* CasementTextColor = nullptr;
    platform::Image* TiltTurnImageBgStyle = nullptr;
    platform::Image* TiltTurnImageColor = nullptr;
    platform::TextLabel* TiltTurnTextColor = nullptr;
    platform::Image* CombImageBgStyle = nullptr;
    platform::Image* CombImageColor = nullptr;
    platform::TextLabel* CombTextColor = nullptr;
    platform::Image* VillaImageBgStyle = nullptr;
    platform::Image* VillaImageColor = nullptr;
    platform::TextLabel* VillaTextColor = nullptr;

    // The fifteen doors, each with its wall.
    platform::SceneObject *_casementDoor1 = nullptr, *_casementDoor2 = nullptr,
                          *_casementDoor3 = nullptr, *_casementDoor4 = nullptr;
    platform::SceneObject *_casement1Wall = nullptr, *_casement2Wall = nullptr,
                          *_casement3Wall = nullptr, *_casement4Wall = nullptr;
    platform::SceneObject *_LiftSlideDoor1 = nullptr, *_LiftSlideDoor2 = nullptr,
                          *_LiftSlideDoor3 = nullptr;
    platform::SceneObject *_LiftSlideWall1 = nullptr, *_LiftSlideWall2 = nullptr,
                          *_LiftSlideWall3 = nullptr;
    platform::SceneObject *_SlideFoldDoor1 = nullptr, *_SlideFoldDoor2 = nullptr,
                          *_SlideFoldDoor3 = nullptr, *_SildeFoldDoor4 = nullptr;
    platform::SceneObject *_SlideFoldWall1 = nullptr, *_SlideFoldWall2 = nullptr,
                          *_SlideFoldWall3 = nullptr, *_SlideFoldWall4 = nullptr;
    platform::SceneObject *_slidingDoor1 = nullptr, *_slidingDoor2 = nullptr,
                          *_slidingDoor3 = nullptr, *_slidingDoor4 = nullptr;
    platform::SceneObject *_slidingDoor1Wall = nullptr, *_slidingDoor2Wall = nullptr,
                          *_slidingDoor3Wall = nullptr, *_slidingDoor4Wall = nullptr;

    // Options of the later steps besides the shared ones.
    platform::SceneObject* _slidingMesh = nullptr;
    platform::SceneObject* FrostedGlass = nullptr;
    platform::SceneObject* _Grill = nullptr;
    platform::SceneObject* messageBar = nullptr;
    platform::SceneObject* _SingleGeorgian = nullptr;
    platform::SceneObject* _DoubleGeorgian = nullptr;
    // The shared option panels' names for the two messages and the grill's image.
    platform::SceneObject* _messageMesh = nullptr;
    platform::SceneObject* _messageBar = nullptr;
    platform::Image* grill = nullptr;

    // Handles: `_handlesType` holds lift-and-slide 0, sliding 2-4 6 7, casement 5 and
    // slide-and-fold 8 (see the scene), `_HandleColorTypes` the colour rows by type row 1-8.
    Objects inLineHandlesMat, flushHandlesMat, pullHandlesMat, scrollHandleMat, patioHandleMat,
        dLineHandlesMat, biFoldHandleMat, dSCHandleMat, _HandleMat;
    Objects casementDoorHandle, liftAndSlideDoorHandle, slideAndFoldDoorHandle,
        slidingDoorInlineHandles, slidingDoorFlushHandles, slidingDoorPullHandles,
        slidingDoorPatioHandles, slidingDoorDLineHandles;

    // Trims, glass, mesh and bars.
    Objects trims; // 4m + kind
    Objects glass; // 3g + pane
    std::array<platform::Image*, 4> trimsColor{};
    bool _AlreadyBullTrimClicked = false, _AlreadyLTrimClicked = false,
         _AlreadyPencilTrimClicked = false, _AlreadyQuadTrimClicked = false;
    platform::Image* _NormalMeshImg = nullptr;
    platform::Image* _pulldownMesh = nullptr;
    platform::Image* _pleatedMeshImg = nullptr;
    platform::SceneObject *_meshSlidingDoor3 = nullptr, *_meshSlidingDoor4 = nullptr,
                          *_meshSlidingDoor4Clone = nullptr, *_pulldownCasement1 = nullptr;
    Objects pleatedMeshes; // the eighteen pleated screens, in the order of their fields
    platform::SceneObject *_meshCasementDoor1 = nullptr, *_meshCasementDoor2 = nullptr,
                          *_meshCasementDoor3 = nullptr, *_meshCasementDoor4 = nullptr;
    platform::Image* SingleGeorgian = nullptr;
    platform::Image* DoubleGeorgian = nullptr;
    bool _AlreadySingleBarClicked = false, _AlreadyDoubleBarClicked = false;
    Objects SingleGeorgianCasement, SingleGeorgianLiftAndSlide, SingleGeorgianSlideFold,
        SingleGeorgianSliding, DoubleGeorgianCasement, DoubleGeorgianLiftAndSlide,
        DoubleGeorgianSlideFold, DoubleGeorgianSliding;

    void beforeFirstFrame() override;

    // Journey texts (the edit handlers are steps::ModelToBarsEditHandlers').
    void UpdateJourneyToWindow();
    void UpdateJourneyToTex();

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
    void ontiltturn1Clicked() { pick(internal1); }
    void ontiltturn2Clicked() { pick(internal2); }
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

    // Zoom, trims, glass, mesh, bars.
    void onBullNoseClicked() { trimOptions_.press(0, 0); }
    void onLTrimClicked() { trimOptions_.press(0, 1); }
    void onPencilTrimClidked() { trimOptions_.press(0, 2); }
    void onQuadrantClicked() { trimOptions_.press(0, 3); }
    void onSingleGlassClicked() { glassChoice(singleGlass); }
    void onDoubleGlassClicked() { glassChoice(doubleGlass); }
    void onTripleGlassClicked() { glassChoice(tripleGlass); }
    void onFrostedClicked() { glassChoice(frostedGlass); }
    void onNormalMeshClicked() { mesh(normalMeshKind, 0); }
    void onPullDownMeshClicked() { mesh(pleatedMeshKind, 0); }
    void onPleatedMeshClicked() { mesh(pleatedMeshKind, 1); }
    void onSlidingMeshClicked() {}
    void onSingleGeorgianClicked() { barOptions_.press(0, 0); }
    void onDoubleGeorgianClicked() { barOptions_.press(0, 1); }
    void onGrillClicked() {}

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

    // The pick whose door is on show, or -1.
    int doorOnShow() const { return shownDoor_; }

private:
    void family(int index);
    void familyStyle(int index, bool active);
    void pick(int index);
    void setFamily(int index);
    int familyIndex() const; // the family flag set, or -1
    void handleOffer();
    void defaultHandles();
    void hideHandles();
    void hideBars();
    void glassChoice(int row);
    void mesh(int kind, int option);
    void handleType(int type);
    void handleColour(int row);
    void offsetColour(int colour);
    choices::Step trimStep();
    choices::Step meshStep();
    choices::Step barStep();

    int shownDoor_ = -1;
    choices::OptionGroup trimOptions_{trimStep()};
    choices::OptionGroup meshOptions_{meshStep()};
    choices::OptionGroup barOptions_{barStep()};
};

} // namespace talvero
