#pragma once

#include "customise/common/choices/AluminiumWindowChoices.h"
#include "customise/common/choices/AluminiumWindowOptionFields.h"
#include "customise/common/choices/OptionGroup.h"
#include "customise/common/steps/ModelToBarsEditHandlers.h"
#include "customise/room_window/RoomStepController.h"

namespace talvero {

// The aluminium room window customiser: six steps of the step engine (no trims and no grills
// or bars), the three-family catalogue, and handles, panes and meshes taken list by list.
class stepsManager_AL : public steps::ModelToBarsEditHandlers<RoomStepController,
                                                              steps::EditSet::withoutTrimsAndBars>,
                        public choices::AluminiumWindowOptionFields {
public:
    using Objects = RoomStepController::Objects;

    stepsManager_AL();

    enum Row { meshRow = glassRow + 1 };
    using enum choices::aluminium::Model;
    using enum choices::aluminium::HandleStyle;
    using enum choices::aluminium::HandleColour;
    using enum choices::aluminium::GlassRow;
    using enum choices::aluminium::MeshKind;

    // The twelve models; no walls of their own.
    platform::SceneObject *_casementWindow1 = nullptr, *_casementWindow2 = nullptr,
                          *_casementWindow3 = nullptr, *_casementWindow4 = nullptr,
                          *_casementWindow5 = nullptr;
    platform::SceneObject *_tiltTurnWindow1 = nullptr, *_tiltTurnWindow2 = nullptr,
                          *_tiltTurnWindow3 = nullptr;
    platform::SceneObject *_slidingWindow1 = nullptr, *_slidingWindow2 = nullptr,
                          *_slidingWindow3 = nullptr, *_slidingWindow4 = nullptr;
    // Where each stands, by room (drawing room 0, bedroom 1, bathroom 2, kitchen 3).
    Positions _casement1Pos, _casement2Pos, _casement3Pos, _casement4Pos, _casement5Pos;
    Positions _tiltTurn1Pos, _tiltTurn2Pos, _tiltTurn3Pos;
    Positions _sliding1Pos, _sliding2Pos, _sliding3Pos, _sliding4Pos;

    // The handles, panes and meshes, list by list, are choices::AluminiumWindowOptionFields'.

    // A model button beyond those both customisers have.
    void ontiltturn3Clicked() { model(tiltTurnWindow3); }

    // Handle styles and colours.
    void onFlushClicked() { handleStyle(flushStyle); }
    void onOffsetClicked() { handleStyle(offsetStyle); }
    void StraightClicked() { handleStyle(straightStyle); }
    void onSliderFlush1Clicked() { handleColour(sliderFlush1); }
    void onSliderFlush2Clicked() { handleColour(sliderFlush2); }
    void OffSet1Clicked() { handleColour(offSet1); }
    void OffSet2Clicked() { handleColour(offSet2); }
    void Offset3Clicked() { handleColour(offset3); }
    void Straigh1Clicked() { handleColour(straigh1); }
    void Straigh2Clicked() { handleColour(straigh2); }
    void Straigh3Clicked() { handleColour(straigh3); }
    // Glass.
    void onSingleGlassClicked() { glassChoice(singleGlass); }
    void onDoubleGlassClicked() { glassChoice(doubleGlass); }
    void onTripleGlassClicked() { glassChoice(tripleGlass); }
    void onFrostedClicked() { glassChoice(frostedGlass); }
    // Mesh.
    void onNormalMeshClicked() { mesh(normalMeshKind, 0); }
    void onPullDownMeshClicked() { mesh(pullDownOrPleatedKind, 0); }
    void onPleatedMeshClicked() { mesh(pullDownOrPleatedKind, 1); }

    // Shows or hides every object of the list.
    static void HandleOnOff(const Objects& gameObjects, bool status);
    // The material on every renderer under the list's active objects, except those whose own
    // object is tagged "IgnoreHandleMat".
    static void HandleMaterialAssign(const Objects& gameObjects,
                                     const std::shared_ptr<platform::Material>& material);

private:
    choices::WindowOptionFields& optionFields() override { return *this; }
    void model(int row) override;
    void startOptions();
    void handleStyle(int style) { choices::aluminium::openColourRow(*this, style); }
    void handleColour(int row) { choices::aluminium::pickHandleColour(*this, row); }
    void glassChoice(int row) { choices::aluminium::pickGlass(*this, row); }
    void mesh(int kind, int option) {
        choices::aluminium::pressMesh(*this, meshOptions_, kind, option);
    }

    choices::OptionGroup meshOptions_{choices::aluminium::meshOptions(*this)};
};

} // namespace talvero
