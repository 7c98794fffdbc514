#pragma once

#include "customise/common/choices/OptionGroup.h"
#include "customise/common/room/RoomCameras.h"
#include "customise/common/steps/StepController.h"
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

// The uPVC room window customiser: the step engine's first table, its rooms, cameras and wall
// colours, and the uPVC window catalogue.
class stepsManager : public steps::StepController {
public:
    using Objects = std::vector<platform::SceneObject*>;
    using Positions = std::vector<platform::Vec3>;

    stepsManager();

    // Rows of the tables, by name.
    enum Row {
        wallColourRow,
        windowRow,
        textureRow,
        handleRow,
        glassRow,
        trimsRow,
        meshRow,
        barsRow
    };
    enum ResetRow {
        envReset,
        windowsReset,
        texReset,
        handlesReset,
        glassReset,
        trimsReset,
        meshReset,
        barsReset
    };
    enum EditRow { windowEdit, textureEdit, handleEdit, trimsEdit, glassEdit, meshEdit, barEdit };
    enum Families { casementFamily, tiltTurnFamily, slidingFamily, combinationFamily, villaFamily };
    enum Models {
        casement1,
        casement2,
        casement3,
        casement4,
        casement5,
        casement6,
        tiltTurn1,
        tiltTurn2,
        sliding1,
        sliding2,
        sliding3,
        sliding4,
        comb1,
        comb2,
        comb3,
        comb4,
        villa1,
        villa2,
        villa3,
        villa4
    };
    enum WallColourRow { lightYellow, lightGreen, lightPink, lightBlue, offWhite, lavender };

    // Nothing chosen yet in the later steps.
    bool _noHandleSelected = false;
    bool _noTrimsSelected = false;
    bool _noGlassSelected = false;
    bool _noMeshSelected = false;
    bool _noBarSelected = false;
    // The family of the model chosen.
    bool isSlidingWindowSelected = false;
    bool isCasementWindowSelected = false;
    bool isTiltTurnWindowSelected = false;
    bool isCombWindowSelected = false;
    bool isVillaWindowSelected = false;
    std::string _customisedWindowCategory;

    // Step panels.
    platform::SceneObject* _ColorPanel = nullptr;
    platform::SceneObject* windowSelectionPanel = nullptr;
    platform::SceneObject* windowTypeSelPanel = nullptr;
    platform::SceneObject* texturePanel = nullptr;
    platform::SceneObject* HandlePanel = nullptr;
    platform::SceneObject* _HandleColorPanel = nullptr;
    platform::SceneObject* glassPanel = nullptr;
    platform::SceneObject* TrimsPanel = nullptr;
    platform::SceneObject* meshPanel = nullptr;
    platform::SceneObject* barPanel = nullptr;
    // Back and forward of each step.
    platform::SceneObject* _backFromColorPanel = nullptr;
    platform::SceneObject* _forwardFromColorPanel = nullptr;
    platform::SceneObject* _backFromWindowSelPanel = nullptr;
    platform::SceneObject* _forwardFromWindowSelPanel = nullptr;
    platform::SceneObject* _backFromTextureSelPanel = nullptr;
    platform::SceneObject* _forwardFromTextureSelPanel = nullptr;
    platform::SceneObject* _backFromHandlePanel = nullptr;
    platform::SceneObject* _forwardFromHandlePanel = nullptr;
    platform::SceneObject* _backFromGlassPanel = nullptr;
    platform::SceneObject* _forwardFromGlassPanel = nullptr;
    platform::SceneObject* _backFromTrimPanel = nullptr;
    platform::SceneObject* _forwardFromTrimPanel = nullptr;
    platform::SceneObject* _backFromMeshPanel = nullptr;
    platform::SceneObject* _forwardFromMeshPanel = nullptr;
    platform::SceneObject* _backFromBarPanel = nullptr;
    platform::SceneObject* _forwardFromBarPanel = nullptr;

    // Window step.
    Objects windowSelections;     // family buttons: casement, sliding, tilt & turn, comb, villa
    Objects WindowTypeSelections; // model buttons (see the catalogue's button order)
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
    Objects villa3ObjectstoHide;

