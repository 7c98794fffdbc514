/*
 * Drives a tree of scene objects one frame at a time and owns what runs on it: behaviours,
 * coroutines, delayed calls, hooks and the current scene. step() is the heart: it advances time,
 * runs posted functions, starts and updates behaviours, resumes routines, fires due calls and ends
 * in finishFrame(). Killing marks an object or component dead at once, while its memory is freed
 * later by finishFrame() or switchScene(), so loops in progress can test life flags instead of
 * meeting freed objects. Scene requests are likewise held until the end of a frame, except through
 * loadSceneNow().
 */
#include "platform/core/Engine.h"

#include "platform/Platform.h"
#include "platform/core/Log.h"
#include "platform/device/AppServices.h"
#include "platform/io/StoredPreferences.h"

#include <algorithm>

namespace platform {

namespace {
// Set by the newest engine's constructor and cleared by an engine's destructor if it still points
// to that engine.
Engine* gCurrent = nullptr;
}

// Owns a coroutine from startRoutine() until it finishes or is stopped. An empty handle marks a
// finished entry that waits to be erased.
struct Engine::RoutineEntry {
    Behaviour* owner = nullptr;
    // Shared, so whether the owner lives can still be read after the owner's memory is freed.
    std::shared_ptr<LifeToken> ownerToken;
    Routine::Handle handle;
    RoutineRef status;
    bool running = false;
    // Stop request for a routine that is executing: a coroutine may be destroyed only while
    // suspended, so resume() does it once control comes back.
    bool killed = false;
    unsigned long long endPhaseSeen = 0; // frame whose end-of-frame pass already resumed it
};

// A function due at a scaled time. Cancelling sets a flag, because the list may be in the middle
// of being walked.
struct Engine::DelayedCall {
    Behaviour* owner = nullptr;
    std::shared_ptr<LifeToken> token;
    std::string key;
    std::function<void()> fn;
    double due = 0;
    // Seconds between repeats; a negative value means the call runs once.
    double period = -1;
    bool cancelled = false;
};

// Parts left out of the config get stand-alone defaults: a simulated clock with a 1/60 second
// step, in-memory preferences and recording app services.
Engine::Engine(EngineConfig config)
    : clock_(config.clock ? std::move(config.clock) : std::make_unique<SimClock>()),
      prefs_(config.preferences ? config.preferences : std::make_shared<MemoryPreferences>()),
      app_(config.appServices
               ? config.appServices
               : std::shared_ptr<AppServices>(std::make_shared<RecordingAppServices>())) {
    if (gCurrent)
        log::warning("a second engine replaces the current one");
    gCurrent = this;
    input_.screenWidth = config.screenWidth;
    input_.screenHeight = config.screenHeight;
    services_.set<StoredPreferences>(prefs_);
    services_.set<AppServices>(app_);
    // Comes last, so it receives an engine whose screen size, preferences and app services are
    // already in place.
    installPlatform(*this);
}

Engine::~Engine() {
    // Kill everything while the engine is still whole, so hooks see a consistent world.
    for (auto& r : roots_)
        if (r->isAlive())
            killObject(*r);
    // Destroys the coroutines that killing the objects left behind, before the objects themselves
    // are freed.
    for (auto& e : routines_)
        if (e->handle) {
            e->handle.destroy();
            e->handle = {};
        }
    routines_.clear();
    calls_.clear();
    roots_.clear();
    hooks_.clear();
    services_.clear();
    // A newer engine may have taken over, and its pointer must survive this destructor.
    if (gCurrent == this)
        gCurrent = nullptr;
}

// Needs a living engine, as the pointer is dereferenced unchecked; ask exists() first where that
// is in doubt.
Engine& Engine::current() {
    return *gCurrent;
}
bool Engine::exists() {
    return gCurrent != nullptr;
}

// ---- objects

SceneObject& Engine::createObject(std::string name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(*this, std::move(name));
    // The object sits on the heap, so this reference stays good after the pointer moves into a
    // vector that may grow.
    SceneObject& ref = *obj;
    ref.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(std::move(obj));
    ref.forgetKinds();
    return ref;
}

SceneObject& Engine::clone(const SceneObject& original, SceneObject* parent) {
    // A counter rather than a flag, so clones made inside a scene builder or another clone nest
    // correctly.
    ++building_;
    std::vector<std::pair<const Component*, Component*>> pairs;
    SceneObject& root = createObject(original.name(), parent);
    // Copy the tree, then attach the copied components to their objects.
    std::function<void(const SceneObject&, SceneObject&)> copy = [&](const SceneObject& src,
                                                                     SceneObject& dst) {
        dst.tag_ = src.tag_;
        dst.layer_ = src.layer_;
        dst.active_ = src.active_;
        dst.transform_.setLocalPosition(src.transform_.localPosition());
        dst.transform_.setLocalRotation(src.transform_.localRotation());
        dst.transform_.setLocalScale(src.transform_.localScale());
        for (auto& c : src.components_) {
            // Dead components and children may still be in the lists until the next compaction,
            // and must not come back to life in the copy.
            if (!c->isAlive())
                continue;
            auto dup = c->cloneComponent();
            if (!dup)
                continue;
            pairs.emplace_back(c.get(), dup.get());
            dst.attach(std::move(dup));
        }
        for (auto& child : src.children_)
            if (child->isAlive())
                copy(*child, createObject(child->name_, &dst));
    };
    copy(original, root);
    // Waits for the whole tree, so a component can map a reference into the original onto its
    // counterpart, even one copied after itself.
    for (auto& [from, to] : pairs)
        to->afterClone(original, root);
    --building_;
    // Inside a larger build the outer level does the waking, once everything has been set up.
    if (!building())
        wake(root);
    return root;
}

void Engine::wake(SceneObject& root) {
    root.refreshSubtree();
}

// Works from the leaves up: children, then components, then the object, so a component's hooks
// still find its own object alive. A second kill does nothing.
void Engine::killObject(SceneObject& o) {
    if (!o.isAlive())
        return;
    for (auto& child : o.children_)
        killObject(*child);
    for (auto& c : o.components_)
        killComponent(*c);
    o.alive_ = false;
    o.token_->alive = false;
    o.forgetKinds();
    needsCompaction_ = true;
}

void Engine::killComponent(Component& c) {
    if (!c.isAlive())
        return;
    if (auto* b = c.as<Behaviour>()) {
        if (b->enabledState_) {
            // Cleared before the hook, so a nested kill from onDisabled() does not call it again.
            b->enabledState_ = false;
            b->onDisabled();
        }
        if (b->initialised_)
            b->onDestroyed();
        // Follows both hooks, so routines and calls they leave pending are stopped too.
        stopAllRoutines(*b);
        b->cancelCalls();
    }
    c.alive_ = false;
    c.token_->alive = false;
    if (c.object_)
        c.object_->forgetKinds();
    needsCompaction_ = true;
}

// Null and dead objects are ignored. The hooks run before this returns; the memory goes later.
void Engine::destroy(SceneObject* object) {
    if (object && object->isAlive())
        killObject(*object);
}

void Engine::destroy(Component* c) {
    if (c)
        killComponent(*c);
}

std::vector<SceneObject*> Engine::roots() const {
    std::vector<SceneObject*> out;
    for (auto& r : roots_)
        if (r->isAlive())
            out.push_back(r.get());
    return out;
}

// The first name may match at any depth, and the rest is looked up below it. "Menu/Panel/Ok" gives
// first = "Menu" and rest = "Panel/Ok"; a path without a slash is all first. If one "Menu" has no
// such child, the search goes on to the next.
SceneObject* Engine::findImpl(std::string_view path, bool includeInactive) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    SceneObject* found = nullptr;
    for (size_t i = 0; i < roots_.size() && !found; ++i)
        roots_[i]->visit(
            [&](SceneObject& o) {
                if (o.name() != first)
                    return true;
                SceneObject* target = rest.empty() ? &o : o.findChild(rest);
                // Tests the target itself, since it can be inactive below an active first match.
                if (target && (includeInactive || target->activeInScene()))
                    found = target;
                return !found;
            },
            includeInactive);
    return found;
}

