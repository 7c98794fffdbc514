#include "platform/ui/UiSystem.h"

#include "platform/core/Engine.h"
#include "platform/input/Clipboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ClipArea.h"
#include "platform/ui/Control.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform {

namespace {

struct Bucket {
    int order = 0;
    std::vector<UiDrawItem> items;
};

// A canvas that draws in an order of its own: its graphics are drawn as one bucket.
const Canvas* sortingCanvas(const SceneObject& o) {
    auto* canvas = o.getComponent<Canvas>();
    return canvas && canvas->enabled() && (canvas->isRoot() || canvas->overrideSorting) ? canvas
                                                                                        : nullptr;
}

// What a walk of the UI goes into: active living objects with graphics below them and, with a
// point, not clipped away from it.
bool walkedInto(const SceneObject& o, const ScreenRect& clip, const Vec2* point) {
    return o.activeFlag() && o.isAlive() && (!point || clip.contains(*point)) &&
           o.subtreeMayHold<Graphic>();
}

// The clip of an object's children: its own, narrowed by a viewport or a clip area on it. When
// it is empty, nothing below the object can show or be hit, so the walks stop there.
ScreenRect innerClip(const SceneObject& o, const ScreenRect& clip) {
    ScreenRect inner = clip;
    if (auto* sv = o.getComponent<ScrollView>(); sv && sv->enabled())
        inner = inner.intersect(sv->clipRect());
    if (auto* area = o.getComponent<ClipArea>(); area && area->enabled())
        if (auto* rect = o.getComponent<RectArea>())
            inner = inner.intersect(rect->screenRect());
    return inner;
}

// A clip area outside the clip shows nothing: its own graphics fill its rectangle and its
// children are clipped to it.
bool clippedAway(const SceneObject& o, const ScreenRect& clip) {
    if (auto* area = o.getComponent<ClipArea>(); area && area->enabled())
        if (auto* rect = o.getComponent<RectArea>())
            return rect->screenRect().intersect(clip).empty();
    return false;
}

void collect(SceneObject& o, Bucket* cur, std::vector<std::unique_ptr<Bucket>>& buckets,
             const ScreenRect& clip) {
    if (!walkedInto(o, clip, nullptr) || clippedAway(o, clip))
        return;
    if (auto* canvas = sortingCanvas(o)) {
        buckets.push_back(std::make_unique<Bucket>());
        buckets.back()->order = canvas->effectiveSortOrder();
        cur = buckets.back().get();
    }
    if (cur)
        o.forEachComponent<Graphic>([&](Graphic& g) {
            if (g.enabled()) {
                UiDrawItem item;
                item.graphic = &g;
                item.clip = clip;
                item.canvasOrder = cur->order;
                cur->items.push_back(item);
            }
        });
    // A child's rectangle never meets an empty clip, nor does anything below it.
    const ScreenRect inner = innerClip(o, clip);
    if (!inner.empty())
        o.forEachChild([&](SceneObject& c) { collect(c, cur, buckets, inner); });
}

// A hit test goes through the canvases' buckets in the order they are drawn in, from the last,
// and through each from its last graphic, so it stops at the first hit. These are the sorting
// canvases a point reaches, as the walk that collects the buckets finds them.
struct SortingCanvas {
    const SceneObject* object;
    int order;
    ScreenRect clip;
};

void findSortingCanvases(const SceneObject& o, const ScreenRect& clip, Vec2 point,
                         std::vector<SortingCanvas>& out) {
    if (!walkedInto(o, clip, &point) || !o.subtreeMayHold<Canvas>())
        return;
    if (auto* canvas = sortingCanvas(o))
        out.push_back({&o, canvas->effectiveSortOrder(), clip});
    const ScreenRect inner = innerClip(o, clip);
    o.forEachChild([&](SceneObject& c) { findSortingCanvases(c, inner, point, out); });
}

bool hitEligible(Graphic& g, const ScreenRect& clip, Vec2 p) {
    if (!g.catchesPointer || !g.screenRect().intersect(clip).contains(p))
        return false;
    auto group = CanvasGroup::of(g.object());
    return group.blocksInput && group.alpha > 0;
}

// The last graphic of this object's bucket under the point: children from the last, then the
// object's own graphics from the last (the reverse of the drawing order).
Graphic* lastHitIn(const SceneObject& o, const ScreenRect& clip, Vec2 p, bool bucketRoot) {
    if (!walkedInto(o, clip, &p) || (!bucketRoot && sortingCanvas(o)))
        return nullptr;
    const ScreenRect inner = innerClip(o, clip);
    Graphic* hit = nullptr;
    if (inner.contains(p))
        o.forEachChildBackwards([&](SceneObject& c) {
            hit = lastHitIn(c, inner, p, false);
            return !hit;
        });
    if (hit)
        return hit;
    const auto& components = o.components();
    for (size_t i = components.size(); i-- > 0;)
        if (components[i]->isAlive())
            if (auto* g = components[i]->as<Graphic>();
                g && g->enabled() && hitEligible(*g, clip, p))
                return g;
    return nullptr;
}

// Every enabled graphic in an active tree under a canvas, by canvas, back to front, without
// colours.
std::vector<std::unique_ptr<Bucket>> collectBuckets(const Engine& engine) {
    auto& in = const_cast<Engine&>(engine).input();
    ScreenRect screen{0, 0, float(in.screenWidth), float(in.screenHeight)};
    std::vector<std::unique_ptr<Bucket>> buckets;
    for (auto* r : engine.roots())
        collect(*r, nullptr, buckets, screen);
    std::stable_sort(buckets.begin(), buckets.end(),
                     [](auto& a, auto& b) { return a->order < b->order; });
    return buckets;
}

template <typename T> T* enabledComponent(SceneObject* o) {
    if (!o)
        return nullptr;
    for (auto& c : o->components())
        if (c->isAlive() && c->enabled())
            if (auto* t = c->as<T>())
                return t;
    return nullptr;
}

// The object a press on this one goes to: the nearest with a control or pointer events.
SceneObject* routingTarget(SceneObject* o) {
    for (; o; o = o->parent())
        if (enabledComponent<Control>(o) || enabledComponent<PointerEvents>(o))
            return o;
    return nullptr;
}

template <typename T> T* upwards(SceneObject* o) {
    for (; o; o = o->parent())
        if (auto* c = enabledComponent<T>(o))
            return c;
    return nullptr;
}

} // namespace

