#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace platform {

class Engine;
class SceneObject;

namespace detail {
// A slot per component type asked for by a look-up, handed out on first use; -1 once they are
// all taken (those types are then checked with a dynamic_cast every time).
inline constexpr int kKindSlots = 128;
int newKindSlot();
template <typename T> int kindSlot() {
    static const int slot = newKindSlot();
    return slot;
}
} // namespace detail

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    void setLocalRotation(Quat q) { localRotation_ = q.normalised(); }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 e) { localRotation_ = Quat::euler(e); }

    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 e) { setRotation(Quat::euler(e)); }
    Vec3 worldScale() const;

    Mat4 localToWorld() const;
    Mat4 worldToLocal() const { return localToWorld().inverse(); }
    Vec3 localToWorldPoint(Vec3 p) const { return localToWorld().transformPoint(p); }
    Vec3 worldToLocalPoint(Vec3 p) const { return worldToLocal().transformPoint(p); }
    Vec3 localToWorldDirection(Vec3 d) const { return rotation() * d; }

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    Vec3 right() const { return rotation() * Vec3::right(); }

    void translate(Vec3 delta, bool worldSpace = false);
    // Euler rotation in degrees; local space turns after the current rotation.
    void rotate(Vec3 eulerDegrees, bool worldSpace = false);
    // Turns about a world point and axis: position and rotation both change.
    void orbit(Vec3 point, Vec3 axis, float degrees);
    void lookAt(Vec3 target, Vec3 up = Vec3::up());

    SceneObject& object() const { return owner_; }

private:
    SceneObject& owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
};

class Component {
public:
    Component() : token_(std::make_shared<LifeToken>()) {}
    // A copy (for clones) is a new component with its own life, not yet attached.
    Component(const Component& o) : enabled_(o.enabled_), token_(std::make_shared<LifeToken>()) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;
    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool e);
    bool isAlive() const { return alive_; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
    // Active in the scene, enabled and alive.
    bool isRunning() const;

    // Copy for clone(); components that can be part of a template override this.
    virtual std::unique_ptr<Component> cloneComponent() const { return nullptr; }
    // Called after a clone is attached, with the original and the clone roots, so references
    // inside the template can be pointed at the clone's own objects.
    virtual void afterClone(const SceneObject& /*originalRoot*/, SceneObject& /*cloneRoot*/) {}

    // This component as a T, or null. A dynamic_cast compares type names, and scene walks ask
    // this of every component every frame, so the answer for each T is remembered here.
    template <typename T> T* as() {
        if constexpr (!std::is_base_of_v<Component, T>) {
            return dynamic_cast<T*>(this);
        } else {
            const int slot = detail::kindSlot<T>();
            if (slot < 0)
                return dynamic_cast<T*>(this);
            auto& known = kindsKnown_[size_t(slot) / 64];
            auto& are = kindsAre_[size_t(slot) / 64];
            const uint64_t bit = uint64_t(1) << (slot % 64);
            if (!(known.load(std::memory_order_acquire) & bit)) {
                if (dynamic_cast<T*>(this))
                    are.fetch_or(bit, std::memory_order_relaxed);
                known.fetch_or(bit, std::memory_order_release);
            }
            return (are.load(std::memory_order_relaxed) & bit) ? static_cast<T*>(this) : nullptr;
        }
    }

protected:
    // Called when the owning object's active-in-scene state or this enabled flag changes.
    virtual void refreshState() {}

private:
    friend class SceneObject;
    friend class Engine;
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool alive_ = true; // the token's flag, kept here too: walks read it for every component
    std::shared_ptr<LifeToken> token_;
    std::array<std::atomic<uint64_t>, detail::kKindSlots / 64> kindsKnown_{}, kindsAre_{};
};

