#pragma once

#include "customise/common/choices/UpvcWindowChoices.h"
#include "customise/common/room/RoomCameras.h"
#include "customise/common/room/RoomCustomiser.h"
#include "customise/common/room/RoomViewFields.h"
#include "customise/common/steps/ModelToBarsEditHandlers.h"
#include "customise/common/steps/ResetFamilyHandlers.h"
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
class stepsManager
    : public steps::ModelToBarsEditHandlers<steps::ResetFamilyHandlers<room::RoomCustomiser>>,
      public choices::UpvcWindowChoices,
      public room::RoomViewFields {
public:
    using Objects = std::vector<platform::SceneObject*>;
    using Positions = std::vector<platform::Vec3>;

    stepsManager();

    // Rows of the tables, by name.
    enum { trimsRow = glassRow + 1, meshRow, barsRow };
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
    std::string _customisedWindowCategory;

    // The step panels besides those of room::RoomStepPanels.
    platform::SceneObject* TrimsPanel = nullptr;
    platform::SceneObject* barPanel = nullptr;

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

    // Handles on the models.
    platform::SceneObject* _Handle = nullptr;
    platform::SceneObject* _case2Handle = nullptr;
    platform::SceneObject* _case5Handle = nullptr;
    platform::SceneObject* _case6Handle = nullptr;
    Objects _case3Handle, _case4Handle, _villa1Handle, _villa2Handle, _villa3Handle, _villa4Handle;
    platform::SceneObject* HandleTT1 = nullptr;
    platform::SceneObject* HandleTT2 = nullptr;

    // The option buttons are those of choices::UpvcWindowChoices, and these.
    void DefaultTrimState() { options_.clearTrims(); }
    void onPatioFlush1Clicked() { options_.handleColour(Options::patio1); }
    void onPatioFlush2Clicked() { options_.handleColour(Options::patio2); }
    void onPatioFlush3Clicked() { options_.handleColour(Options::patio3); }
    void onPatioFlush4Clicked() { options_.handleColour(Options::patio4); }

    // Save and share of the final screen.
    platform::InputField* customisedWindowNameInput = nullptr;

    void beforeFirstFrame() override;

    // The steps besides the shared ones (room::RoomCustomiser): entries, forward, back.
    void TrimsSelStep() { enter(trimsRow); }
    void MeshSelStep() { enter(meshRow); }
    void BarSelStep() { enter(barsRow); }
    void onforwardFromTrimsClick() { forward(trimsRow); }
    void onforwardFromMeshClick() { forward(meshRow); }
    void onforwardFromGrillsBarsClick() { forward(barsRow); }
    void onBackfromTrimClick() { back(trimsRow); }
    void onBackfromMeshSel() { back(meshRow); }
    void onBackfromGrillsBarsSel() { back(barsRow); }
    // Warnings.
    // Visualise mode.

    // Journey texts.
    void UpdateJourneyToWindow();
    void UpdateJourneyToTex();
    // The journey edit handlers are steps::ModelToBarsEditHandlers'.

    // Room and cameras; the wall colour buttons are those of room::WallColourChoice.
    void onInteriorClicked();
    void onExteriorClicked();
    void onZoomClidked();
    void ZoomOut();
    void OnSliderChange();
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
    void family(int index);
    void familyStyle(int index, bool active);
    void model(int index);
    void wallColour(int index) override; // reported besides
    void roomSetUp();
    void roomOffer();
    void cameraRange();
    void hideAddOns();
    void hideHandles();
    void setFamily(int family);
    void handleOffer();
    void sliderParent();
    static choices::UpvcWindowRules optionRules(stepsManager& m);

    int shownModel_ = -1;
};

} // namespace talvero