SceneObject* Engine::find(std::string_view p) const {
    return findImpl(p, false);
}
SceneObject* Engine::findIncludingInactive(std::string_view p) const {
    return findImpl(p, true);
}

SceneObject* Engine::findWithTag(std::string_view tag) const {
    auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<SceneObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (auto& r : roots_)
        r->visit(
            [&](SceneObject& o) {
                if (o.tag() == tag)
                    out.push_back(&o);
                return true;
            },
            false);
    return out;
}

void Engine::registerBehaviour(Behaviour* b) {
    // A second entry in the list would give the behaviour two everyFrame() calls per frame.
    if (!b->registered_) {
        b->registered_ = true;
        behaviours_.push_back(b);
    }
}

// ---- scenes

bool Engine::loadScene(const std::string& name) {
    if (!registry_.contains(name)) {
        log::error("scene \"{}\" is not in the build; staying on \"{}\"", name, sceneName_);
        return false;
    }
    // Just notes the name; finishFrame() does the switch, so the current frame completes in the
    // old scene. A later request in the same frame replaces this one.
    pendingScene_ = name;
    return true;
}

// The returned handle moves on with the frames: requested in frame 10, it reaches the held
// progress in step 11, and the scene switches at the end of that frame if activation is allowed.
// An unknown name gives a failed handle that is never queued.
std::shared_ptr<SceneLoading> Engine::loadSceneInBackground(const std::string& name) {
    auto l = std::make_shared<SceneLoading>();
    l->name_ = name;
    l->startFrame_ = frame_;
    if (!registry_.contains(name)) {
        log::error("scene \"{}\" is not in the build; staying on \"{}\"", name, sceneName_);
        l->failed_ = true;
        return l;
    }
    loadings_.push_back(l);
    return l;
}

