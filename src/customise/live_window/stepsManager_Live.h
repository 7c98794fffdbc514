#pragma once

#include "customise/common/choices/UpvcWindowCatalogueHandlers.h"
#include "customise/common/choices/UpvcWindowChoices.h"
#include "customise/common/steps/ModelToBarsEditHandlers.h"
#include "customise/live_window/LiveWindowController.h"
#include "customise/live_window/LiveWindowSteps.h"

#include <vector>

namespace talvero {

// The uPVC window customiser in front of the camera picture or a picked photo: the step
// engine without a wall step, its window step first shown with id 0, and the uPVC window
// option buttons.
class stepsManager_Live : public choices::UpvcWindowCatalogueHandlers<
                              steps::ModelToBarsEditHandlers<live_window::LiveWindowController>>,
                          public choices::UpvcWindowChoices {
public:
    using Objects = std::vector<platform::SceneObject*>;

    stepsManager_Live();

    enum { trimsRow = glassRow + 1, meshRow, barsRow };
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

    // The family and model buttons are choices::WindowCatalogueHandlers' and
    // choices::UpvcWindowCatalogueHandlers'.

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
    void family(int index) override;
    void familyStyle(int index, bool active) override;
    void model(int index) override;
    void setFamily(int index);

    // The model still on show, so going back to the window step keeps its family.
    int shownModel_ = -1;
};

} // namespace talvero
