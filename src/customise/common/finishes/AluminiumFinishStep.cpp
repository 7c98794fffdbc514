/*
 * Builds the panel where an aluminium finish is picked: a titled panel, a grid area carrying the
 * finish component, and five cells with a frame, a coloured button and a caption. A table pairs
 * each handler with its look, and one loop turns the rows into cells while filling the component's
 * frame list.
 */
#include "customise/common/finishes/AluminiumFinishStep.h"

#include "customise/common/finishes/CustomizeSelectTexture_AL.h"
#include "customise/common/steps/StepSceneParts.h"

#include <fmt/format.h>

#include <array>

namespace talvero {

namespace {

namespace ui = platform::ui;
using platform::Align;
using platform::Color;
using platform::SceneObject;
using platform::ui::Place;
using F = CustomizeSelectTexture_AL;

// `colour` tints the swatch button only; what a press does is up to the handler in `row`.
struct FinishButton {
    ui::Action<F> row;
    const char* caption;
    Color colour;
};

} // namespace

// Overwrites the caller's `texturePanel` pointer with the new panel before filling it.
AluminiumFinishStep aluminiumFinishStep(SceneObject& panels, SceneObject*& texturePanel) {
    texturePanel = &steps::scene::titled(panels, "texturePanel", "Choose a finish", Place::fill());
    SceneObject& o =
        ui::area(*texturePanel, "CustomizeSelectTexture_AL", Place::fill(20, 20, 20, 90));
    auto& fin = o.addComponent<F>();
    ui::grid(o, {180, 260}, {12, 8}, 5);
    // Swatches 0 to 4, in the order of the panel's materials.
    const std::array<FinishButton, 5> buttons{{
        {ui::action<&F::OnLightOakClicked>(""), "Light Oak", Color::rgba8(196, 150, 98)},
        {ui::action<&F::OnWalnutClicked>(""), "Walnut", Color::rgba8(110, 76, 50)},
        {ui::action<&F::OnWhitePristineClicked>(""), "White Pristine", Color::rgba8(246, 246, 244)},
        {ui::action<&F::OnChampagneGoldClicked>(""), "Champagne Gold", Color::rgba8(214, 190, 140)},
        {ui::action<&F::OnDiamondGreyClicked>(""), "Diamond Grey", Color::rgba8(96, 100, 106)},
    }};
    SceneObject* whitePristine = nullptr;
    for (size_t i = 0; i < buttons.size(); ++i) {
        SceneObject& cell = ui::area(o, fmt::format("TextureFrame {}", i), Place::sized(180, 260));
        // Pushed once per cell, so frame i belongs to button i; reordering the table reorders the
        // frames too.
        fin._textureFrameImg.push_back(
            &ui::image(cell, "Frame", Color::white(), Place::at(Align::Top, 0, 0, 136, 136)));
        auto& b = ui::button(cell, fin, buttons[i].row, Place::at(Align::Top, 0, -8, 120, 120));
        b.object().getComponent<platform::Image>()->color = buttons[i].colour;
        ui::label(cell, "Text", buttons[i].caption, Place::at(Align::Bottom, 0, 0, 180, 110), 26)
            .color = theme::muted;
        // 2 is White Pristine's position in the table above, so moving that row means changing
        // this number as well.
        if (i == 2)
            whitePristine = &cell;
    }
    return {fin, whitePristine};
}

} // namespace talvero
