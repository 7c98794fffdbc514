/*
 * Builds the controls of a window customiser as scene objects and leaves pointers to them in the
 * controller M, where the templates of AluminiumWindowChoices.h later show, hide and tint them. M
 * can be any class with the named fields and click handlers; a missing one fails to compile once
 * the template is used. The button lists are filled in index order, and those indices are the link
 * to the choice code. takeParts builds nothing: it fills the controller's part lists and the
 * finish selector that textureStep returns.
 */
#pragma once

#include "customise/common/choices/AluminiumWindowChoices.h"
#include "customise/common/finishes/AluminiumFinishStep.h"
#include "customise/common/finishes/CustomizeSelectTexture_AL.h"
#include "customise/common/models/ModelCatalogue.h"
#include "customise/common/steps/StepSceneParts.h"
#include "customise/common/steps/WindowStepScene.h"

#include <fmt/format.h>

#include <array>

// The step panels of the aluminium window customisers, in a room or in front of the live
// picture: families and the twelve model buttons, the aluminium finish panel, handle styles and
// colours, glass and mesh; and the catalogue's parts handed to the controller and the panel.
namespace talvero::choices::aluminium::panels {

namespace ui = platform::ui;
using platform::Align;
using platform::Color;
using platform::SceneObject;
using platform::ui::Place;
using steps::scene::option;
using steps::scene::titled;

// The number beside each button is its family, with the values of the Family enum: 0 casement, 1
// tilt & turn, 2 sliding. The buttons follow the Model enum, so Sliding 1 sits at element 8, which
// is slidingWindow1. The array is sized by modelCount, so a further button needs a new enum value
// first.
template <class M> void windowStep(SceneObject& panels, M& m) {
    using steps::scene::ModelButton;
    const auto families = steps::scene::windowFamilies<M>();
    const auto familyPanels = steps::scene::windowFamilyPanels<M>();
    // In the order of the catalogue's table, which the room offers index.
    const std::array<ModelButton<M>, choices::aluminium::modelCount> models{{
        {ui::action<&M::oncasement1Clicked>("Casement 1"), 0},
        {ui::action<&M::oncasement2Clicked>("Casement 2"), 0},
        {ui::action<&M::oncasement3Clicked>("Casement 3"), 0},
        {ui::action<&M::oncasement4Clicked>("Casement 4"), 0},
        {ui::action<&M::oncasement5Clicked>("Casement 5"), 0},
        {ui::action<&M::ontiltturn1Clicked>("Tilt 1"), 1},
        {ui::action<&M::ontiltturn2Clicked>("Tilt 2"), 1},
        {ui::action<&M::ontiltturn3Clicked>("Tilt 3"), 1},
        {ui::action<&M::onsliding1Clicked>("Sliding 1"), 2},
        {ui::action<&M::onsliding2Clicked>("Sliding 2"), 2},
        {ui::action<&M::onsliding3Clicked>("Sliding 3"), 2},
        {ui::action<&M::onsliding4Clicked>("Sliding 4"), 2},
    }};
    steps::scene::windowStep<M>(panels, m, families, familyPanels, models);
}

// The reference returned is the selector that takeParts expects as `fin`; until that has run, this
// header has given it no textures or frames.
template <class M> CustomizeSelectTexture_AL& textureStep(SceneObject& panels, M& m) {
    return aluminiumFinishStep(panels, m.texturePanel).finishes;
}

// Call once per controller: both button lists are appended to, so after a second call indices 0 to
// 2 would still mean the first panel's objects.
template <class M> void handleStep(SceneObject& panels, M& m) {
    m.HandlePanel = &titled(panels, "HandlePanel", "Handles", Place::fill());
    SceneObject& styles = ui::area(*m.HandlePanel, "Styles", Place::fill(20, 200, 20, 90));
    ui::horizontal(styles, 16, {}, Align::Centre);
    // By style index: flush (sliding), offset (casement), straight (tilt & turn).
    struct Button {
        const char* handler;
        void (M::*h)();
        const char* caption;
    };
    const std::array<Button, 3> styleButtons{{
        {"onFlushClicked", &M::onFlushClicked, "Flush"},
        {"onOffsetClicked", &M::onOffsetClicked, "Offset"},
        {"StraightClicked", &M::StraightClicked, "Straight"},
    }};
    for (const Button& b : styleButtons) {
        SceneObject& t = option(styles, m, b.handler, b.h, b.caption, {260, 100});
        t.setActive(false);
        m._handlesType.push_back(&t);
    }
    m._HandleColorPanel = &ui::area(*m.HandlePanel, "_HandleColorPanel", Place::bottom(180, 10));
    // The outer index is the style that openColourRow receives. Read row after row, the buttons
    // follow the HandleColour enum: flush takes 0 and 1, offset 2 to 4, so the white straight
    // handle is 2 + 3 = 5, straigh1.
    const std::array<std::vector<Button>, 3> colours{{
        {{"onSliderFlush1Clicked", &M::onSliderFlush1Clicked, "White"},
         {"onSliderFlush2Clicked", &M::onSliderFlush2Clicked, "Black"}},
        {{"OffSet1Clicked", &M::OffSet1Clicked, "White"},
         {"OffSet2Clicked", &M::OffSet2Clicked, "Black"},
         {"Offset3Clicked", &M::Offset3Clicked, "Titanium"}},
        {{"Straigh1Clicked", &M::Straigh1Clicked, "White"},
         {"Straigh2Clicked", &M::Straigh2Clicked, "Black"},
         {"Straigh3Clicked", &M::Straigh3Clicked, "Titanium"}},
    }};
    for (size_t i = 0; i < colours.size(); ++i) {
        SceneObject& g =
            ui::area(*m._HandleColorPanel, fmt::format("_HandleColorTypes {}", i), Place::fill());
        ui::horizontal(g, 16, {}, Align::Centre);
        for (const Button& b : colours[i])
            option(g, m, b.handler, b.h, b.caption, {220, 140});
        // All three rows fill the same area, so they start hidden and openColourRow switches the
        // whole list off before it shows one.
        g.setActive(false);
        m._HandleColorTypes.push_back(&g);
    }
}

template <class M> void glassAndMeshSteps(SceneObject& panels, M& m) {
    // This call has to come first: the code below dereferences the three mesh buttons of the
    // controller without a null check.
    auto shared = steps::scene::aluminiumOptionPanels(panels, m, "This window has no mesh option.");
    m.FrostedGlass = shared.frosted;
    // pickModel only turns this button on, for a bathroom, so it has to start hidden.
    m.FrostedGlass->setActive(false);
    m._messageMesh = shared.noMesh;
    m._normalMeshImg = steps::scene::image(*m._NormalMesh);
    m._pulldownMeshImg = steps::scene::image(*m._PullDownMesh);
    m._pleatedlMeshImg = steps::scene::image(*m._pleatedMesh);
    // Never offered: a label, not a button.
    m._slidingMesh = &ui::panel(*m._NormalMesh->parent(), "_slidingMesh", Color::white(),
                                Place::sized(220, 160));
    m._slidingMesh->setActive(false);
}

// The trims and bars pairs of the step buttons exist but are never shown.
template <class M> void unusedStepPairs(SceneObject& root, M& m) {
    SceneObject& unused = ui::area(root, "UnusedSteps");
    unused.setActive(false);
    // Each entry pairs a controller field with the name of the object made for it, so the fields
    // end up pointing at real objects.
    const std::array<std::pair<SceneObject * M::*, const char*>, 4> pairs{{
        {&M::_backFromTrimPanel, "_backFromTrimPanel"},
        {&M::_forwardFromTrimPanel, "_forwardFromTrimPanel"},
        {&M::_backFromBarPanel, "_backFromBarPanel"},
        {&M::_forwardFromBarPanel, "_forwardFromBarPanel"},
    }};
    for (const auto& [field, name] : pairs)
        m.*field = &ui::area(unused, name);
}

// The handles, panes, meshes, handle colours and finishes of the catalogue.
template <class M>
void takeParts(M& m, const models::ModelCatalogue& cat, CustomizeSelectTexture_AL& fin) {
    // The family names are lookup keys and must match the catalogue's spelling; the frames below
    // use the same three.
    m._casementHandles.offsetHandle.handles = cat.handles("Casement");
    m._slidingHandles.sliderWindowFlushHandle.handles = cat.handles("Sliding");
    m._tiltTurnHandles.straightHandle.handles = cat.handles("Tilt & Turn");
    // Filled by position, so the order must follow GlassesInfo.
    m._glasses = {cat.singleGlass, cat.doubleGlass, cat.tripleGlass, cat.frostedGlassMat,
                  cat.normalGlassMat};
    m._normalMeshes = cat.normalMeshes;
    m._pullDownMeshes = cat.pullDownMeshes;
    m._pleatedMeshes = cat.pleatedMeshes;
    // HandleColourRow::colourIndex picks from this list, so it must run white, black, titanium.
    m._colors = cat._colors;

    fin._textures = cat.Textures;
    fin._casement = cat.frames("Casement");
    fin._tiltTurn = cat.frames("Tilt & Turn");
    fin._slider = cat.frames("Sliding");
}

} // namespace talvero::choices::aluminium::panels
