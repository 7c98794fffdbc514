#pragma once

#include "customise/balcony_door/BalconyDoorController.h"
#include "customise/common/choices/AluminiumDoorHandles.h"
#include "customise/common/choices/AluminiumOptions.h"
#include "customise/common/choices/AluminiumWindowChoices.h"
#include "customise/common/choices/GlassesInfo.h"
#include "customise/common/choices/HandlesInfo.h"
#include "customise/common/choices/OptionGroup.h"

namespace talvero {

// The aluminium balcony door customiser: six steps of the step engine (wall colour 0, door 1,
// finish 3, handles 5, glass 6, mesh 7; no trims and no bars), the five-family door catalogue,
// the enum-driven handles and the glass and mesh of the aluminium customisers.
class stepsManagerDoor_AL : public BalconyDoorController {
public:
    using HandleType = choices::DoorHandleType;
    using HandleColor = choices::DoorHandleColor;

    stepsManagerDoor_AL();

    enum { meshRow = glassRow + 1 };
    enum EditRow { doorEdit, textureEdit, handleEdit, glassEdit, meshEdit };
    enum Family { casementFamily, liftSlideFamily, slideFoldFamily, slidingFamily, slimFamily };
    // The sixteen doors in the order of the door table.
    enum Door {
        casement1,
        casement2,
        casement3,
        liftSlide1,
        liftSlide2,
        slideFold1,
        slideFold2,
        slideFold3,
        slideFold4,
        slideFold5,
        sliding1,
        sliding2,
        sliding3,
        slim1,
        slim2,
        slim3,
        doorCount
    };

    // The families besides the shared two.
    bool isLiftAndSlideSelected = false;
    bool isSlideAndFoldSelected = false;
    bool isSlimSliderSelected = false;

    // Door step: family buttons and model rows.
    platform::SceneObject* _casementType = nullptr;
    platform::SceneObject* _liftAndSlide = nullptr;
    platform::SceneObject* _biFold = nullptr;
    platform::SceneObject* _slidingType = nullptr;
    platform::SceneObject* _slimSlider = nullptr;
    platform::Image* liftSlideImageBgStyle = nullptr;
    platform::Image* liftSlideImageColor = nullptr;
    platform::TextLabel* liftSlideTextColor = nullptr;
    platform::Image* CasementImageBgStyle = nullptr;
    platform::Image* CasementImageColor = nullptr;
    platform::TextLabel* CasementTextColor = nullptr;
    platform::Image* slideFoldImageBgStyle = nullptr;
    platform::Image* slideFoldImageColor = nullptr;
    platform::TextLabel* slideFoldTextColor = nullptr;
    platform::Image* SlidingImageBgStyle = nullptr;
    platform::Image* SlidingImageColor = nullptr;
    platform::TextLabel* SlidingTextColor = nullptr;
    platform::Image* SlimSliderImageBgStyle = nullptr;
    platform::Image* SlimSliderImageColor = nullptr;
    platform::TextLabel* SlimSliderTextColor = nullptr;

    // The sixteen doors and the balcony's side wall.
    platform::SceneObject *_casementDoor1 = nullptr, *_casementDoor2 = nullptr,
                          *_casementDoor3 = nullptr;
    platform::SceneObject *_liftSlideDoor1 = nullptr, *_liftSlideDoor2 = nullptr;
    platform::SceneObject *_slideFoldDoor1 = nullptr, *_slideFoldDoor2 = nullptr,
                          *_slideFoldDoor3 = nullptr, *_slideFoldDoor4 = nullptr,
                          *_slideFoldDoor5 = nullptr;
    platform::SceneObject *_slidingDoor1 = nullptr, *_slidingDoor2 = nullptr,
                          *_slidingDoor3 = nullptr;
    platform::SceneObject *_slimSliderDoor1 = nullptr, *_slimSliderDoor2 = nullptr,
                          *_slimSliderDoor3 = nullptr;
    platform::SceneObject* _balconySideWall = nullptr;
    // The finish panel's White Pristine button, which slim sliders never take.
    platform::SceneObject* _whitePristineTexture = nullptr;

    // Handles.
    HandleType _handleSelectedType = HandleType::None;
    HandleColor _handleSelectedColor = HandleColor::White;
    HandlesInfo _casementHandles, _slidingHandles, _liftAndSlideHandles, _slimSlideHandles,
        _slideAndFoldHandles;