// A component with frame hooks, routines and delayed calls.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& o) : Component(o) {}
    ~Behaviour() override;

    // Hooks (all optional).
    virtual void initialise() {}       // once, when the object is first active
    virtual void onEnabled() {}        // each time it becomes active and enabled
    virtual void beforeFirstFrame() {} // once, before its first everyFrame
    virtual void everyFrame() {}
    virtual void onDisabled() {}
    virtual void onSceneLoaded() {}
    virtual void onDestroyed() {}

    // Starts a routine; it runs at once until its first wait. Refused (logged) while inactive.
    RoutineRef startRoutine(Routine routine);
    void stopRoutine(const RoutineRef& ref);
    void stopAllRoutines();

    // Delayed and repeating calls of a member of the same object, on scaled time.
    template <typename T> void callLater(void (T::*member)(), double delay) {
        scheduleCall(memberKey(member), bindMember(member), delay, -1);
    }
    template <typename T> void callRepeating(void (T::*member)(), double delay, double period) {
        scheduleCall(memberKey(member), bindMember(member), delay, period);
    }
    template <typename T> void cancelCalls(void (T::*member)()) {
        cancelCallsKey(memberKey(member));
    }
    void cancelCalls() { cancelCallsKey({}); }
    template <typename T> bool hasPendingCall(void (T::*member)()) const {
        return hasPendingKey(memberKey(member));
    }
    bool hasPendingCall() const { return hasPendingKey({}); }

    bool started() const { return started_; }

protected:
    void refreshState() override;

private:
    friend class Engine;
    template <typename T> static std::string memberKey(void (T::*member)()) {
        std::string k(sizeof(member), '\0');
        std::memcpy(k.data(), &member, sizeof(member));
        return std::string(typeid(T).name()) + ":" + k;
    }
    template <typename T> std::function<void()> bindMember(void (T::*member)()) {
        T* self = static_cast<T*>(this);
        return [self, member] { (self->*member)(); };
    }
    void scheduleCall(std::string key, std::function<void()> fn, double delay, double period);
    void cancelCallsKey(const std::string& key);
    bool hasPendingKey(const std::string& key) const;

    bool initialised_ = false;
    bool enabledState_ = false;
    bool started_ = false;
    bool registered_ = false;
};