bool Engine::loadSceneNow(const std::string& name) {
    if (!registry_.contains(name)) {
        log::error("scene \"{}\" is not in the build", name);
        return false;
    }
    // The old scene's objects are freed before this returns, so pointers to them must not be used
    // afterwards.
    switchScene(name);
    return true;
}

void Engine::buildScene(const std::string& name) {
    const auto* builder = registry_.find(name);
    // Roots that survived the switch come first: with 2 of them and 3 built, indexes 2 to 4 are
    // woken.
    size_t before = roots_.size();
    ++building_;
    (*builder)(*this);
    --building_;
    // Wake the new roots in creation order, after every field has been set by the builder.
    std::vector<std::pair<SceneObject*, std::shared_ptr<LifeToken>>> fresh;
    // Collected beforehand with life tokens, because waking one root can create others, which may
    // move the vector's storage, or kill one still waiting.
    for (size_t i = before; i < roots_.size(); ++i)
        fresh.emplace_back(roots_[i].get(), roots_[i]->lifeToken());
    for (auto& [o, t] : fresh)
        if (t->alive)
            wake(*o);
}

void Engine::switchScene(const std::string& name) {
    for (auto& r : roots_)
        if (r->isAlive() && !r->surviveLoads())
            killObject(*r);
    // Free the old scene now: nothing of it runs any more.
    std::erase_if(behaviours_, [](Behaviour* b) { return !b->isAlive(); });
    std::erase_if(routines_, [](auto& e) { return !e->handle; });
    // Must follow the behaviour list, which holds raw pointers into these objects and reads them
    // to decide what to drop.
    std::erase_if(roots_, [](auto& r) { return !r->isAlive(); });
    // Any switch ends all background loads. One counts as done if it names this scene, was held
    // ready and was allowed to activate; the others are dropped with done false.
    for (auto& l : loadings_) {
        l->done_ =
            l->name_ == name && l->progress_ == SceneLoading::kHeldProgress && l->allowActivation;
        if (l->done_)
            l->progress_ = 1.f;
    }
    loadings_.clear();
    sceneName_ = name;
    log::debug("scene \"{}\"", name);
    buildScene(name);
    // A snapshot with tokens, as a hook may add or kill behaviours. It includes those on objects
    // that survived the switch.
    std::vector<std::pair<Behaviour*, std::shared_ptr<LifeToken>>> all;
    for (auto* b : behaviours_)
        if (b->isAlive() && b->initialised_)
            all.emplace_back(b, b->lifeToken());
    for (auto& [b, t] : all)
        if (t->alive)
            b->onSceneLoaded();
}