namespace ui {

void install(Engine& engine) {
    auto sys = std::make_shared<UiSystem>(engine);
    engine.services().set<UiSystem>(sys);
    if (!engine.services().get<Clipboard>())
        engine.services().set<Clipboard>(std::make_shared<Clipboard>());
    UiSystem* raw = sys.get();
    engine.addHook(FramePhase::UiEvents, [raw] { raw->update(); });
}

std::vector<UiDrawItem> drawList(const Engine& engine) {
    LayoutPass pass;
    std::vector<UiDrawItem> out;
    for (auto& bucket : collectBuckets(engine))
        for (auto& item : bucket->items) {
            item.rect = item.graphic->screenRect();
            if (item.rect.intersect(item.clip).empty())
                continue; // its colour goes through every group above it: not worth asking
            item.color = item.graphic->effectiveColor();
            if (item.color.a <= 0)
                continue;
            out.push_back(item);
        }
    return out;
}

Graphic* raycast(const Engine& engine, Vec2 p) {
    LayoutPass pass;
    auto& in = const_cast<Engine&>(engine).input();
    const ScreenRect screen{0, 0, float(in.screenWidth), float(in.screenHeight)};
    std::vector<SortingCanvas> canvases;
    for (auto* r : engine.roots())
        findSortingCanvases(*r, screen, p, canvases);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](auto& a, auto& b) { return a.order < b.order; });
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c)
        if (auto* g = lastHitIn(*c->object, c->clip, p, true))
            return g;
    return nullptr;
}

