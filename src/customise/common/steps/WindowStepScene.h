#pragma once

#include "customise/common/steps/StepSceneParts.h"

#include <array>
#include <span>

// The window step of a window customiser's screen: the family buttons below and, above them,
// one panel of model buttons a family.
namespace talvero::steps::scene {

// Where the window step's parts stand. The defaults fill the room customisers' panel area; a
// compact step fits a lower one.
struct WindowStepLayout {
    float familiesHeight = 260; // the family panel at the bottom
    float familiesTop = 80;     // above the buttons: the panel's title
    float familyHeight = 160;
    float familyIcon = 70;
    float modelsHeight = kPanelArea - 270; // the model panel at the top
    float modelsTop = 90;
    float modelHeight = 84;
    float typeTextY = -16;
    float typeTextHeight = 60;
};
inline constexpr WindowStepLayout kCompactWindowStep{.familiesHeight = 240,
                                                     .familiesTop = 70,
                                                     .familyHeight = 150,
                                                     .familyIcon = 64,
                                                     .modelsHeight = 250,
                                                     .modelsTop = 80,
                                                     .modelHeight = 74,
                                                     .typeTextY = -12,
                                                     .typeTextHeight = 56};

// A family's panel of model buttons, named as the field that holds it.
template <class M> struct FamilyPanel {
    const char* name;
    SceneObject* M::*field;
};
// A model button and the family panel (by index) it stands in.
template <class M> struct ModelButton {
    ui::Action<M> row;
    int family;
};

// The family buttons go into `windowSelections` in the order given, the model buttons into
// `WindowTypeSelections` where the customiser has it.
template <class M>
void windowStep(SceneObject& panels, M& m, std::span<const FamilyButton<M>> families,
                std::span<const FamilyPanel<M>> familyPanels,
                std::span<const ModelButton<M>> models, const WindowStepLayout& at = {}) {
    m.windowSelectionPanel = &titled(panels, "windowSelectionPanel", "Choose a window family",
                                     Place::bottom(at.familiesHeight));
    SceneObject& row =
        ui::area(*m.windowSelectionPanel, "Families", Place::fill(10, 10, 10, at.familiesTop));
    ui::horizontal(row, 10, {}, Align::Centre);
    for (const FamilyButton<M>& f : families)
        m.windowSelections.push_back(&familyButton(row, m, f, 200, at.familyHeight, at.familyIcon));

    m.windowTypeSelPanel =
        &titled(panels, "windowTypeSelPanel", "Choose a model", Place::top(at.modelsHeight));
    m.windowTypeText = &ui::label(
        *m.windowTypeSelPanel, "windowTypeText", "",
        Place::at(Align::TopRight, -30, at.typeTextY, 300, at.typeTextHeight), 34, Align::Right);
    m.windowTypeText->color = theme::accent;
    for (const FamilyPanel<M>& f : familyPanels) {
        SceneObject& p =
            ui::area(*m.windowTypeSelPanel, f.name, Place::fill(20, 20, 20, at.modelsTop));
        ui::grid(p, {196, at.modelHeight}, {8, 8}, 5);
        m.*f.field = &p;
    }
    for (const ModelButton<M>& b : models) {
        auto& button = ui::button(*(m.*familyPanels[size_t(b.family)].field), m, b.row,
                                  Place::sized(196, at.modelHeight));
        button.object().template getComponent<platform::Image>()->color = theme::pale;
        if (auto* t = button.object().findChild("Text"))
            t->template getComponent<platform::TextLabel>()->fontSize = 28;
        if constexpr (requires { m.WindowTypeSelections; })
            m.WindowTypeSelections.push_back(&button.object());
    }
}

// The buttons of the families every window customiser has: casement, tilt & turn, sliding.
template <class M> std::array<FamilyButton<M>, 3> windowFamilies() {
    return {{
        {ui::action<&M::onCasementWindowClicked>(""), "Casement", "Casement",
         &M::CasementImageBgStyle, &M::CasementImageColor, &M::CasementTextColor},
        {ui::action<&M::onTiltTurnClicked>(""), "TiltTurn", "Tilt & Turn", &M::TiltTurnImageBgStyle,
         &M::TiltTurnImageColor, &M::TiltTurnTextColor},
        {ui::action<&M::onSlidingWindowClicked>(""), "sliding", "Sliding", &M::slidingImageBgStyle,
         &M::slidingImageColor, &M::slidingTextColor},
    }};
}

// Their panels of model buttons, by family.
template <class M> std::array<FamilyPanel<M>, 3> windowFamilyPanels() {
    return {{{"casementType", &M::casementType},
             {"tiltTurnType", &M::tiltTurnType},
             {"slidingType", &M::slidingType}}};
}

// The uPVC window families' buttons in the given order of families (casement 0, tilt & turn 1,
// sliding 2, combination 3, villa 4).
template <class M> std::array<FamilyButton<M>, 5> upvcWindowFamilies(std::array<int, 5> order) {
    const auto common = windowFamilies<M>();
    const std::array<FamilyButton<M>, 5> byFamily{{
        common[0],
        common[1],
        common[2],
        {ui::action<&M::onCombinationClicked>(""), "Comb", "Combination", &M::CombImageBgStyle,
         &M::CombImageColor, &M::CombTextColor},
        {ui::action<&M::onVillaClicked>(""), "Villa", "Villa", &M::VillaImageBgStyle,
         &M::VillaImageColor, &M::VillaTextColor},
    }};
    std::array<FamilyButton<M>, 5> ordered = byFamily;
    for (size_t i = 0; i < order.size(); ++i)
        ordered[i] = byFamily[size_t(order[i])];
    return ordered;
}

// The panels of the five uPVC window families, by family.
template <class M> std::array<FamilyPanel<M>, 5> upvcWindowFamilyPanels() {
    const auto common = windowFamilyPanels<M>();
    return {{common[0],
             common[1],
             common[2],
             {"combinationType", &M::combinationType},
             {"villaType", &M::villaType}}};
}

// The twenty uPVC window model buttons, in the order of the catalogue.
template <class M> std::array<ModelButton<M>, 20> upvcWindowModels() {
    return {{
        {ui::action<&M::oncasement1Clicked>("Casement 1"), 0},
        {ui::action<&M::oncasement2Clicked>("Casement 2"), 0},
        {ui::action<&M::oncasement3Clicked>("Casement 3"), 0},
        {ui::action<&M::oncasement4Clicked>("Casement 4"), 0},
        {ui::action<&M::oncasement5Clicked>("Casement 5"), 0},
        {ui::action<&M::oncasement6Clicked>("Casement 6"), 0},
        {ui::action<&M::ontiltturn1Clicked>("Tilt & Turn 1"), 1},
        {ui::action<&M::ontiltturn2Clicked>("Tilt & Turn 2"), 1},
        {ui::action<&M::onsliding1Clicked>("Sliding 1"), 2},
        {ui::action<&M::onsliding2Clicked>("Sliding 2"), 2},
        {ui::action<&M::onsliding3Clicked>("Sliding 3"), 2},
        {ui::action<&M::onsliding4Clicked>("Sliding 4"), 2},
        {ui::action<&M::oncomb1Clicked>("Combination 1"), 3},
        {ui::action<&M::oncomb2Clicked>("Combination 2"), 3},
        {ui::action<&M::oncomb3Clicked>("Combination 3"), 3},
        {ui::action<&M::oncomb4Clicked>("Combination 4"), 3},
        {ui::action<&M::onVilla1Clicked>("Villa 1"), 4},
        {ui::action<&M::onVilla2Clicked>("Villa 2"), 4},
        {ui::action<&M::onVilla3Clicked>("Villa 3"), 4},
        {ui::action<&M::onVilla4Clicked>("Villa 4"), 4},
    }};
}

} // namespace talvero::steps::scene
