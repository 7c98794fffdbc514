#pragma once

#include "customise/common/room/RoomSet.h"
#include "customise/room_window/RoomStepController.h"
#include "platform/ui/Bind.h"
#include "shell/Theme.h"

#include <functional>
#include <string>
#include <vector>

// The parts of a room window customiser's scene that both customisers share: the header with
// its progress, the view controls, the back and forward bar, the final card, the journey panel
// with its edit bars and wall-colour panel, the warnings and the save controls. A customiser's
// builder adds its own step panels and its 3D models:
//     auto& m = engine.createObject("stepsManager_AL").addComponent<stepsManager_AL>();
//     room_scene::build(engine, m, {}, [&](SceneObject& panels) { ...options... },
//                       [&] { ...models... });
namespace talvero::room_scene {

namespace ui = platform::ui;
using platform::SceneObject;
using platform::ui::Place;

inline constexpr float kBottomBar = 200;
inline constexpr float kPanelArea = 540;

// The trims and grills-or-bars steps, which only some customisers have: their handlers and
// whether the record carries them. A missing handler leaves its control made but out of sight.
struct RoomSceneParts {
    std::function<void()> trimsBack, trimsForward, barsBack, barsForward;
    std::function<void()> trimsEdit, barsEdit, trimsUpdate, barsUpdate;
    bool trimsAndBarsSaved = false;
};

// A panel with a title line.
SceneObject& titled(SceneObject& parent, const char* name, const char* title, const Place& place);

// An option button of a step, named after its handler; white until its handler tints it.
template <class C, class D>
requires std::derived_from<D, C> SceneObject& option(SceneObject& parent, D& m, const char* name,
                                                     void (C::*h)(), const char* caption,
                                                     platform::Vec2 size) {
    SceneObject& o =
        ui::button(parent, m, ui::Action<C>{name, h, ""}, Place::sized(size.x, size.y)).object();
    o.getComponent<platform::Image>()->color = platform::Color::white();
    ui::label(o, "Text", caption, Place::fill(8, 8, 8, 8), 30).color = theme::ink;
    return o;
}

// A button of a table: named after its handler, which it calls on the controller.
struct Row {
    std::string name;
    std::function<void()> handler;
    const char* caption;
};
template <auto Handler, class D> Row row(D& m, const char* caption = "") {
    return {ui::nameOf<Handler>(), [&m] { (m.*Handler)(); }, caption};
}

// The family buttons of the window step, in the order of `windowSelections`.
struct FamilyButton {
    Row row;
    const char* prefix; // of the button's three parts' names
    const char* caption;
    platform::Image** bg;
    platform::Image** icon;
    platform::TextLabel** text;
};
void familyButtons(RoomStepController& m, const std::vector<FamilyButton>& buttons);

// The model panels (one per family, hidden until its family is pressed) with their model
// buttons, in the order of `WindowTypeSelections`.
struct ModelPanel {
    const char* name;
    SceneObject** field;
};
struct ModelButton {
    Row row;
    int panel;
};
void modelButtons(RoomStepController& m, const std::vector<ModelPanel>& panels,
                  const std::vector<ModelButton>& buttons);

// The rooms' cameras, painted walls and wall colours handed to the customiser; a scene of the
// balcony alone has its two views stand in for every room's.
void useRooms(RoomStepController& m, const room::RoomSet& rooms);

// The whole scene around the customiser's own step panels (`stepPanels` gets the area they go
// in, the wall-colour panel already made) and its 3D part (`models`, run last).
void build(platform::Engine& engine, RoomStepController& m, const RoomSceneParts& parts,
           const std::function<void(SceneObject& panels)>& stepPanels,
           const std::function<void()>& models);

} // namespace talvero::room_scene