bool isPointerOverControl(const Engine& engine, Vec2 p) {
    return raycast(engine, p) != nullptr;
}

bool isPointerOverControl(const Engine& engine) {
    auto& in = const_cast<Engine&>(engine).input();
    if (in.touchCount() > 0) {
        for (auto& t : in.touches())
            if (raycast(engine, t.position))
                return true;
        return false;
    }
    return raycast(engine, in.mousePosition()) != nullptr;
}

float dragThresholdPixels(const Engine& engine) {
    return kDragThreshold * Canvas::screenScale(engine);
}

Control* selected(const Engine& engine) {
    auto* sys = const_cast<Engine&>(engine).services().get<UiSystem>();
    return sys ? sys->selected.get() : nullptr;
}

void setSelected(Engine& engine, Control* s) {
    auto* sys = engine.services().get<UiSystem>();
    if (!sys)
        return;
    Control* old = sys->selected.get();
    if (old == s)
        return;
    sys->selected = s;
    if (old)
        old->deselect();
    if (s && sys->selected.get() == s)
        s->select();
}

TapCheck checkTap(const Engine& engine, const SceneObject& object) {
    TapCheck out;
    if (!object.activeInScene()) {
        out.problem = TapProblem::Hidden;
        return out;
    }
    auto* rect = object.getComponent<RectArea>();
    if (!rect) {
        out.problem = TapProblem::NoRectangle;
        return out;
    }
    auto& in = const_cast<Engine&>(engine).input();
    ScreenRect r =
        rect->screenRect().intersect({0, 0, float(in.screenWidth), float(in.screenHeight)});
    for (auto* o = object.parent(); o; o = o->parent())
        r = innerClip(*o, r);
    auto group = CanvasGroup::of(object);
    if (r.empty() || group.alpha <= 0) {
        out.problem = TapProblem::Hidden;
        return out;
    }
    out.point = r.centre();
    auto* self = const_cast<SceneObject*>(&object);
    Control* sel = enabledComponent<Control>(self);
    if ((sel && !sel->isInteractable()) || !group.blocksInput || !group.interactable) {
        out.problem = TapProblem::NotInteractable;
        return out;
    }
    Graphic* hit = raycast(engine, out.point);
    if (!hit) {
        out.problem = TapProblem::Covered; // nothing there takes the press
        return out;
    }
    SceneObject* target = routingTarget(&hit->object());
    bool ours;
    if (routingTarget(self) == self)
        ours = target == self;
    else {
        ours = false;
        for (auto* o = &hit->object(); o && !ours; o = o->parent())
            ours = o == self;
    }
    if (!ours) {
        out.problem = TapProblem::Covered;
        out.coveredBy = target ? target : &hit->object();
    }
    return out;
}

const char* describe(TapProblem p) {
    switch (p) {
    case TapProblem::None:
        return "tappable";
    case TapProblem::Hidden:
        return "hidden";
    case TapProblem::NotInteractable:
        return "not interactable";
    case TapProblem::Covered:
        return "covered";
    case TapProblem::NoRectangle:
        return "not a UI object";
    }
    return "?";
}

} // namespace ui

// ---- pointer routing

// Every running control's tint, in scene order. The groups' interactable flag is carried down
// the walk, where each control would otherwise look it up through all its parents.
void UiSystem::refreshTints(const SceneObject& o, bool groupsInteractable) {
    if (!o.isAlive() || !o.activeFlag() || !o.subtreeMayHold<Control>())
        return;
    bool own = true, ignoreParents = false;
    o.forEachComponent<CanvasGroup>([&](CanvasGroup& g) {
        if (g.enabled()) {
            own = own && g.interactable;
            ignoreParents = ignoreParents || g.ignoreParentGroups;
        }
    });
    const bool interactable = own && (ignoreParents || groupsInteractable);
    o.forEachComponent<Control>([&](Control& c) { c.showTint(interactable); });
    // A list row's control has no more below it: its children are not visited.
    if (o.childrenMayHold<Control>())
        o.forEachChild([&](SceneObject& c) { refreshTints(c, interactable); });
}

