/*
 * Builds ready-wired UI controls as scene objects under a given parent. Most builders go through
 * make, which creates the object with its RectArea and lays it out by the caller's Place or the
 * control's own fallback; the builder then adds graphics, behaviour and child parts and points the
 * behaviour at them. The layout and group helpers instead add a component to an existing object.
 * Lists work by naming: cloneRow copies an inactive template and numbers the copy, and clearRows
 * later finds the copies by that name.
 */
#include "platform/ui/Builder.h"

#include "platform/core/Log.h"

namespace platform::ui {

namespace {

const Color kButtonColour = Color::rgba8(255, 255, 255);
const Color kTextColour = Color::rgba8(40, 40, 40);
const Color kFieldColour = Color::rgba8(245, 245, 245);
const Color kPlaceholderColour = Color::rgba8(108, 108, 108); // 4.5:1 on the field
const Color kAccent = Color::rgba8(0, 102, 178);

// The RectArea is added and placed before the caller adds anything else, so components added later
// find it there.
SceneObject& make(SceneObject& parent, std::string name, const Place& place,
                  const Place& fallback) {
    SceneObject& o = parent.engine().createObject(std::move(name), &parent);
    auto& r = o.addComponent<RectArea>();
    place.orElse(fallback).applyTo(r);
    return o;
}

// The inset applies at the left and right only; the label keeps the parent's full height.
TextLabel& childLabel(SceneObject& parent, const std::string& name, const std::string& text,
                      float fontSize, Align alignment, Color colour, float inset = 0) {
    SceneObject& o = make(parent, name, Place::fill(inset, 0, inset, 0), {});
    auto& l = o.addComponent<TextLabel>(text);
    l.fontSize = fontSize;
    l.alignment = alignment;
    l.color = colour;
    return l;
}

} // namespace

// With the anchors at opposite corners, size is relative to the parent, so margins make it
// negative. A left margin of 100 alone gives size.x -100 and position.x 50: the rectangle is
// narrower by 100 and its centre moves by half of that.
Place Place::fill(float left, float bottom, float right, float top) {
    Place p;
    p.anchorMin = {0, 0};
    p.anchorMax = {1, 1};
    p.size = {-(left + right), -(bottom + top)};
    p.position = {(left - right) * 0.5f, (bottom - top) * 0.5f};
    p.set = true;
    return p;
}

// Both anchors and the pivot share one point, so w and h are the actual size and x, y the offset
// from that point of the parent to the same point of the rectangle.
Place Place::at(Align anchor, float x, float y, float w, float h) {
    Place p;
    p.anchorMin = p.anchorMax = p.pivot = alignPoint(anchor);
    p.position = {x, y};
    p.size = {w, h};
    p.set = true;
    return p;
}

// Stretches across the parent's width but has a fixed height. y counts downwards from the top
// edge, hence the sign change: height 110, y 10 and inset 20 give size {-40, 110} and position {0,
// -10}.
Place Place::top(float height, float y, float inset) {
    Place p;
    p.anchorMin = {0, 1};
    p.anchorMax = {1, 1};
    p.pivot = {0.5f, 1};
    p.size = {-2 * inset, height};
    p.position = {0, -y};
    p.set = true;
    return p;
}

// The mirror of top: y counts upwards from the bottom edge, so it keeps its sign.
Place Place::bottom(float height, float y, float inset) {
    Place p;
    p.anchorMin = {0, 0};
    p.anchorMax = {1, 0};
    p.pivot = {0.5f, 0};
    p.size = {-2 * inset, height};
    p.position = {0, y};
    p.set = true;
    return p;
}

// Overwrites all five layout values, so adjustments to the RectArea must come after it.
void Place::applyTo(RectArea& r) const {
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.pivot = pivot;
    r.anchoredPosition = position;
    r.sizeOffset = size;
}

std::string argumentName(const std::string& handler, const std::string& argument) {
    return handler + " " + argument;
}

// clearRows recognises rows by this exact form, a space and then decimal digits; change the two
// together.
std::string rowName(const std::string& templateName, int index) {
    return templateName + " " + std::to_string(index);
}

// Created without a parent, unlike the other objects built here.
SceneObject& canvas(Engine& engine, std::string name, int sortOrder) {
    SceneObject& o = engine.createObject(std::move(name));
    o.addComponent<RectArea>();
    o.addComponent<Canvas>().sortOrder = sortOrder;
    return o;
}

SceneObject& area(SceneObject& parent, std::string name, const Place& place) {
    return make(parent, std::move(name), place, Place::fill());
}

SceneObject& panel(SceneObject& parent, std::string name, Color background, const Place& place) {
    SceneObject& o = make(parent, std::move(name), place, Place::fill());
    o.addComponent<Image>(background);
    return o;
}

TextLabel& label(SceneObject& parent, std::string name, std::string text, const Place& place,
                 float fontSize, Align alignment) {
    // The fallback height follows the font: size 50 gives a box 80 high.
    SceneObject& o = make(parent, std::move(name), place, Place::centre(800, fontSize * 1.6f));
    auto& l = o.addComponent<TextLabel>(std::move(text));
    l.fontSize = fontSize;
    l.alignment = alignment;
    l.color = kTextColour;
    return l;
}

Image& image(SceneObject& parent, std::string name, Color colour, const Place& place) {
    SceneObject& o = make(parent, std::move(name), place, Place::centre(200, 200));
    return o.addComponent<Image>(colour);
}

Image& image(SceneObject& parent, std::string name, const Sprite& sprite, const Place& place) {
    Image& i = image(parent, std::move(name), Color::white(), place);
    i.sprite = sprite;
    return i;
}

PictureView& picture(SceneObject& parent, std::string name, const Place& place,
                     PictureView::Fit fit) {
    SceneObject& o = make(parent, std::move(name), place, Place::centre(600, 600));
    auto& p = o.addComponent<PictureView>();
    p.fit = fit;
    return p;
}

// The background Image doubles as the button's target graphic. An empty caption creates no "Text"
// child at all.
Button& button(SceneObject& parent, std::string name, std::function<void()> handler,
               const Place& place, const std::string& caption) {
    SceneObject& o = make(parent, std::move(name), place, Place::centre(600, 120));
    auto& bg = o.addComponent<Image>(kButtonColour);
    auto& b = o.addComponent<Button>();
    b.targetGraphic = &bg;
    b.onClick.add(std::move(handler));
    if (!caption.empty())
        childLabel(o, "Text", caption, 44, Align::Centre, kTextColour);
    return b;
}

Button& button(SceneObject& parent, const std::string& handler, const std::string& argument,
               std::function<void()> fn, const Place& place, const std::string& caption) {
    return button(parent, argumentName(handler, argument), std::move(fn), place, caption);
}

InputField& input(SceneObject& parent, std::string name, const std::string& placeholder,
                  InputField::ContentType type, const Place& place) {
    SceneObject& o = make(parent, std::move(name), place, Place::centre(800, 120));
    auto& bg = o.addComponent<Image>(kFieldColour);
    auto& f = o.addComponent<InputField>();
    f.targetGraphic = &bg;
    f.contentType = type;
    f.textLabel = &childLabel(o, "Text", "", 42, Align::Left, kTextColour, 24);
    f.placeholder =
        &childLabel(o, "Placeholder", placeholder, 42, Align::Left, kPlaceholderColour, 24);
    // Comes after both labels are assigned, so the field is complete when its text is set.
    f.setTextWithoutNotify("");
    return f;
}

Dropdown& dropdown(SceneObject& parent, std::string name, const std::vector<std::string>& options,
                   const Place& place, bool searchable) {
    SceneObject& o = make(parent, std::move(name), place, Place::centre(800, 120));
    auto& bg = o.addComponent<Image>(kFieldColour);
    auto& d = o.addComponent<Dropdown>();
    d.targetGraphic = &bg;
    d.captionText = &childLabel(o, "Label", "", 42, Align::Left, kTextColour, 24);
    if (searchable) {
        InputField& s =
            input(o, "Search", "Search", InputField::ContentType::Standard, Place::top(110));
        // The search field starts hidden; the dropdown gets a pointer to it for later use.
        s.object().setActive(false);
        d.searchField = &s;
    }
    // Options go in before the selection, so that index 0 refers to the first of them.
    d.addOptions(options);
    d.setValueWithoutNotify(0);
    return d;
}

Slider& slider(SceneObject& parent, std::string name, float min, float max, float value,
               const Place& place) {
    SceneObject& o = make(parent, std::move(name), place, Place::centre(800, 60));
    o.addComponent<Image>(Color::rgba8(210, 210, 210));
    auto& s = o.addComponent<Slider>();
    SceneObject& fillArea = area(o, "Fill Area");
    SceneObject& fill = panel(fillArea, "Fill", kAccent);
    // The fill and the handle let the pointer through, which leaves the track's Image on the
    // slider's own object to catch it.
    fill.getComponent<Image>()->catchesPointer = false;
    s.fillRect = fill.getComponent<RectArea>();
    s.fillRect->stretch();
    Image& handle = image(o, "Handle", Color::white(), Place::centre(70, 70));
    handle.catchesPointer = false;
    s.handleRect = handle.rectArea();
    s.targetGraphic = &handle;
    // The range comes first, so that setValue already works with min and max.
    s.setRange(min, max);
    s.setValue(value, false);
    return s;
}

Toggle& toggle(SceneObject& parent, std::string name, bool isOn, const std::string& caption,
               const Place& place) {
    SceneObject& o = make(parent, std::move(name), place, Place::centre(600, 100));
    // Invisible, but it covers the whole control, so the pointer is also caught over the caption;
    // the box and the checkmark let it through.
    auto& bg = o.addComponent<Image>(Color::clear());
    auto& t = o.addComponent<Toggle>();
    Image& box = image(o, "Background", kFieldColour, Place::at(Align::Left, 0, 0, 80, 80));
    box.catchesPointer = false;
    // A margin of 12 on each side leaves a 56 by 56 mark in the 80 by 80 box.
    Image& check = image(box.object(), "Checkmark", kAccent, Place::fill(12, 12, 12, 12));
    check.catchesPointer = false;
    t.targetGraphic = &box;
    t.checkmark = &check;
    (void)bg;
    // The box ends at 80 and the caption starts at 100, which leaves a gap of 20. The same inset
    // applies on the right.
    if (!caption.empty())
        childLabel(o, "Label", caption, 40, Align::Left, kTextColour, 100);
    t.setIsOn(isOn, false);
    // Set directly as well, so the mark's first state matches isOn whatever setIsOn does with it.
    check.setEnabled(isOn);
    return t;
}

// Nests the content in a viewport and scrolls along one axis only. Content is created directly
// rather than through area, because its anchors depend on that axis.
ScrollView& scrollView(SceneObject& parent, std::string name, const Place& place, bool isVertical) {
    SceneObject& o = make(parent, std::move(name), place, Place::fill());
    o.addComponent<Image>(Color::clear());
    auto& sv = o.addComponent<ScrollView>();
    sv.vertical = isVertical;
    sv.horizontal = !isVertical;
    SceneObject& viewport = area(o, "Viewport");
    SceneObject& content = viewport.engine().createObject("Content", &viewport);
    auto& cr = content.addComponent<RectArea>();
    if (isVertical) {
        // Pinned to the top edge with the pivot there too, so the content grows downwards. Zero
        // size offset means exactly the viewport's width and no height yet; fitContent leaves the
        // height to the layout.
        cr.anchorMin = {0, 1};
        cr.anchorMax = {1, 1};
        cr.pivot = {0.5f, 1};
        cr.sizeOffset = {0, 0};
        auto& l = vertical(content);
        l.controlChildWidth = true;
        l.fitContent = true;
    } else {
        // The same idea turned sideways: full height, pinned at the left and growing to the right.
        cr.anchorMin = {0, 0};
        cr.anchorMax = {0, 1};
        cr.pivot = {0, 0.5f};
        cr.sizeOffset = {0, 0};
        auto& l = horizontal(content);
        l.controlChildHeight = true;
        l.fitContent = true;
    }
    sv.viewport = viewport.getComponent<RectArea>();
    sv.content = &cr;
    // Over the content: a person sees at once that the list goes on.
    Image& bar = image(o, "Scrollbar", Color::rgba8(120, 120, 120, 170));
    bar.catchesPointer = false;
    sv.scrollBar = &bar;
    // Called last, when the viewport, content and bar are all assigned.
    sv.placeScrollBar();
    return sv;
}

// Adds the layout to the object passed in and creates no child; the returned reference allows
// further settings, as scrollView does.
VerticalLayout& vertical(SceneObject& object, float spacing, Padding padding,
                         Align childAlignment) {
    auto& l = object.addComponent<VerticalLayout>();
    l.spacing = spacing;
    l.padding = padding;
    l.childAlignment = childAlignment;
    return l;
}

HorizontalLayout& horizontal(SceneObject& object, float spacing, Padding padding,
                             Align childAlignment) {
    auto& l = object.addComponent<HorizontalLayout>();
    l.spacing = spacing;
    l.padding = padding;
    l.childAlignment = childAlignment;
    return l;
}

GridLayout& grid(SceneObject& object, Vec2 cellSize, Vec2 spacing, int columns) {
    auto& g = object.addComponent<GridLayout>();
    g.cellSize = cellSize;
    g.cellSpacing = spacing;
    g.columns = columns;
    return g;
}

CanvasGroup& group(SceneObject& object, float alpha, bool interactable, bool blocksInput) {
    auto& g = object.addComponent<CanvasGroup>();
    g.alpha = alpha;
    g.interactable = interactable;
    g.blocksInput = blocksInput;
    return g;
}

SceneObject& listTemplate(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& o = make(parent, std::move(name), place, Place::centre(1000, 150));
    // Inactive, so the template itself does not show up as a row; cloneRow activates each copy.
    o.setActive(false);
    return o;
}

// Without a parent argument the row goes beside the template. Give clearRows the same parent, or
// it will search elsewhere. Index 3 of "Row" is named "Row 3".
SceneObject& cloneRow(SceneObject& templateObject, int index, SceneObject* parent) {
    SceneObject* under = parent ? parent : templateObject.parent();
    SceneObject& row = templateObject.engine().clone(templateObject, under);
    row.setName(rowName(templateObject.name(), index));
    row.setActive(true);
    return row;
}

// Destroys the direct children named after the template plus a number. For "Row", "Row 12" goes,
// while "Row Header" and "Row -1" stay. The prefix comes from the template's current name, so
// renaming it after cloning leaves the old rows unmatched.
void clearRows(SceneObject& templateObject, SceneObject* parent) {
    SceneObject* under = parent ? parent : templateObject.parent();
    if (!under)
        return;
    std::string prefix = templateObject.name() + " ";
    for (auto* c : under->children()) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (c == &templateObject || c->name().rfind(prefix, 0) != 0)
            continue;
        auto rest = c->name().substr(prefix.size());
        if (!rest.empty() && rest.find_first_not_of("0123456789") == std::string::npos)
            templateObject.engine().destroy(c);
    }
}

} // namespace platform::ui