// ---- routines

RoutineRef Engine::startRoutine(Behaviour& owner, Routine routine) {
    // Callers always get a status, already done when the routine is empty or refused, so waiting
    // on it cannot hang.
    auto status = std::make_shared<RoutineStatus>();
    if (!routine) {
        status->done = true;
        return status;
    }
    if (!owner.isAlive() || !owner.object().activeInScene()) {
        log::warning("a routine of {} was not started: the object is inactive",
                     owner.isAlive() ? owner.object().name() : std::string("a destroyed object"));
        status->done = true;
        return status;
    }
    auto e = std::make_unique<RoutineEntry>();
    e->owner = &owner;
    e->ownerToken = owner.lifeToken();
    e->handle = routine.release();
    e->status = status;
    // Entries are held by pointer, so this one stays put if the routine starts others and the
    // vector grows.
    RoutineEntry& ref = *e;
    routines_.push_back(std::move(e));
    // Runs the first stretch right here, so the returned status may already be done.
    resume(ref);
    return status;
}

void Engine::resume(RoutineEntry& e) {
    if (!e.handle)
        return;
    e.running = true;
    e.handle.resume();
    e.running = false;
    // Back from the coroutine it is suspended or finished, so it can now be destroyed, including
    // when it was stopped from within its own run.
    if (e.handle.done() || e.killed) {
        e.handle.destroy();
        e.handle = {};
        e.status->done = true;
        needsCompaction_ = true;
    }
}

void Engine::stopRoutine(Behaviour& owner, const RoutineRef& ref) {
    for (auto& e : routines_) {
        if (e->owner != &owner || e->status != ref || !e->handle)
            continue;
        if (e->running) {
            e->killed = true;
        } else {
            e->handle.destroy();
            e->handle = {};
            e->status->done = true;
            needsCompaction_ = true;
        }
    }
}

void Engine::stopAllRoutines(Behaviour& owner) {
    // Uses an index because destroying a coroutine runs the destructors of its locals, which may
    // start routines and grow the list.
    for (size_t i = 0; i < routines_.size(); ++i) {
        auto& e = routines_[i];
        if (e->owner != &owner || !e->handle)
            continue;
        if (e->running) {
            e->killed = true;
        } else {
            // The entry is emptied before the destroy, so a nested stop finds no handle and cannot
            // destroy it twice.
            auto h = e->handle;
            e->handle = {};
            e->status->done = true;
            needsCompaction_ = true;
            h.destroy(); // may release requests; never touches this entry again
        }
    }
}

size_t Engine::routineCount() const {
    size_t n = 0;
    for (auto& e : routines_)
        n += bool(e->handle);
    return n;
}