void UiSystem::update() {
    for (auto* r : engine_.roots())
        refreshTints(*r, true);

    Input& in = engine_.input();
    // Enter and exit come before the press and after the release of the same frame.
    if (in.mouseDelta().sqrLength() > 0 || in.touchCount() > 0 || hovered_)
        hover(in.touchCount() > 0 ? in.touch(0).position : in.mousePosition());
    if (in.touchCount() > 0) {
        for (const Touch& t : std::vector<Touch>(in.touches())) {
            bool known = pointers_.count(t.fingerId) != 0;
            switch (t.phase) {
            case TouchPhase::Began:
                press(t.fingerId, t.position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (known)
                    move(t.fingerId, t.position);
                break;
            case TouchPhase::Ended:
                if (!known) // down and up within one frame
                    press(t.fingerId, t.position);
                release(t.fingerId, t.position, false);
                break;
            case TouchPhase::Canceled:
                if (known)
                    release(t.fingerId, t.position, true);
                break;
            }
        }
    } else {
        Vec2 m = in.mousePosition();
        if (in.getMouseButtonDown(0))
            press(-1, m);
        if (in.getMouseButton(0) && pointers_.count(-1))
            move(-1, m);
        if (in.getMouseButtonUp(0) && pointers_.count(-1))
            release(-1, m, false);
    }
    // A finger that vanished without an end is cancelled.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        bool present = it->first < 0 ? in.getMouseButton(0) || in.getMouseButtonUp(0) : false;
        for (auto& t : in.touches())
            present = present || t.fingerId == it->first;
        if (!present) {
            int id = it->first;
            Vec2 last = it->second.lastPosition;
            ++it;
            release(id, last, true);
        } else {
            ++it;
        }
    }
    wheel();
    keys();
    for (auto* sv : engine_.findComponents<ScrollView>())
        sv->placeScrollBar();
    std::erase_if(openDropdowns, [](const Handle<Dropdown>& d) { return !d || !d->isExpanded(); });
    for (auto& d : std::vector<Handle<Dropdown>>(openDropdowns))
        if (d)
            d->refreshRows();
}

void UiSystem::press(int id, Vec2 pos) {
    Pointer p;
    p.down = true;
    p.pressPosition = p.lastPosition = pos;
    Graphic* g = ui::raycast(engine_, pos);
    SceneObject* hitObject = g ? &g->object() : nullptr;
    SceneObject* target = routingTarget(hitObject);
    Control* sel = enabledComponent<Control>(target);
    if (sel && !sel->isInteractable())
        sel = nullptr;
    PointerEvents* pe = enabledComponent<PointerEvents>(target);
    if (pe && !pe->isRunning())
        pe = nullptr;
    p.pressObject = target;
    p.pressControl = sel;
    p.pressEvents = pe;
    p.scroll = upwards<ScrollView>(hitObject);
    PointerInfo info{id, pos, pos};

    ui::setSelected(engine_, sel);
    if (selectedEvents.get() != pe) {
        if (auto* old = selectedEvents.get(); old)
            old->onDeselect(info);
        selectedEvents = pe;
        if (pe)
            pe->onSelect(info);
    }
    if (auto* s = p.pressControl.get()) {
        s->setPressed(true);
        s->pointerDown(info);
    }
    if (auto* e = p.pressEvents.get(); e)
        e->onDown(info);
    pointers_[id] = p;
}

