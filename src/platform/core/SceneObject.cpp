/*
 * Keeps scene objects in a tree and tells their components when their active state changes. World
 * position, rotation and scale are not stored: the transform works them out from local values by
 * walking up the parents. Activation, reparenting and attaching can each lead to refreshState,
 * which compares what a behaviour was last told with what now holds and runs the hooks that are
 * due. While the engine is building, these refreshes are held back.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace platform {

// ---- Transform

Mat4 Transform::localToWorld() const {
    Mat4 m = Mat4::trs(localPosition_, localRotation_, localScale_);
    for (auto* p = owner_.parent(); p; p = p->parent())
        m = Mat4::trs(p->transform().localPosition_, p->transform().localRotation_,
                      p->transform().localScale_) *
            m;
    return m;
}

Vec3 Transform::position() const {
    // The local position is a point in the parent's space, so this object's own rotation and scale
    // play no part. Under an unrotated parent at x = 10 with scale 2, local x = 1 reads as 12.
    auto* p = owner_.parent();
    return p ? p->transform().localToWorldPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 pos) {
    auto* p = owner_.parent();
    localPosition_ = p ? p->transform().worldToLocalPoint(pos) : pos;
}

Quat Transform::rotation() const {
    Quat q = localRotation_;
    for (auto* p = owner_.parent(); p; p = p->parent())
        q = p->transform().localRotation_ * q;
    return q;
}

void Transform::setRotation(Quat q) {
    auto* p = owner_.parent();
    // Takes the parent's world rotation off the left, so that rotation() multiplies it back on and
    // yields q again.
    localRotation_ = (p ? p->transform().rotation().inverse() * q : q).normalised();
}

Vec3 Transform::worldScale() const {
    Vec3 s = localScale_;
    for (auto* p = owner_.parent(); p; p = p->parent())
        s = Vec3::scale(s, p->transform().localScale_);
    return s;
}

void Transform::translate(Vec3 d, bool worldSpace) {
    if (worldSpace)
        setPosition(position() + d);
    else
        setPosition(position() + rotation() * d);
}

// A world turn goes on the left of the world rotation; a local turn goes on the right of the local
// one and needs no look at the parents.
void Transform::rotate(Vec3 e, bool worldSpace) {
    Quat r = Quat::euler(e);
    if (worldSpace)
        setRotation(r * rotation());
    else
        setLocalRotation(localRotation_ * r);
}

void Transform::orbit(Vec3 point, Vec3 axis, float degrees) {
    Quat r = Quat::angleAxis(degrees, axis);
    setPosition(point + r * (position() - point));
    setRotation(r * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 up) {
    Vec3 d = target - position();
    if (d.sqrLength() > 1e-12f)
        setRotation(Quat::lookRotation(d, up));
}

// ---- Component

int detail::newKindSlot() {
    // The counter runs on past the limit, so slots 0 to 127 are handed out once each and later
    // types get -1. Relaxed order is enough, as just the number has to be unique.
    static std::atomic<int> next{0};
    const int slot = next.fetch_add(1, std::memory_order_relaxed);
    return slot < kKindSlots ? slot : -1;
}

Component::~Component() {
    alive_ = false;
    token_->alive = false;
}

Transform& Component::transform() const {
    return object_->transform();
}
Engine& Component::engine() const {
    return object_->engine();
}

void Component::setEnabled(bool e) {
    if (enabled_ == e)
        return;
    enabled_ = e;
    // Before attachment there is no object to ask; the flag is kept and read by the refresh that
    // follows attaching.
    if (object_ && !object_->engine().building())
        refreshState();
}

bool Component::isRunning() const {
    return isAlive() && enabled_ && object_ && object_->activeInScene();
}

// ---- Behaviour

Behaviour::~Behaviour() = default;

void Behaviour::refreshState() {
    if (!isAlive() || !object().isAlive())
        return;
    bool objectActive = object().activeInScene();
    if (objectActive && !initialised_) {
        // Set before the hook runs, so a refresh triggered from inside initialise() cannot run it
        // twice. The enabled flag is not asked: a disabled behaviour is initialised too.
        initialised_ = true;
        initialise();
        if (!isAlive())
            return;
    }
    bool on = objectActive && enabled();
    // enabledState_ holds what the hooks were last told, so repeated refreshes stay silent and the
    // two hooks alternate.
    if (on && !enabledState_) {
        enabledState_ = true;
        onEnabled();
    } else if (!on && enabledState_) {
        enabledState_ = false;
        onDisabled();
    }
    // Asked again because the hooks above may have changed it. Disabling just the component does
    // not stop its routines here.
    if (!object().activeInScene())
        engine().stopAllRoutines(*this);
}

RoutineRef Behaviour::startRoutine(Routine routine) {
    return engine().startRoutine(*this, std::move(routine));
}
void Behaviour::stopRoutine(const RoutineRef& ref) {
    engine().stopRoutine(*this, ref);
}
void Behaviour::stopAllRoutines() {
    engine().stopAllRoutines(*this);
}

// ---- SceneObject

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this),
      token_(std::make_shared<LifeToken>()) {}

SceneObject::~SceneObject() {
    alive_ = false;
    token_->alive = false;
}

// own_ depends on this object's components alone, while below_ and kids_ depend on what lies
// underneath, so those are cleared in each ancestor too.
void SceneObject::forgetKinds() {
    own_.clear();
    for (auto* o = this; o; o = o->parent_) {
        o->below_.clear();
        o->kids_.clear();
    }
}

bool SceneObject::activeInScene() const {
    for (auto* o = this; o; o = o->parent_)
        if (!o->active_ || !o->isAlive())
            return false;
    return true;
}

void SceneObject::setActive(bool active) {
    if (active_ == active || !isAlive())
        return;
    active_ = active;
    if (!engine_.building())
        refreshSubtree();
}

void SceneObject::refreshSubtree() {
    // Snapshot first: hooks may create or destroy objects.
    std::vector<std::pair<Component*, std::shared_ptr<LifeToken>>> list;
    visit(
        [&](SceneObject& o) {
            for (auto& c : o.components_)
                if (c->isAlive())
                    list.emplace_back(c.get(), c->lifeToken());
            return true;
        },
        true);
    // The shared token outlives its component, so it can be checked even after an earlier hook in
    // this loop destroyed that component.
    for (auto& [c, token] : list)
        if (token->alive)
            c->refreshState();
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPosition) {
    if (parent == parent_ || parent == this)
        return;
    for (auto* p = parent; p; p = p->parent_)
        if (p == this)
            return; // would make a cycle
    Vec3 worldPos = transform_.position();
    Quat worldRot = transform_.rotation();
    bool wasActive = activeInScene();
    auto& from = parent_ ? parent_->children_ : engine_.roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    if (it == from.end())
        return;
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);
    // The old chain must be cleared before parent_ changes and the new one after, since
    // forgetKinds() climbs through parent_.
    if (parent_)
        parent_->forgetKinds();
    parent_ = parent;
    forgetKinds();
    (parent ? parent->children_ : engine_.roots_).push_back(std::move(self));
    if (keepWorldPosition) {
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
    }
    if (wasActive != activeInScene() && !engine_.building())
        refreshSubtree();
}

std::vector<SceneObject*> SceneObject::children() const {
    std::vector<SceneObject*> out;
    for (auto& c : children_)
        if (c->isAlive())
            out.push_back(c.get());
    return out;
}

size_t SceneObject::childCount() const {
    size_t n = 0;
    for (auto& c : children_)
        n += c->isAlive();
    return n;
}

SceneObject* SceneObject::child(size_t index) const {
    // The && skips the decrement for dead children, so index counts living ones: with the first of
    // three dead, index 1 gives the third.
    for (auto& c : children_)
        if (c->isAlive() && index-- == 0)
            return c.get();
    return nullptr;
}

int SceneObject::siblingIndex() const {
    auto list = parent_ ? parent_->children() : engine_.roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == this)
            return int(i);
    return -1;
}

void SceneObject::setSiblingIndex(int index) {
    auto& v = parent_ ? parent_->children_ : engine_.roots_;
    auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == this; });
    if (it == v.end())
        return;
    auto self = std::move(*it);
    v.erase(it);
    // Counted in the list without this object: among three siblings, index 9 is clamped to 2, the
    // end, and -1 to 0.
    size_t pos = std::min(size_t(std::max(index, 0)), v.size());
    v.insert(v.begin() + long(pos), std::move(self));
}

// Goes down one level per segment and takes the first living match, without going back to try a
// later sibling of the same name. An empty path gives null, and "a/" gives the same as "a".
SceneObject* SceneObject::findChild(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view seg = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto& c : cur->children_)
            if (c->isAlive() && c->name_ == seg) {
                next = c.get();
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(cur == this ? nullptr : cur);
}

SceneObject* SceneObject::findDescendant(std::string_view name) const {
    SceneObject* found = nullptr;
    for (auto& c : children_) {
        if (!c->isAlive())
            continue;
        c->visit(
            [&](SceneObject& o) {
                if (o.name_ == name)
                    found = &o;
                return !found;
            },
            true);
        if (found)
            break;
    }
    return found;
}

void SceneObject::attach(std::unique_ptr<Component> c) {
    // Must come first: the refresh below may run hooks that call object() or engine().
    c->object_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    forgetKinds();
    if (auto* b = raw->as<Behaviour>())
        engine_.registerBehaviour(b);
    if (!engine_.building())
        raw->refreshState();
}

} // namespace platform