void Engine::resumeRoutines(bool endPhase) {
    // Index loop: routines started while resuming are appended and run on their own schedule.
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *routines_[i];
        if (!e.handle || e.running || !e.ownerToken->alive)
            continue;
        // This refers into the coroutine's own state, which resuming may change or destroy, so it
        // is not read after resume().
        const RoutineWait& w = e.handle.promise().wait;
        bool due = false;
        switch (w.kind) {
        case WaitKind::None:
            due = !endPhase && w.frame < frame_;
            break;
        case WaitKind::NextFrame:
            due = !endPhase && w.frame < frame_;
            break;
        case WaitKind::EndOfFrame:
            // A wait begun earlier in frame 12 ends in that frame's last pass; if the routine then
            // waits for the end of frame again, it is next due in frame 13.
            due = endPhase && e.endPhaseSeen != frame_;
            break;
        case WaitKind::ScaledTime:
            // Follows scaled time, so a time scale of 0 holds this wait, while the real-time one
            // below still runs out.
            due = !endPhase && w.frame < frame_ && time_ >= w.until;
            break;
        case WaitKind::RealTime:
            due = !endPhase && w.frame < frame_ && unscaledTime_ >= w.until;
            break;
        case WaitKind::Condition:
            // A missing condition counts as met. The frame test comes first, so the condition is
            // not called in the frame the wait carries.
            due = !endPhase && w.frame < frame_ && (!w.condition || w.condition());
            break;
        }
        if (!due)
            continue;
        if (endPhase)
            e.endPhaseSeen = frame_;
        resume(e);
    }
}

// ---- delayed calls

void Behaviour::scheduleCall(std::string key, std::function<void()> fn, double delay,
                             double period) {
    auto c = std::make_unique<Engine::DelayedCall>();
    c->owner = this;
    c->token = lifeToken();
    c->key = std::move(key);
    c->fn = std::move(fn);
    // Negative delays count as 0. Scaled time is used, so calls slow down and pause with the game.
    c->due = engine().time() + std::max(0.0, delay);
    c->period = period;
    engine().calls_.push_back(std::move(c));
}

void Behaviour::cancelCallsKey(const std::string& key) {
    // An empty key selects all calls of this behaviour.
    for (auto& c : engine().calls_)
        if (c->owner == this && (key.empty() || c->key == key))
            c->cancelled = true;
    engine().needsCompaction_ = true;
}

bool Behaviour::hasPendingKey(const std::string& key) const {
    for (auto& c : object().engine().calls_)
        if (c->owner == this && !c->cancelled && c->token->alive && (key.empty() || c->key == key))
            return true;
    return false;
}

void Engine::runDelayedCalls() {
    // Calls scheduled by a call land beyond this count and wait for the next frame at the
    // earliest.
    size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        DelayedCall* c = calls_[i].get();
        if (c->cancelled || !c->token->alive || c->due > time_)
            continue;
        if (c->period < 0) {
            // Marked before it runs, so the call no longer counts as pending while it executes and
            // may schedule itself afresh.
            c->cancelled = true;
            needsCompaction_ = true;
        } else {
            // Missed periods do not catch up: at most one call per frame.
            c->due += c->period;
            // With a period of 0.5, a call due at 1.0 and run at 1.02 moves to 1.5 and keeps its
            // rhythm; run at 2.2, it would still be late at 1.5, so it restarts at 2.7. The tiny
            // minimum keeps a zero period moving forward.
            if (c->due <= time_)
                c->due = time_ + std::max(c->period, 1e-9);
        }
        auto fn = c->fn; // the call may cancel itself
        fn();
    }
}

// ---- hooks and outside work

void Engine::post(std::function<void()> fn) {
    // The lock lets other threads hand over work; step() runs it on the thread that drives the
    // frame.
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(fn));
}

int Engine::addHook(FramePhase phase, std::function<void()> fn) {
    int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(fn)});
    return id;
}

void Engine::removeHook(int id) {
    std::erase_if(hooks_, [&](const Hook& h) { return h.id == id; });
}

void Engine::runHooks(FramePhase phase) {
    for (size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].phase == phase) {
            // Copied because the hook may add or remove hooks, which would move or destroy the
            // function being run.
            auto fn = hooks_[i].fn;
            fn();
        }
}