void UiSystem::move(int id, Vec2 pos) {
    auto it = pointers_.find(id);
    if (it == pointers_.end())
        return;
    Pointer& p = it->second;
    Vec2 delta = pos - p.lastPosition;
    p.lastPosition = pos;
    Control* s = p.pressControl.get();
    if (!p.dragging && Vec2::distance(pos, p.pressPosition) > ui::dragThresholdPixels(engine_)) {
        p.dragging = true;
        delta = pos - p.pressPosition;
        if (s && !s->wantsDrag() && p.scroll) {
            s->setPressed(false); // the scroll view takes the drag
            p.pressControl.reset();
            s = nullptr;
        }
    }
    if (!p.dragging)
        return;
    PointerInfo info{id, pos, p.pressPosition};
    if (s && s->wantsDrag())
        s->pointerDrag(info);
    else if (auto* sv = p.scroll.get())
        sv->dragBy(delta);
}

void UiSystem::release(int id, Vec2 pos, bool cancelled) {
    if (!cancelled)
        move(id, pos);
    auto it = pointers_.find(id);
    if (it == pointers_.end())
        return;
    Pointer p = it->second;
    pointers_.erase(it);
    PointerInfo info{id, pos, p.pressPosition};
    if (auto* s = p.pressControl.get()) {
        s->setPressed(false);
        s->pointerUp(info);
    }
    if (auto* e = p.pressEvents.get(); e)
        e->onUp(info);
    if (cancelled || p.dragging)
        return;
    Graphic* g = ui::raycast(engine_, pos);
    SceneObject* target = routingTarget(g ? &g->object() : nullptr);
    if (!target || target != p.pressObject.get())
        return;
    if (auto* s = p.pressControl.get(); s && s->isInteractable())
        s->pointerClick(info);
    if (auto* e = p.pressEvents.get(); e && e->isRunning())
        e->onClick(info);
}

void UiSystem::hover(Vec2 pos) {
    // With nothing hovered and no one listening, a hit test could only find nothing to do.
    if (!hovered_) {
        bool listened = false;
        for (auto* pe : engine_.findComponents<PointerEvents>())
            listened = listened || !pe->onEnter.empty() || !pe->onExit.empty();
        if (!listened)
            return;
    }
    Graphic* g = ui::raycast(engine_, pos);
    PointerEvents* pe = enabledComponent<PointerEvents>(routingTarget(g ? &g->object() : nullptr));
    // Only a listener is hovered: a still pointer over one is checked again every frame, over
    // anything else (an open list's catcher, say) it costs nothing.
    if (pe && pe->onEnter.empty() && pe->onExit.empty())
        pe = nullptr;
    if (pe == hovered_.get())
        return;
    PointerInfo info{-1, pos, pos};
    if (auto* old = hovered_.get(); old)
        old->onExit(info);
    hovered_ = pe;
    if (pe)
        pe->onEnter(info);
}

namespace {

// The field after (or before) this one in reading order: top to bottom, then left to right.
InputField* neighbourField(Engine& engine, InputField& from, bool backwards) {
    std::vector<InputField*> fields;
    for (auto* f : engine.findComponents<InputField>())
        if (f == &from || (f->isInteractable() && !f->readOnly && f->object().activeInScene()))
            fields.push_back(f);
    std::stable_sort(fields.begin(), fields.end(), [](InputField* a, InputField* b) {
        auto rectOf = [](InputField* f) {
            auto* r = f->object().getComponent<RectArea>();
            return r ? r->screenRect() : ScreenRect{};
        };
        const ScreenRect ra = rectOf(a), rb = rectOf(b);
        if (std::abs((ra.y + ra.h) - (rb.y + rb.h)) > 1)
            return ra.y + ra.h > rb.y + rb.h;
        return ra.x < rb.x;
    });
    auto it = std::find(fields.begin(), fields.end(), &from);
    if (fields.size() < 2 || it == fields.end())
        return nullptr;
    const size_t i = size_t(it - fields.begin());
    return fields[(i + (backwards ? fields.size() - 1 : 1)) % fields.size()];
}

// The default button nearest the field: the first one under the closest of its parents that
// holds one that can be pressed now.
Button* defaultButtonFor(const InputField& field) {
    for (const SceneObject* o = field.object().parent(); o; o = o->parent())
        for (auto* b : o->findAllInChildren<Button>())
            if (b->isDefault && b->isInteractable())
                return b;
    return nullptr;
}

} // namespace