    // The 20 models: a window and its wall section each.
    platform::SceneObject *_CasementWindow = nullptr, *_CasementWindow2 = nullptr,
                          *_CasementWindow3 = nullptr, *_CasementWindow4 = nullptr,
                          *_CasementWindow5 = nullptr, *_CasementWindow6 = nullptr;
    platform::SceneObject *_Casement1Wall = nullptr, *_Casement2Wall = nullptr,
                          *_Casement3Wall = nullptr, *_Casement4Wall = nullptr,
                          *_Casement5Wall = nullptr, *_Casement6Wall = nullptr;
    platform::SceneObject *_tiltTurnWindow1 = nullptr, *_tiltTurnWindow2 = nullptr;
    platform::SceneObject *_tiltTurn1Wall = nullptr, *_tiltTurn2Wall = nullptr;
    platform::SceneObject *_SlidingWindow1 = nullptr, *_SlidingWindow2 = nullptr,
                          *_SlidingWindow3 = nullptr, *_SlidingWindow4 = nullptr;
    platform::SceneObject *_Sliding1Wall = nullptr, *_Sliding2Wall = nullptr,
                          *_Sliding3Wall = nullptr, *_Sliding4Wall = nullptr;
    platform::SceneObject *_CombinationWindow1 = nullptr, *_CombinationWindow2 = nullptr,
                          *_CombinationWindow3 = nullptr, *_CombinationWindow4 = nullptr;
    platform::SceneObject *_Combination1Wall = nullptr, *_Combination2Wall = nullptr,
                          *_Combination3Wall = nullptr, *_Combination4Wall = nullptr;
    platform::SceneObject *_VillaWindow1 = nullptr, *_VillaWindow2 = nullptr,
                          *_VillaWindow3 = nullptr, *_VillaWindow4 = nullptr;
    platform::SceneObject *_Villa1Wall = nullptr, *_Villa2Wall = nullptr, *_Villa3Wall = nullptr,
                          *_Villa4Wall = nullptr;
    // Where each stands, by room (drawing room 0, bedroom 1, bathroom 2, kitchen 3).
    Positions _window1Position, _window2Position, _window3Position, _window4Position,
        _window5Position, _window6Position;
    Positions _wall1Position, _wall2Position, _wall3Position, _wall4Position, _wall5Position,
        _wall6Position;
    Positions _windowSliding1Position, _windowSliding2Position, _windowSliding3Position,
        _windowSliding4Position;
    Positions _wallSliding1Position, _wallSliding2Position, _wallSliding3Position,
        _wallSliding4Position;
    Positions _windowtt1Position, _windowtt2Position, _walltt1Position, _walltt2Position;
    Positions _windowComb1Position, _windowComb2Position, _windowComb3Position,
        _windowComb4Position;
    Positions _wallComb1Position, _wallComb2Position, _wallComb3Position, _wallComb4Position;
    Positions _windowVilla1Position, _windowVilla2Position, _windowVilla3Position,
        _windowVilla4Position;
    Positions _wallVilla1Position, _wallVilla2Position, _wallVilla3Position, _wallVilla4Position;

