#pragma once

#include "customise/common/choices/AluminiumWindowChoices.h"
#include "customise/common/finishes/AluminiumFinishStep.h"
#include "customise/common/finishes/CustomizeSelectTexture_AL.h"
#include "customise/common/models/ModelCatalogue.h"
#include "customise/common/steps/StepSceneParts.h"

#include <fmt/format.h>

#include <array>
#include <functional>
#include <string>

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

// A button of a table: named after its handler, which it calls on the controller.
struct Row {
    std::string name;
    std::function<void()> handler;
    const char* caption;
};
template <auto Handler, class M> Row row(M& m, const char* caption = "") {
    return {ui::nameOf<Handler>(), [&m] { (m.*Handler)(); }, caption};
}

template <class M> void familyButtons(M& m, SceneObject& parent) {
    struct FamilyButton {
        Row row;
        const char* prefix; // of the button's three parts' names
        const char* caption;
        platform::Image** bg;
        platform::Image** icon;
        platform::TextLabel** text;
    };
    const std::array<FamilyButton, 3> buttons{{
        {row<&M::onCasementWindowClicked>(m), "Casement", "Casement", &m.CasementImageBgStyle,
         &m.CasementImageColor, &m.CasementTextColor},
        {row<&M::onTiltTurnClicked>(m), "TiltTurn", "Tilt & Turn", &m.TiltTurnImageBgStyle,
         &m.TiltTurnImageColor, &m.TiltTurnTextColor},
        {row<&M::onSlidingWindowClicked>(m), "sliding", "Sliding", &m.slidingImageBgStyle,
         &m.slidingImageColor, &m.slidingTextColor},
    }};
    for (const FamilyButton& f : buttons) {
        auto& b =
            ui::button(parent, f.row.name, f.row.handler, Place::sized(200, 160), f.row.caption);
        b.object().template getComponent<platform::Image>()->color = theme::clear;
        *f.bg = &ui::image(b.object(), fmt::format("{}ImageBgStyle", f.prefix), theme::clear,
                           Place::fill());
        *f.icon = &ui::image(b.object(), fmt::format("{}ImageColor", f.prefix), Color::white(),
                             Place::at(Align::Top, 0, -12, 70, 70));
        *f.text = &ui::label(b.object(), fmt::format("{}TextColor", f.prefix), f.caption,
                             Place::at(Align::Bottom, 0, 8, 196, 56), 30);
        (*f.text)->color = Color::rgba8(147, 149, 149);
        for (auto* g :
             {static_cast<platform::Graphic*>(*f.bg), static_cast<platform::Graphic*>(*f.icon),
              static_cast<platform::Graphic*>(*f.text)})
            g->catchesPointer = false;
        m.windowSelections.push_back(&b.object());
    }
}

template <class M> void windowStep(SceneObject& panels, M& m) {
    m.windowSelectionPanel =
        &titled(panels, "windowSelectionPanel", "Choose a window family", Place::bottom(260));
    SceneObject& families =
        ui::area(*m.windowSelectionPanel, "Families", Place::fill(10, 10, 10, 80));
    ui::horizontal(families, 10, {}, Align::Centre);
    familyButtons(m, families);

    m.windowTypeSelPanel = &titled(panels, "windowTypeSelPanel", "Choose a model",
                                   Place::top(steps::scene::kPanelArea - 270));
    m.windowTypeText = &ui::label(*m.windowTypeSelPanel, "windowTypeText", "",
                                  Place::at(Align::TopRight, -30, -16, 300, 60), 34, Align::Right);
    m.windowTypeText->color = theme::accent;
    const std::array<std::pair<const char*, SceneObject * M::*>, 3> familyPanels{{
        {"casementType", &M::casementType},
        {"tiltTurnType", &M::tiltTurnType},
        {"slidingType", &M::slidingType},
    }};
    for (const auto& [name, field] : familyPanels) {
        SceneObject& p = ui::area(*m.windowTypeSelPanel, name, Place::fill(20, 20, 20, 90));
        ui::grid(p, {196, 84}, {8, 8}, 5);
        m.*field = &p;
    }
    // In the order of the catalogue's table, which the room offers index.
    const std::array<std::pair<Row, SceneObject * M::*>, choices::aluminium::modelCount> models{{
        {row<&M::oncasement1Clicked>(m, "Casement 1"), &M::casementType},
        {row<&M::oncasement2Clicked>(m, "Casement 2"), &M::casementType},
        {row<&M::oncasement3Clicked>(m, "Casement 3"), &M::casementType},
        {row<&M::oncasement4Clicked>(m, "Casement 4"), &M::casementType},
        {row<&M::oncasement5Clicked>(m, "Casement 5"), &M::casementType},
        {row<&M::ontiltturn1Clicked>(m, "Tilt 1"), &M::tiltTurnType},
        {row<&M::ontiltturn2Clicked>(m, "Tilt 2"), &M::tiltTurnType},
        {row<&M::ontiltturn3Clicked>(m, "Tilt 3"), &M::tiltTurnType},
        {row<&M::onsliding1Clicked>(m, "Sliding 1"), &M::slidingType},
        {row<&M::onsliding2Clicked>(m, "Sliding 2"), &M::slidingType},
        {row<&M::onsliding3Clicked>(m, "Sliding 3"), &M::slidingType},
        {row<&M::onsliding4Clicked>(m, "Sliding 4"), &M::slidingType},
    }};
    for (const auto& [r, panel] : models) {
        auto& button = ui::button(*(m.*panel), r.name, r.handler, Place::sized(196, 84), r.caption);
        button.object().template getComponent<platform::Image>()->color = theme::pale;
        if (auto* t = button.object().findChild("Text"))
            t->template getComponent<platform::TextLabel>()->fontSize = 28;
        if constexpr (requires { m.WindowTypeSelections; })
            m.WindowTypeSelections.push_back(&button.object());
    }
}

template <class M> CustomizeSelectTexture_AL& textureStep(SceneObject& panels, M& m) {
    return aluminiumFinishStep(panels, m.texturePanel).finishes;
}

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
        g.setActive(false);
        m._HandleColorTypes.push_back(&g);
    }
}

template <class M> void glassAndMeshSteps(SceneObject& panels, M& m) {
    auto shared = steps::scene::aluminiumOptionPanels(panels, m, "This window has no mesh option.");
    m.FrostedGlass = shared.frosted;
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
    m._casementHandles.offsetHandle.handles = cat.handles("Casement");
    m._slidingHandles.sliderWindowFlushHandle.handles = cat.handles("Sliding");
    m._tiltTurnHandles.straightHandle.handles = cat.handles("Tilt & Turn");
    m._glasses = {cat.singleGlass, cat.doubleGlass, cat.tripleGlass, cat.frostedGlassMat,
                  cat.normalGlassMat};
    m._normalMeshes = cat.normalMeshes;
    m._pullDownMeshes = cat.pullDownMeshes;
    m._pleatedMeshes = cat.pleatedMeshes;
    m._colors = cat._colors;

    fin._textures = cat.Textures;
    fin._casement = cat.frames("Casement");
    fin._tiltTurn = cat.frames("Tilt & Turn");
    fin._slider = cat.frames("Sliding");
}

} // namespace talvero::choices::aluminium::panels
