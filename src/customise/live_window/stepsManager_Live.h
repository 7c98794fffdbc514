#pragma once

#include "customise/common/choices/UpvcWindowChoices.h"
#include "customise/common/steps/ModelToBarsEditHandlers.h"
#include "customise/live_window/LiveWindowController.h"
#include "customise/live_window/LiveWindowSteps.h"

#include <vector>

namespace talvero {

// The uPVC window customiser in front of the camera picture or a picked photo: the step
// engine without a wall step, its window step first shown with id 0, and the uPVC window
// option buttons.
class stepsManager_Live : public steps::ModelToBarsEditHandlers<live_window::LiveWindowController>,
                          public choices::UpvcWindowChoices {
public:
    using Objects = std::vector<platform::SceneObject*>;

    stepsManager_Live();

    enum { trimsRow = glassRow + 1, meshRow, barsRow };
    enum Family { casementFamily, tiltTurnFamily, slidingFamily, combinationFamily, villaFamily };
    enum Model {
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
        villa4,
        modelCount
    };

    // Step panels besides the shared ones.
    platform::SceneObject* TrimsPanel = nullptr;
    platform::SceneObject* barPanel = nullptr;

    // Window step: the families besides the shared three.
    platform::SceneObject* combinationType = nullptr;
    platform::SceneObject* villaType = nullptr;
    platform::Image *CombImageBgStyle = nullptr, *CombImageColor = nullptr;
    platform::Image *VillaImageBgStyle = nullptr, *VillaImageColor = nullptr;
    platform::TextLabel *CombTextColor = nullptr, *VillaTextColor = nullptr;

    // The 20 models, as this scene names them.
    platform::SceneObject *_CasementWindow = nullptr, *_Casement2Window = nullptr,
                          *_CasementWindow3 = nullptr, *_CasementWindow4 = nullptr,
                          *_CasementWindow5 = nullptr, *_CasementWindow6 = nullptr;
    platform::SceneObject *_tiltTurn1 = nullptr, *_tiltTurn2 = nullptr;
    platform::SceneObject *_slidingWindow1 = nullptr, *_slidingWindow2 = nullptr,
                          *_slidingWindow3 = nullptr, *_slidingWindow4 = nullptr;
    platform::SceneObject *_comb1 = nullptr, *_comb2 = nullptr, *_comb3 = nullptr,
                          *_comb4 = nullptr;
    platform::SceneObject *_villaWindow1 = nullptr, *_villaWindow2 = nullptr,
                          *_villaWindow3 = nullptr, *_villaWindow4 = nullptr;

    // Handles on the models.
    platform::SceneObject *_Handle = nullptr, *_HandleCase2 = nullptr, *_case5Handle = nullptr,
                          *_case6Handle = nullptr, *_HandleTT1 = nullptr, *HandleTT2 = nullptr;
    Objects _HandleCase3, _case4Handle, _HandleVilla1, _HandleVilla2, _HandleVilla3, _villa4Handle;

    void beforeFirstFrame() override;

    // The steps besides the shared ones.
    void initialScreen();
    void TrimsSelStep() { enter(trimsRow); }
    void MeshSelStep() { enter(meshRow); }
    void BarSelStep() { enter(barsRow); }
    void onforwardFromTrimsClick() { forward(trimsRow); }
    void onBackfromTrimClick() { back(trimsRow); }
    void onforwardFromMeshClick() { forward(meshRow); }
    void onBackfromMeshSel() { back(meshRow); }
    void onforwardFromGrillsBarsClick() { forward(barsRow); }
    void onBackfromGrillsBarsSel() { back(barsRow); }

    // Families and models.
    void onCasementWindowClicked() { family(casementFamily); }
    void onTiltTurnClicked() { family(tiltTurnFamily); }
    void onSlidingWindowClicked() { family(slidingFamily); }
    void onCombinationClicked() { family(combinationFamily); }
    void onVillaClicked() { family(villaFamily); }
    void changeCasementButtonStyleActive() { familyStyle(casementFamily, true); }
    void changeCasementButtonStyleDeActive() { familyStyle(casementFamily, false); }
    void changeTiltTurnButtonStyleActive() { familyStyle(tiltTurnFamily, true); }
    void changeTiltTurnButtonStyleDeActive() { familyStyle(tiltTurnFamily, false); }
    void changeSlidingButtonStyleActive() { familyStyle(slidingFamily, true); }
    void changeSlidingButtonStyleDeActive() { familyStyle(slidingFamily, false); }
    void changeCombinationButtonStyleActive() { familyStyle(combinationFamily, true); }
    void changeCombinationButtonStyleDeActive() { familyStyle(combinationFamily, false); }
    void changeVillaButtonStyleActive() { familyStyle(villaFamily, true); }
    void changeVillaButtonStyleDeActive() { familyStyle(villaFamily, false); }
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

    // The journey edit handlers are steps::ModelToBarsEditHandlers'.

    // The option buttons are those of choices::UpvcWindowChoices, and these.
    void onPatio1Clicked() { options_.handleColour(Options::patio1); }
    void onPatio2Clicked() { options_.handleColour(Options::patio2); }
    void onPatio3Clicked() { options_.handleColour(Options::patio3); }
    void onPatio4Clicked() { options_.handleColour(Options::patio4); }

private:
    void UpdateJourneyToWindow();
    void UpdateJourneyToTex();
    void handleOffer();
    static choices::UpvcWindowRules optionRules(stepsManager_Live& m);
    void hideStartObjects();
    void family(int index);
    void familyStyle(int index, bool active);
    void model(int index);
    void setFamily(int index);

    // The model still on show, so going back to the window step keeps its family.
    int shownModel_ = -1;
};

} // namespace talvero