    // Options of the later steps that the catalogue and the first step show or hide.
    platform::SceneObject* _NormalMesh = nullptr;
    platform::SceneObject* _PullDownMesh = nullptr;
    platform::SceneObject* _pleatedMesh = nullptr;
    platform::SceneObject* _slidingMesh = nullptr;
    platform::SceneObject* _messageMesh = nullptr;
    platform::SceneObject* TripleGlass = nullptr;
    platform::SceneObject* FrostedGlass = nullptr;
    platform::SceneObject* _Grill = nullptr;
    platform::SceneObject* _messageBar = nullptr;
    platform::SceneObject* _SingleGeorgian = nullptr;
    platform::SceneObject* _DoubleGeorgian = nullptr;
    Objects _handlesType; // handle style buttons, by style index 0..8
    Objects glass;        // glass panes
    // Mesh and bar add-ons on the models.
    platform::SceneObject *_pulldownCasement1 = nullptr, *_pulldownCasement2 = nullptr,
                          *_pulldownCasement3 = nullptr, *_pulldownCasement4 = nullptr,
                          *_pulldownCasement5 = nullptr, *_pulldownCasement6 = nullptr;
    Objects _NormalmeshVilla1, _NormalMeshVilla2, _NormalMeshVilla3, _NormalMeshVilla4,
        _normalMeshComb4, _normalMeshSliding4;
    platform::SceneObject* _normalMeshComb1 = nullptr;
    platform::SceneObject* _normalMeshComb3 = nullptr;
    platform::SceneObject* _normalMeshSliding3 = nullptr;
    Objects SingleGeorgianCasement, DoubleGeorgianCasement;
    // Handles on the models.
    platform::SceneObject* _Handle = nullptr;
    platform::SceneObject* _case2Handle = nullptr;
    platform::SceneObject* _case5Handle = nullptr;
    platform::SceneObject* _case6Handle = nullptr;
    Objects _case3Handle, _case4Handle, _villa1Handle, _villa2Handle, _villa3Handle, _villa4Handle;
    platform::SceneObject* HandleTT1 = nullptr;
    platform::SceneObject* HandleTT2 = nullptr;
    Objects _HandleComb1, _HandleComb2, _HandleComb3, _HandleComb4;
    Objects _HandleSliding1, _HandleSliding2, _HandleSliding3, _HandleSliding4;

    // Trims, glass, mesh and bars: the option buttons' images and own flags.
    std::array<platform::Image*, 4> trimsColor{}; // Bullnose, L-Trim, Pencil, Quadrant
    platform::Image* _SingleGlass = nullptr;
    platform::Image* _DoubleGlass = nullptr;
    platform::Image* _normalMesh = nullptr;
    platform::Image* _pulldownMesh = nullptr;
    platform::Image* SingleGeorgian = nullptr;
    platform::Image* DoubleGeorgian = nullptr;
    platform::Image* grill = nullptr;
    bool _AlreadyBullTrimClicked = false, _AlreadyLTrimClicked = false,
         _AlreadyPencilTrimClicked = false, _AlreadyQuadTrimClicked = false;
    bool _AlreadySingleBarClicked = false, _AlreadyDoubleBarClicked = false,
         _AlreadyGrillClicked = false;
    int meshClickCount = 0; // mesh kinds on the window
    Objects trims, villaGlass, slidingGlass;
    platform::SceneObject *_grillMesh = nullptr, *_grillMeshVilla2_1 = nullptr,
                          *_grillMeshVilla2_2 = nullptr, *_grillMeshVilla3_1 = nullptr,
                          *_grillMeshVilla3_2 = nullptr, *_grillMeshVilla4_1 = nullptr,
                          *_grillMeshVilla4_2 = nullptr;
    // Handles: colour button groups by style index, material targets by style, colours.
    Objects _HandleColorTypes;
    Objects _HandleMatinline, _HandleMatFlush, _HandleMatPull, _HandleMatPatio, _HandleMatDline,
        _HandleMat;
    std::vector<std::shared_ptr<platform::Material>> _colors; // chrome, gold, white, black

    enum GlassRow { singleGlass, doubleGlass, tripleGlass, frostedGlass };
    enum HandleStyle {
        inlineStyle,
        flushStyle,
        pullStyle,
        scrollStyle,
        patioStyle,
        dLineStyle,
        biFoldStyle,
        dscStyle,
        offsetStyle
    };
    enum HandleColour {
        inline1,
        inline2,
        flush1,
        flush2,
        flush3,
        flush4,
        pull1,
        pull2,
        pull3,
        pull4,
        patio1,
        patio2,
        patio3,
        patio4,
        dLine1,
        dLine2,
        dLine3,
        dLine4,
        offset1,
        offset2,
        offset3,
        offset4
    };
    enum MeshKind { normalMeshKind, pullDownMeshKind };