void Engine::addActivityProbe(std::function<bool()> busy, std::function<void(int)> waitMillis) {
    probes_.emplace_back(std::move(busy), std::move(waitMillis));
}

bool Engine::outsideWorkPending() const {
    for (auto& [busy, wait] : probes_)
        if (busy())
            return true;
    return false;
}

void Engine::waitForOutsideWork(int maxMillis) {
    // Waits on the first busy probe and returns, so the limit is spent once; a caller wanting
    // everything idle has to ask again.
    for (auto& [busy, wait] : probes_)
        if (busy()) {
            wait(maxMillis);
            return;
        }
}

// ---- the frame

void Engine::step() {
    double raw = clock_->nextFrameDelta();
    ++frame_;
    unscaledDelta_ = raw;
    unscaledTime_ += raw;
    delta_ = raw * timeScale_;
    time_ += delta_;

    std::vector<std::function<void()>> posted;
    {
        // The lock is held for the swap alone. A posted function can then call post() without
        // deadlock, and its work runs in the next frame.
        std::lock_guard lock(postMutex_);
        posted.swap(posted_);
    }
    for (auto& fn : posted)
        fn();

    for (auto& l : loadings_)
        if (!l->done_ && l->startFrame_ < frame_)
            l->progress_ = SceneLoading::kHeldProgress;

    runHooks(FramePhase::Poll);

    // beforeFirstFrame: behaviours made during this pass are started in it too.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b->isAlive() && b->enabledState_ && !b->started_) {
            // Set before the hook, so it is called once however often the behaviour is later
            // disabled and enabled.
            b->started_ = true;
            b->beforeFirstFrame();
        }
    }
    // Behaviours registered during the updates wait until the next frame, where they are started
    // first.
    size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        // Checked at each turn, as an earlier behaviour in this pass may have killed or disabled
        // this one.
        if (b->isAlive() && b->enabledState_ && b->started_)
            b->everyFrame();
    }
    resumeRoutines(false);
    runDelayedCalls();
    runHooks(FramePhase::UiEvents);
    runHooks(FramePhase::Render);
    resumeRoutines(true);
    runHooks(FramePhase::AfterEndOfFrame);
    finishFrame();
    input_.endFrame(raw, unscaledTime_);
}

void Engine::finishFrame() {
    std::string target = pendingScene_;
    // Cleared before the switch, so a loadScene() made by the new scene's hooks is kept for the
    // next frame.
    pendingScene_.clear();
    // A direct request wins over background loads; among those, the first one ready and allowed is
    // taken.
    if (target.empty())
        for (auto& l : loadings_)
            if (!l->done_ && l->allowActivation && l->progress_ == SceneLoading::kHeldProgress) {
                target = l->name_;
                break;
            }
    if (!target.empty())
        switchScene(target);

    if (!needsCompaction_)
        return;
    // Reset before the sweep, so a request raised while things are being freed is kept for the
    // next frame.
    needsCompaction_ = false;
    std::erase_if(routines_, [](auto& e) { return !e->handle; });
    std::erase_if(calls_, [](auto& c) { return c->cancelled || !c->token->alive; });
    std::erase_if(behaviours_, [](Behaviour* b) { return !b->isAlive(); });
    std::function<void(std::vector<std::unique_ptr<SceneObject>>&)> sweep =
        [&](std::vector<std::unique_ptr<SceneObject>>& v) {
            // Dropping a dead object frees its whole subtree, which killObject() marked dead with
            // it; the survivors are then searched for dead components and children.
            std::erase_if(v, [](auto& o) { return !o->isAlive(); });
            for (auto& o : v) {
                std::erase_if(o->components_, [](auto& c) { return !c->isAlive(); });
                sweep(o->children_);
            }
        };
    // Goes last, since the behaviour list above had to read components that are freed here.
    sweep(roots_);
}

} // namespace platform