    // Glass and mesh; the frosted button is offered on every door.
    GlassesInfo _glasses;
    platform::SceneObject* FrostedGlass = nullptr;
    Objects _normalMeshes, _pullDownMeshes, _pleatedMeshes;
    platform::Image* _normalMeshImg = nullptr;
    platform::Image* _pulldownMeshImg = nullptr;
    platform::Image* _pleatedMeshImg = nullptr;

    void beforeFirstFrame() override;

    // Steps beyond the shared five.
    void MeshSelStep() { enter(meshRow); }
    void onforwardFromMeshClick() { forward(meshRow); }
    void onBackfromMeshSel() { back(meshRow); }

    // Journey texts and edits.
    void UpdateJourneyToWindow();
    void UpdateJourneyToTex();
    void onUpdatewindowname() { openEdit(doorEdit); }
    void onUpdateTextureChange() { openEdit(textureEdit); }
    void onUpdateHandleChange() { openEdit(handleEdit); }
    void onUpdateGlassChange() { openEdit(glassEdit); }
    void onUpdateMeshChange() { openEdit(meshEdit); }
    void updatewindowChange() { closeEdit(doorEdit); }
    void cancelwindowchange() { closeEdit(doorEdit); }
    void onUpdatefromTexture() { closeEdit(textureEdit); }
    void UpdateHandle() { closeEdit(handleEdit); }
    void UpdateGlass() { closeEdit(glassEdit); }
    void UpdateMesh() { closeEdit(meshEdit); }

    // Door catalogue.
    void OnCasementDoorClicked() { family(casementFamily); }
    void OnLiftSlideDoorClicked() { family(liftSlideFamily); }
    void SlideAndFoldDoorClicked() { family(slideFoldFamily); }
    void SlidingDoorClicked() { family(slidingFamily); }
    void OnSlimSliderDoorClicked() { family(slimFamily); }
    void changeCasementButtonStyleActive() { familyStyle(casementFamily, true); }
    void changeCasementButtonStyleDeActive() { familyStyle(casementFamily, false); }
    void ChangeLiftSlideButtonStyleActive() { familyStyle(liftSlideFamily, true); }
    void ChangeLiftSlideButtonStyleDeActive() { familyStyle(liftSlideFamily, false); }
    void changeSlideFoldButtonStyleActive() { familyStyle(slideFoldFamily, true); }
    void changeSlideFoldButtonStyleDeActive() { familyStyle(slideFoldFamily, false); }
    void changSlidingButtonStyleActive() { familyStyle(slidingFamily, true); }
    void chaneSlidingButtonStyleDeActive() { familyStyle(slidingFamily, false); }
    void changeSlimSliderButtonStyleActive() { familyStyle(slimFamily, true); }
    void ChangeSlimSliderButtonStyleDeActive() { familyStyle(slimFamily, false); }
    void oncasement1Clicked() { pick(casement1); }
    void oncasement2Clicked() { pick(casement2); }
    void oncasement3Clicked() { pick(casement3); }
    void LiftAndSlide1() { pick(liftSlide1); }
    void LiftAndSlide2() { pick(liftSlide2); }
    void SlideAndFold1Clicked() { pick(slideFold1); }
    void SlideAndFold2Clicked() { pick(slideFold2); }
    void SlideAndFold3Clicked() { pick(slideFold3); }
    void SlideAndFold4Clicked() { pick(slideFold4); }
    void SlideAndFold5Clicked() { pick(slideFold5); }
    void OnSliding1Clicked() { pick(sliding1); }
    void OnSliding2Clicked() { pick(sliding2); }
    void OnSliding3Clicked() { pick(sliding3); }
    void OnSlimSlide1Clicked() { pick(slim1); }
    void OnSlimSlide2Clicked() { pick(slim2); }
    void OnSlimSlide3Clicked() { pick(slim3); }