    // Trims.
    void onBullNoseClicked() { trimOptions_.press(0, 0); }
    void onLTrimClicked() { trimOptions_.press(0, 1); }
    void onPencilTrimClidked() { trimOptions_.press(0, 2); }
    void onQuadrantClicked() { trimOptions_.press(0, 3); }
    void DefaultTrimState() { trimOptions_.clear(); }
    // Glass.
    void onSingleGlassClicked() { glassChoice(singleGlass); }
    void onDoubleGlassClicked() { glassChoice(doubleGlass); }
    void onTripleGlassClicked() { glassChoice(tripleGlass); }
    void onFrostedClicked() { glassChoice(frostedGlass); }
    // Mesh; the pleated and sliding buttons are never offered.
    void onNormalMeshClicked() { mesh(normalMeshKind); }
    void onPullDownMeshClicked() { mesh(pullDownMeshKind); }
    void onPleatedMeshClicked() {}
    void onSlidingMeshClicked() {}
    // Grills or bars.
    void onSingleGeorgianClicked() { barOptions_.press(0, 0); }
    void onDoubleGeorgianClicked() { barOptions_.press(0, 1); }
    void onGrillClicked() { barOptions_.press(0, 2); }
    // Handle styles; scroll, bi-fold and DSC have no handles.
    void onInlineClicked() { handleStyle(inlineStyle); }
    void onFlushClicked() { handleStyle(flushStyle); }
    void onPullClicked() { handleStyle(pullStyle); }
    void onScrollClicked() {}
    void onPatioFlushClicked() { handleStyle(patioStyle); }
    void onDLineClicked() { handleStyle(dLineStyle); }
    void onBiFoldClicked() {}
    void onDSCClicked() {}
    void onOffsetClicked() { handleStyle(offsetStyle); }
    // Handle colours.
    void onInline1Clicked() { handleColour(inline1); }
    void onInline2Clicked() { handleColour(inline2); }
    void onFlush1Clicked() { handleColour(flush1); }
    void onFlush2Clicked() { handleColour(flush2); }
    void onFlush3Clicked() { handleColour(flush3); }
    void onFlush4Clicked() { handleColour(flush4); }
    void onPull1Clicked() { handleColour(pull1); }
    void onPull2Clicked() { handleColour(pull2); }
    void onPull3Clicked() { handleColour(pull3); }
    void onPull4Clicked() { handleColour(pull4); }
    void onPatioFlush1Clicked() { handleColour(patio1); }
    void onPatioFlush2Clicked() { handleColour(patio2); }
    void onPatioFlush3Clicked() { handleColour(patio3); }
    void onPatioFlush4Clicked() { handleColour(patio4); }
    void onDLine1Clicked() { handleColour(dLine1); }
    void onDline2Clicked() { handleColour(dLine2); }
    void onDline3Clicked() { handleColour(dLine3); }
    void onDline4Clicked() { handleColour(dLine4); }
    void onOffset1Clicked() { handleColour(offset1); }
    void onOffset2Clicked() { handleColour(offset2); }
    void onOffset3Clicked() { handleColour(offset3); }
    void onOffset4Clicked() { handleColour(offset4); }
    void onScroll1Clicked() {}
    void onScroll2Clicked() {}
    void onScroll3Clicked() {}
    void onScroll4Clicked() {}
    void onBiFold1Clicked() {}
    void onBiFold2Clicked() {}
    void onDSC1Clicked() {}
    void onDSC2Clicked() {}

    // Wall colour.
    platform::TextLabel* _wallColor = nullptr;
    platform::Image* _wallColorimg = nullptr;
    bool color1Sel = false, color2Sel = false, color3Sel = false, color4Sel = false,
         color5Sel = false, color6Sel = false;
    Objects activeSurfaces;
    std::vector<std::shared_ptr<platform::Material>> wallColors;
    std::vector<platform::Image*> ColorFrame;
    platform::SceneObject* bottompanelUpdate = nullptr;
    platform::SceneObject* _RightColorPanel = nullptr;
    platform::SceneObject* updatefromColor = nullptr;
    platform::SceneObject* cancelfromColor = nullptr;