void UiSystem::wheel() {
    Input& in = engine_.input();
    if (in.wheel() == 0)
        return;
    Graphic* g = ui::raycast(engine_, in.mousePosition());
    auto* sv = upwards<ScrollView>(g ? &g->object() : nullptr);
    if (!sv)
        return;
    // A notch up shows what is above: the content moves back towards its rest position.
    const float by = in.wheel() * sv->wheelStep;
    const Vec2 o = sv->offset();
    sv->setOffset(sv->vertical ? Vec2{o.x, o.y - by} : Vec2{o.x - by, o.y});
}

void UiSystem::keys() {
    auto* field = dynamic_cast<InputField*>(selected.get());
    if (!field || !field->focused())
        return;
    Input& in = engine_.input();
    field->blink(engine_.unscaledTime());
    // A modifier pressed and let go within the frame still counts (a fast chord).
    auto modifier = [&in](const char* left, const char* right) {
        return in.getKey(left) || in.getKey(right) || in.getKeyDown(left) || in.getKeyDown(right);
    };
    const bool shift = modifier("lshift", "rshift");
    const bool ctrl = modifier("lctrl", "rctrl");
    std::string typed = in.typedText();
    if (ctrl) {
        Clipboard* clipboard = engine_.services().get<Clipboard>();
        if (in.getKeyDown("a"))
            field->selectAll();
        if (clipboard && in.getKeyDown("c"))
            if (std::string copied = field->copyableText(); !copied.empty())
                clipboard->setText(copied);
        if (clipboard && in.getKeyDown("x"))
            if (std::string cut = field->cutSelection(); !cut.empty())
                clipboard->setText(cut);
        if (clipboard && in.getKeyDown("v"))
            typed += clipboard->text();
    } else if (!in.deliversText) {
        // Keys by name, for front-ends without a text channel (scripts).
        for (char c = 'a'; c <= 'z'; ++c)
            if (in.getKeyDown(std::string(1, c)))
                typed += shift ? char(c - 'a' + 'A') : c;
        for (char c = '0'; c <= '9'; ++c)
            if (in.getKeyDown(std::string(1, c)))
                typed += c;
        static const std::pair<const char*, char> named[] = {
            {"space", ' '},      {"period", '.'}, {"minus", '-'}, {"at", '@'},
            {"underscore", '_'}, {"plus", '+'},   {"comma", ','}};
        for (auto& [name, c] : named)
            if (in.getKeyDown(name))
                typed += c;
    }
    if (!typed.empty())
        field->typeCharacters(typed);
    if (in.getKeyDown("backspace"))
        field->backspace();
    if (in.getKeyDown("delete"))
        field->deleteForward();
    if (in.getKeyDown("left"))
        field->moveCaret(-1, shift);
    if (in.getKeyDown("right"))
        field->moveCaret(1, shift);
    if (in.getKeyDown("home"))
        field->setCaret(0, shift);
    if (in.getKeyDown("end"))
        field->setCaret(SIZE_MAX, shift);
    if (in.getKeyDown("tab")) {
        if (InputField* next = neighbourField(engine_, *field, shift)) {
            field->setFocused(false);
            next->setFocused(true);
        }
        return;
    }
    if (in.getKeyDown("return") || in.getKeyDown("enter")) {
        Button* submit = defaultButtonFor(*field);
        field->setFocused(false);
        if (submit && submit->isAlive())
            submit->click();
    }
}

} // namespace platform