    // Handles.
    void CasementHandleClicked() { choices::chooseDoorHandleType(*this, HandleType::Casement); }
    void SlimLIneHandle() { choices::chooseDoorHandleType(*this, HandleType::SlimLine); }
    void LiftAndSlideHandleClicked() {
        choices::chooseDoorHandleType(*this, HandleType::LiftAndSlide);
    }
    void onDLineHandleClicked() { choices::chooseDoorHandleType(*this, HandleType::DLine); }
    void StraightHandleClicked() { choices::chooseDoorHandleType(*this, HandleType::Straight); }
    void onPatioFlushHandleClicked() { choices::chooseDoorHandleType(*this, HandleType::Patio); }
    void Casement_WhiteHandleClick() { colour(HandleType::Casement, HandleColor::White); }
    void Casement_BlackHandleClick() { colour(HandleType::Casement, HandleColor::Black); }
    void Casement_TitaniumHandleClick() { colour(HandleType::Casement, HandleColor::Titanium); }
    void SlimeLine_BlackHandle() { colour(HandleType::SlimLine, HandleColor::Black); }
    void LS_WhiteHandleClick() { colour(HandleType::LiftAndSlide, HandleColor::White); }
    void LS_BlackHandleClick() { colour(HandleType::LiftAndSlide, HandleColor::Black); }
    void LS_TitaniumHandleClick() { colour(HandleType::LiftAndSlide, HandleColor::Titanium); }
    void DLine_WhiteHandleClick() { colour(HandleType::DLine, HandleColor::White); }
    void DLine_BlackHandleClick() { colour(HandleType::DLine, HandleColor::Black); }
    void SF_WhiteHandleClick() { colour(HandleType::Straight, HandleColor::White); }
    void SF_BlackHandleClick() { colour(HandleType::Straight, HandleColor::Black); }
    void SF_TitaniumHandleClick() { colour(HandleType::Straight, HandleColor::Titanium); }
    // The one black button that writes its colour in capitals.
    void Patio_BlackHandleClick() {
        choices::chooseDoorHandleColour(*this, HandleType::Patio, HandleColor::Black, "BLACK");
    }
    void Patio_WhiteHandleClick() { colour(HandleType::Patio, HandleColor::White); }
    void UpdateHandles() { choices::updateDoorHandles(*this); }
    void UpdateHandleVisiblity() { choices::updateDoorHandleOffer(*this); }
    void UpdateHandleSelectionText() { choices::updateDoorHandleTexts(*this); }
    static void HandleOnOff(const Objects& gameObjects, bool status) {
        choices::showEach(gameObjects, status);
    }
    static void HandleMaterialAssign(const Objects& gameObjects,
                                     const std::shared_ptr<platform::Material>& material) {
        choices::assignHandleMaterial(gameObjects, material);
    }

    // Glass and mesh.
    void onSingleGlassClicked() { glassChoice(choices::singleAluminiumGlass); }
    void onDoubleGlassClicked() { glassChoice(choices::doubleAluminiumGlass); }
    void onTripleGlassClicked() { glassChoice(choices::tripleAluminiumGlass); }
    void onFrostedClicked() { glassChoice(choices::frostedAluminiumGlass); }
    void onNormalMeshClicked() { mesh(choices::normalMeshKind, 0); }
    void onPullDownMeshClicked() { mesh(choices::screenMeshKind, 0); }
    void onPleatedMeshClicked() { mesh(choices::screenMeshKind, 1); }

    // The door on show, or -1.
    int doorOnShow() const { return shownDoor_; }
    // Whether one of the slim sliders is the door chosen.
    static bool slimDoorChosen();

private:
    void family(int index);
    void familyStyle(int index, bool active);
    void pick(int index);
    void setFamily(int index);
    void colour(HandleType type, HandleColor c) {
        choices::chooseDoorHandleColour(*this, type, c, choices::doorHandleColourName(c));
    }
    void defaultHandles();
    void glassChoice(int glass) { choices::aluminium::pickGlass(*this, glass); }
    void mesh(int kind, int option) {
        choices::aluminium::pressMesh(*this, meshOptions_, kind, option);
    }
    void slimFinishRule();
    void whitePristineOffer();
    void doorChanged();

    int shownDoor_ = -1;
    choices::OptionGroup meshOptions_{choices::aluminiumMeshStep(
        {&_SelectedMeshJourneyText, &_DynamicMeshJourneyText, &_noMeshSelected, &_normalMeshImg,
         &_pulldownMeshImg, &_pleatedMeshImg, &_normalMeshes, &_pullDownMeshes, &_pleatedMeshes})};
};

} // namespace talvero