    // Cameras.
    bool isInteriorClicked = false;
    bool isExteriorClicked = false;
    platform::SceneObject* intButton = nullptr;
    platform::SceneObject* extButton = nullptr;
    platform::SceneObject* interiorDrawing = nullptr;
    platform::SceneObject* interiorBed = nullptr;
    platform::SceneObject* interiorKitchen = nullptr;
    platform::SceneObject* interiorBath = nullptr;
    platform::SceneObject* exteriorDrawing = nullptr;
    platform::SceneObject* exteriorBed = nullptr;
    platform::SceneObject* exteriorBath = nullptr;
    platform::SceneObject* exxteriorKitchen = nullptr;
    platform::SceneObject* activeCamera = nullptr;
    float intCameraFieldOfView = 90;
    float _viewOffSet = 30;
    float _minCameraValue = 0;
    float _maxCameraValue = 0;
    platform::Slider* _Slider = nullptr;

    // Save and share of the final screen.
    platform::InputField* customisedWindowNameInput = nullptr;

    void beforeFirstFrame() override;

    // Step-entry functions.
    void initialScreen() { enter(wallColourRow); }
    void WindowSelStep() { enter(windowRow); }
    void TextureSelStep() { enter(textureRow); }
    void HandleSelStep() { enter(handleRow); }
    void GlassSelStep() { enter(glassRow); }
    void TrimsSelStep() { enter(trimsRow); }
    void MeshSelStep() { enter(meshRow); }
    void BarSelStep() { enter(barsRow); }
    void FinaliseScreen() { finalise(); }
    // Forward.
    void onforwardFromColorClick() { forward(wallColourRow); }
    void onforwardFromSelClick() { forward(windowRow); }
    void onForwardFromTextureSel() { forward(textureRow); }
    void onforwardFromHandlesClick() { forward(handleRow); }
    void onforwardFromGlassClick() { forward(glassRow); }
    void onforwardFromTrimsClick() { forward(trimsRow); }
    void onforwardFromMeshClick() { forward(meshRow); }
    void onforwardFromGrillsBarsClick() { forward(barsRow); }
    // Back.
    void onbackFromColorSelClick() { back(wallColourRow); }
    void onbackFromWinSelClick() { back(windowRow); }
    void onBackfromTextureSel() { back(textureRow); }
    void onBackfromHandlesSel() { back(handleRow); }
    void onBackfromGlassSel() { back(glassRow); }
    void onBackfromTrimClick() { back(trimsRow); }
    void onBackfromMeshSel() { back(meshRow); }
    void onBackfromGrillsBarsSel() { back(barsRow); }
    // Warnings.
    // Reset family.
    void ResetAllStaticsEnv() { reset(envReset); }
    void ResetAllStaticsWindows() { reset(windowsReset); }
    void ResetAllStaticsTex() { reset(texReset); }
    void ResetAllStaticsHandles() { reset(handlesReset); }
    void ResetAllStaticsGlass() { reset(glassReset); }
    void ResetAllStaticsTrims() { reset(trimsReset); }
    void ResetAllStaticsMesh() { reset(meshReset); }
    void ResetAllStaticsBars() { reset(barsReset); }
    // Visualise mode.

    // Journey texts.
    void UpdateColorSelection();
    void UpdateJourneyToWindow();
    void UpdateJourneyToTex();
    // Journey panel.
    // Journey edit.
    void onUpdatewindowname() { openEdit(windowEdit); }
    void onUpdateTextureChange() { openEdit(textureEdit); }
    void onUpdateHandleChange() { openEdit(handleEdit); }
    void onUpdateTrimsChange() { openEdit(trimsEdit); }
    void onUpdateGlassChange() { openEdit(glassEdit); }
    void onUpdateMeshChange() { openEdit(meshEdit); }
    void onUpdateBarChange() { openEdit(barEdit); }
    void updatewindowChange() { closeEdit(windowEdit); }
    void cancelwindowchange() { closeEdit(windowEdit); }
    void onUpdatefromTexture() { closeEdit(textureEdit); }
    void UpdateHandle() { closeEdit(handleEdit); }
    void UpdateTrims() { closeEdit(trimsEdit); }
    void UpdateGlass() { closeEdit(glassEdit); }
    void UpdateMesh() { closeEdit(meshEdit); }
    void UpdateBar() { closeEdit(barEdit); }