class SceneObject {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l & 31; }

    bool activeFlag() const { return active_; }
    bool activeInScene() const;
    void setActive(bool active);
    bool isAlive() const { return alive_; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return engine_; }

    SceneObject* parent() const { return parent_; }
    void setParent(SceneObject* parent, bool keepWorldPosition = false);
    // Living children, in order.
    std::vector<SceneObject*> children() const;
    size_t childCount() const;
    SceneObject* child(size_t index) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // A child (or a path "a/b/c" below this object) by name, active or not.
    SceneObject* findChild(std::string_view path) const;
    // Any living descendant with this name (depth first), active or not.
    SceneObject* findDescendant(std::string_view name) const;

    template <typename T, typename... A> T& addComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <typename T> T* getComponent() const {
        if (!mayHold<T>())
            return nullptr;
        for (auto& c : components_)
            if (c->isAlive())
                if (auto* t = c->template as<T>())
                    return t;
        return nullptr;
    }
    template <typename T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        forEachComponent<T>([&](T& t) { out.push_back(&t); });
        return out;
    }
    // Each living component that is a T, in order, without making a list.
    template <typename T, typename Fn> void forEachComponent(Fn&& fn) const {
        if (!mayHold<T>())
            return;
        for (size_t i = 0; i < components_.size(); ++i)
            if (components_[i]->isAlive())
                if (auto* t = components_[i]->template as<T>())
                    fn(*t);
    }
    // This object first, then its descendants depth first; inactive ones only if asked.
    template <typename T> T* findInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visitHolders<T>(
            [&](const SceneObject& o) {
                found = o.getComponent<T>();
                return !found;
            },
            includeInactive);
        return found;
    }
    template <typename T> std::vector<T*> findAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        visitHolders<T>(
            [&](const SceneObject& o) {
                o.forEachComponent<T>([&](T& t) { out.push_back(&t); });
                return true;
            },
            includeInactive);
        return out;
    }
    // Whether this object may hold a living T, and whether it or anything below it may. Both
    // are remembered per type and forgotten, up the parent chain, when a component or child
    // comes or goes, so a walk for a kind of component skips the subtrees without one.
    // Look-ups run on the frame thread only.
    template <typename T> bool mayHold() const {
        const int slot = detail::kindSlot<T>();
        if (slot < 0)
            return true;
        if (auto known = own_.find(slot))
            return *known;
        bool has = false;
        for (size_t i = 0; i < components_.size() && !has; ++i)
            has = components_[i]->isAlive() && components_[i]->template as<T>();
        own_.remember(slot, has);
        return has;
    }
    template <typename T> bool subtreeMayHold() const {
        const int slot = detail::kindSlot<T>();
        if (slot < 0)
            return true;
        if (auto known = below_.find(slot))
            return *known;
        // Every child is asked, so whatever is known here is known all the way down.
        const bool has = childrenMayHold<T>() || mayHold<T>();
        below_.remember(slot, has);
        return has;
    }
    // The same for what lies below this object, without the object itself: a walk that has
    // dealt with an object goes on into its children only when they may hold one.
    template <typename T> bool childrenMayHold() const {
        const int slot = detail::kindSlot<T>();
        if (slot < 0)
            return true;
        if (auto known = kids_.find(slot))
            return *known;
        bool has = false;
        for (size_t i = 0; i < children_.size(); ++i)
            if (children_[i]->isAlive())
                has = children_[i]->template subtreeMayHold<T>() || has;
        kids_.remember(slot, has);
        return has;
    }
    // This object first, then each parent up to the root.
    template <typename T> T* findInParents() const {
        for (auto* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>())
                return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Depth-first over this object and its living descendants; fn returns false to stop.
    // Inactive subtrees are skipped unless includeInactive.
    template <typename Fn> bool visit(Fn&& fn, bool includeInactive = true) const {
        if (!isAlive() || (!includeInactive && !active_))
            return true;
        if (!fn(const_cast<SceneObject&>(*this)))
            return false;
        // By index: fn may add children.
        for (size_t i = 0; i < children_.size(); ++i)
            if (!children_[i]->visit(fn, includeInactive))
                return false;
        return true;
    }
    // Each living child, in order, without making a list.
    template <typename Fn> void forEachChild(Fn&& fn) const {
        for (size_t i = 0; i < children_.size(); ++i)
            if (children_[i]->isAlive())
                fn(*children_[i]);
    }
    // Each living child from the last to the first, until fn returns false.
    template <typename Fn> bool forEachChildBackwards(Fn&& fn) const {
        for (size_t i = children_.size(); i-- > 0;)
            if (children_[i]->isAlive() && !fn(*children_[i]))
                return false;
        return true;
    }

    // Like visit, over the objects that may hold a T, skipping subtrees that hold none.
    template <typename T, typename Fn> bool visitHolders(Fn&& fn, bool includeInactive) const {
        if (!isAlive() || (!includeInactive && !active_) || !subtreeMayHold<T>())
            return true;
        if (mayHold<T>() && !fn(*this))
            return false;
        for (size_t i = 0; i < children_.size(); ++i)
            if (!children_[i]->template visitHolders<T>(fn, includeInactive))
                return false;
        return true;
    }

    // Kept across scene loads (root objects only).
    void setSurviveLoads(bool s = true) { surviveLoads_ = s; }
    bool surviveLoads() const { return surviveLoads_; }

private:
    friend class Engine;
    friend class Transform;
    void attach(std::unique_ptr<Component> c);
    void refreshSubtree();
    void markDead();
    // What is remembered of this object's kinds of component, and of its parents' subtrees.
    void forgetKinds();

    // Per kind slot: whether it is known, and the answer.
    class KindMemo {
    public:
        std::optional<bool> find(int slot) const {
            const uint64_t bit = uint64_t(1) << (slot % 64);
            if (!(known_[size_t(slot) / 64] & bit))
                return std::nullopt;
            return (has_[size_t(slot) / 64] & bit) != 0;
        }
        void remember(int slot, bool has) {
            const uint64_t bit = uint64_t(1) << (slot % 64);
            known_[size_t(slot) / 64] |= bit;
            if (has)
                has_[size_t(slot) / 64] |= bit;
            else
                has_[size_t(slot) / 64] &= ~bit;
        }
        void clear() { known_ = {}; }

    private:
        std::array<uint64_t, detail::kKindSlots / 64> known_{}, has_{};
    };

    // What a walk reads of every object comes first, to share as few cache lines as can be.
    bool alive_ = true; // the token's flag, kept here too
    bool active_ = true;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable KindMemo own_, below_, kids_;
    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool surviveLoads_ = false;
    Transform transform_;
    std::shared_ptr<LifeToken> token_;
};

} // namespace platform
