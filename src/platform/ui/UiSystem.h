#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

class Engine;
class Control;
class ScrollView;
class InputField;
class Dropdown;

// One drawable UI graphic, in the order the renderer draws them (back to front).
struct UiDrawItem {
    Graphic* graphic = nullptr;
    ScreenRect rect; // screen pixels
    ScreenRect clip; // screen pixels; the whole screen when not clipped
    Color color;     // effective colour (tint and group alpha applied)
    int canvasOrder = 0;
};

namespace ui {

// How far (screen pixels at the reference size, scaled with the canvas) a pointer may move
// between press and release and still click; beyond it the press becomes a drag.
constexpr float kDragThreshold = 10.f;

// Adds the pointer router to the engine's UiEvents phase.
void install(Engine& engine);

// Everything visible, back to front.
std::vector<UiDrawItem> drawList(const Engine& engine);
// The top-most raycast-target graphic under a screen point, or null.
Graphic* raycast(const Engine& engine, Vec2 screenPoint);
// True when a press at the point (or at any current pointer) would land on the UI.
bool isPointerOverControl(const Engine& engine, Vec2 screenPoint);
bool isPointerOverControl(const Engine& engine);
// Drag threshold in screen pixels for this screen.
float dragThresholdPixels(const Engine& engine);

// The selected (focused) control, if any.
Control* selected(const Engine& engine);
void setSelected(Engine& engine, Control* s);

// Whether a finger could tap an object now, and where: used by scripts and test helpers.
enum class TapProblem { None, Hidden, NotInteractable, Covered, NoRectangle };
struct TapCheck {
    TapProblem problem = TapProblem::None;
    Vec2 point;                       // screen centre of the object's rectangle (clipped)
    SceneObject* coveredBy = nullptr; // what would take the press instead
};
TapCheck checkTap(const Engine& engine, const SceneObject& object);
const char* describe(TapProblem p);

} // namespace ui

// Per-engine pointer state (services().get<UiSystem>()).
class UiSystem {
public:
    explicit UiSystem(Engine& engine) : engine_(engine) {}
    void update();

    Handle<Control> selected;
    Handle<PointerEvents> selectedEvents;
    std::vector<Handle<Dropdown>> openDropdowns;

private:
    struct Pointer {
        Vec2 pressPosition;
        Vec2 lastPosition;
        Handle<SceneObject> pressObject; // hit object's owner chain start
        Handle<Control> pressControl;
        Handle<PointerEvents> pressEvents;
        Handle<ScrollView> scroll;
        bool dragging = false;
        bool down = false;
    };
    void press(int id, Vec2 pos);
    void move(int id, Vec2 pos);
    void release(int id, Vec2 pos, bool cancelled);
    void hover(Vec2 pos);
    void keys();
    void wheel();
    static void refreshTints(const SceneObject& o, bool groupsInteractable);

    Engine& engine_;
    std::map<int, Pointer> pointers_;
    Handle<PointerEvents> hovered_;
};

} // namespace platform