    // Room, cameras, wall colour.
    void onInteriorClicked();
    void onExteriorClicked();
    void onZoomClidked();
    void ZoomOut();
    void OnSliderChange();
    void onColor1Clicked() { wallColour(lightYellow); }
    void OnColor2Clicked() { wallColour(lightGreen); }
    void OnColor3Clicked() { wallColour(lightPink); }
    void OnColor4Clicked() { wallColour(lightBlue); }
    void OnColor5Clicked() { wallColour(offWhite); }
    void OnColor6Clicked() { wallColour(lavender); }
    void InitializeCameraState();

    // Catalogue: families.
    void onCasementWindowClicked() { family(casementFamily); }
    void onTiltTurnClicked() { family(tiltTurnFamily); }
    void onSlidingWindowClicked() { family(slidingFamily); }
    void onCombinationClicked() { family(combinationFamily); }
    void onVillaClicked() { family(villaFamily); }
    void changeCasementButtonStyleActive() { familyStyle(casementFamily, true); }
    void changeTiltTurnButtonStyleActive() { familyStyle(tiltTurnFamily, true); }
    void changeSlidingButtonStyleActive() { familyStyle(slidingFamily, true); }
    void changeCombinationButtonStyleActive() { familyStyle(combinationFamily, true); }
    void changeVillaButtonStyleActive() { familyStyle(villaFamily, true); }
    void changeCasementButtonStyleDeActive() { familyStyle(casementFamily, false); }
    void changeTiltTurnButtonStyleDeActive() { familyStyle(tiltTurnFamily, false); }
    void changeSlidingButtonStyleDeActive() { familyStyle(slidingFamily, false); }
    void changeCombinationButtonStyleDeActive() { familyStyle(combinationFamily, false); }
    void changeVillaButtonStyleDeActive() { familyStyle(villaFamily, false); }
    // Catalogue: models, in the order of the model table.
    void oncasement1Clicked() { model(casement1); }
    void oncasement2Clicked() { model(casement2); }
    void oncasement3Clicked() { model(casement3); }
    void oncasement4Clicked() { model(casement4); }
    void oncasement5Clicked() { model(casement5); }
    void oncasement6Clicked() { model(casement6); }
    void ontiltturn1Clicked() { model(tiltTurn1); }
    void ontiltturn2Clicked() { model(tiltTurn2); }
    void onsliding1Clicked() { model(sliding1); }
    void onsliding2Clicked() { model(sliding2); }
    void onsliding3Clicked() { model(sliding3); }
    void onsliding4Clicked() { model(sliding4); }
    void oncomb1Clicked() { model(comb1); }
    void oncomb2Clicked() { model(comb2); }
    void oncomb3Clicked() { model(comb3); }
    void oncomb4Clicked() { model(comb4); }
    void onVilla1Clicked() { model(villa1); }
    void onVilla2Clicked() { model(villa2); }
    void onVilla3Clicked() { model(villa3); }
    void onVilla4Clicked() { model(villa4); }

    // Row of the model on show, or -1.
    int modelOnShow() const { return shownModel_; }

private:
    room::Interiors interiors() const;
    void family(int index);
    void familyStyle(int index, bool active);
    void model(int index);
    void wallColour(int index);
    void roomSetUp();
    void roomOffer();
    void cameraRange();
    void hideAddOns();
    void hideHandles();
    void setFamily(int family);
    void handleOffer();
    void defaultHandles();
    void sliderParent();

    int shownModel_ = -1;
    void glassChoice(int row);
    void mesh(int kind);
    void handleStyle(int style);
    void handleColour(int row);
    choices::Step trimStep();
    choices::Step meshStep();
    choices::Step barStep();

    choices::OptionGroup trimOptions_{trimStep()};
    choices::OptionGroup meshOptions_{meshStep()};
    choices::OptionGroup barOptions_{barStep()};
};

} // namespace talvero
