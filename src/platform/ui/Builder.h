#pragma once

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PictureView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"

#include <functional>
#include <string>
#include <vector>

// A few lines per control for scene builders. Every function makes a named object with a
// RectArea under a parent; sizes and positions are in the 1080x1920 reference layout.
// Objects are named after the controller field that holds them, or after the handler they
// call; a handler with an argument names its control "handler argument".
namespace platform::ui {

// Where an object sits in its parent. A default Place lets each builder use its own default
// (a centred control of a usual size); children of layout groups only need a size.
struct Place {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{};
    Vec2 size{};
    bool set = false;

    // Stretch over the parent with insets.
    static Place fill(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Fixed size at an anchor point of the parent (pivot there too), moved by (x, y).
    static Place at(Align anchor, float x, float y, float w, float h);
    static Place centre(float w, float h, float x = 0, float y = 0) {
        return at(Align::Centre, x, y, w, h);
    }
    // Full-width strips at the top or bottom of the parent.
    static Place top(float height, float y = 0, float inset = 0);
    static Place bottom(float height, float y = 0, float inset = 0);
    // Only a size: for children of layout groups.
    static Place sized(float w, float h) { return centre(w, h); }

    Place orElse(const Place& fallback) const { return set ? *this : fallback; }
    void applyTo(RectArea& r) const;
};

// "handler argument", the name of a control bound to a handler with an argument.
std::string argumentName(const std::string& handler, const std::string& argument);
// "template index", the name of a template's clone.
std::string rowName(const std::string& templateName, int index);

// A root canvas covering the screen.
SceneObject& canvas(Engine& engine, std::string name = "Canvas", int sortOrder = 0);
// An empty rectangle (a container; fills its parent unless placed).
SceneObject& area(SceneObject& parent, std::string name, const Place& place = {});
// A rectangle with a plain background colour that catches presses (so what is behind it is
// covered); fills its parent unless placed.
SceneObject& panel(SceneObject& parent, std::string name, Color background = Color::white(),
                   const Place& place = {});
TextLabel& label(SceneObject& parent, std::string name, std::string text, const Place& place = {},
                 float fontSize = 40, Align alignment = Align::Centre);
Image& image(SceneObject& parent, std::string name, Color colour, const Place& place = {});
Image& image(SceneObject& parent, std::string name, const Sprite& sprite, const Place& place = {});
PictureView& picture(SceneObject& parent, std::string name, const Place& place = {},
                     PictureView::Fit fit = PictureView::Fit::FitInside);

// A button with a background image (its target graphic) and, when caption is given, a child
// label "Text". The handler is added to onClick.
Button& button(SceneObject& parent, std::string name, std::function<void()> handler,
               const Place& place = {}, const std::string& caption = {});
// A button named "handler argument".
Button& button(SceneObject& parent, const std::string& handler, const std::string& argument,
               std::function<void()> fn, const Place& place = {}, const std::string& caption = {});

// An input field with children "Text" and "Placeholder".
InputField& input(SceneObject& parent, std::string name, const std::string& placeholder = {},
                  InputField::ContentType type = InputField::ContentType::Standard,
                  const Place& place = {});
// A dropdown with a caption label "Label"; searchable adds a search field "Search" that
// shows inside the open list.
Dropdown& dropdown(SceneObject& parent, std::string name, const std::vector<std::string>& options,
                   const Place& place = {}, bool searchable = false);
// A slider with children "Fill Area/Fill" and "Handle".
Slider& slider(SceneObject& parent, std::string name, float min, float max, float value,
               const Place& place = {});
// A toggle with a background (target graphic), a "Checkmark" image and an optional label.
Toggle& toggle(SceneObject& parent, std::string name, bool isOn, const std::string& caption = {},
               const Place& place = {});
// A scroll view with a "Viewport" child and a "Content" child under it. The content is
// vertical (or horizontal) layout that grows with its rows.
ScrollView& scrollView(SceneObject& parent, std::string name, const Place& place = {},
                       bool vertical = true);

VerticalLayout& vertical(SceneObject& object, float spacing = 0, Padding padding = {},
                         Align childAlignment = Align::Top);
HorizontalLayout& horizontal(SceneObject& object, float spacing = 0, Padding padding = {},
                             Align childAlignment = Align::Left);
GridLayout& grid(SceneObject& object, Vec2 cellSize, Vec2 spacing = {}, int columns = 0);
CanvasGroup& group(SceneObject& object, float alpha = 1, bool interactable = true,
                   bool blocksInput = true);

// An inactive template for list rows; fill it with controls, then cloneRow for each row.
SceneObject& listTemplate(SceneObject& parent, std::string name, const Place& place = {});
// An active clone of the template named "template index", under parent (default: the
// template's own parent), after the existing children.
SceneObject& cloneRow(SceneObject& templateObject, int index, SceneObject* parent = nullptr);
// Destroys the clones of a template under parent (default: the template's parent).
void clearRows(SceneObject& templateObject, SceneObject* parent = nullptr);

} // namespace platform::ui
