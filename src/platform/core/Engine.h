#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Services.h"
#include "platform/input/Input.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class StoredPreferences;
class AppServices;

// Points in the frame where platform modules hook in (HTTP polling, UI events, rendering).
enum class FramePhase { Poll, UiEvents, Render, AfterEndOfFrame };

struct EngineConfig {
    std::unique_ptr<Clock> clock;                   // default: simulated
    std::shared_ptr<StoredPreferences> preferences; // default: in memory
    std::shared_ptr<AppServices> appServices;       // default: recording double
    int screenWidth = 1080;
    int screenHeight = 1920;
};

// The one frame loop: objects, behaviours, routines, delayed calls, scenes, input, services.
// Frame order: posted work → Poll hooks → beforeFirstFrame of new behaviours → everyFrame →
// routines and delayed calls that are due → UI events → render → end-of-frame routines →
// deferred destroys and the scene switch.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process (one at a time).
    static Engine& current();
    static bool exists();

    void step();

    // Time.
    double time() const { return time_; }
    double deltaTime() const { return delta_; }
    double unscaledTime() const { return unscaledTime_; }
    double unscaledDeltaTime() const { return unscaledDelta_; }
    double timeScale() const { return timeScale_; }
    void setTimeScale(double s) { timeScale_ = s < 0 ? 0 : s; }
    unsigned long long frameCount() const { return frame_; }
    int targetFrameRate = 60;
    Clock& clock() { return *clock_; }

    Input& input() { return input_; }
    Services& services() { return services_; }
    StoredPreferences& preferences() { return *prefs_; }
    AppServices& appServices() { return *app_; }

    // Objects.
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // Deep copy of a template; the copy is active like the template and placed under parent.
    SceneObject& clone(const SceneObject& original, SceneObject* parent = nullptr);
    void destroy(SceneObject* object);
    void destroy(Component* component);
    std::vector<SceneObject*> roots() const;
    // Active objects only; "a/b" resolves a path below an object named "a".
    SceneObject* find(std::string_view pathOrName) const;
    SceneObject* findIncludingInactive(std::string_view pathOrName) const;
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    template <typename T> T* findComponent(bool includeInactive = false) const {
        for (auto* r : roots())
            if (auto* c = r->findInChildren<T>(includeInactive))
                return c;
        return nullptr;
    }
    template <typename T> std::vector<T*> findComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* r : roots())
            for (auto* c : r->findAllInChildren<T>(includeInactive))
                out.push_back(c);
        return out;
    }

    // Scenes.
    SceneRegistry& sceneRegistry() { return registry_; }
    const std::string& sceneName() const { return sceneName_; }
    // Switches at the end of this frame; an unknown name is logged and ignored.
    bool loadScene(const std::string& name);
    std::shared_ptr<SceneLoading> loadSceneInBackground(const std::string& name);
    // Builds a scene now (start-up, tests); objects made by the builder wake up afterwards.
    bool loadSceneNow(const std::string& name);

    // Work from any thread, run on the loop at the start of the next frame.
    void post(std::function<void()> fn);
    int addHook(FramePhase phase, std::function<void()> fn);
    void removeHook(int id);
    // True while any hook reports outstanding outside work (network); the headless runner
    // then gives the network a little real time each frame.
    void addActivityProbe(std::function<bool()> busy, std::function<void(int)> waitMillis);
    bool outsideWorkPending() const;
    void waitForOutsideWork(int maxMillis);

    // Routines (used by Behaviour).
    RoutineRef startRoutine(Behaviour& owner, Routine routine);
    void stopRoutine(Behaviour& owner, const RoutineRef& ref);
    void stopAllRoutines(Behaviour& owner);
    size_t routineCount() const;

    bool building() const { return building_ > 0; }

private:
    friend class Behaviour;
    friend class SceneObject;
    friend class Component;
    struct RoutineEntry;
    struct DelayedCall;
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };

    void runHooks(FramePhase phase);
    void resumeRoutines(bool endOfFrame);
    void resume(RoutineEntry& e);
    void runDelayedCalls();
    void finishFrame();
    void switchScene(const std::string& name);
    void buildScene(const std::string& name);
    void registerBehaviour(Behaviour* b);
    void wake(SceneObject& root);
    void killObject(SceneObject& o);
    void killComponent(Component& c);
    SceneObject* findImpl(std::string_view path, bool includeInactive) const;

    std::unique_ptr<Clock> clock_;
    std::shared_ptr<StoredPreferences> prefs_;
    std::shared_ptr<AppServices> app_;
    Input input_;
    Services services_;
    SceneRegistry registry_;

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Behaviour*> behaviours_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    RoutineEntry* running_ = nullptr;
    std::vector<std::unique_ptr<DelayedCall>> calls_;
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    std::vector<std::pair<std::function<bool()>, std::function<void(int)>>> probes_;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::shared_ptr<SceneLoading>> loadings_;
    std::string pendingScene_;
    std::string sceneName_;
    int building_ = 0;
    bool needsCompaction_ = false;

    double time_ = 0, delta_ = 0, unscaledTime_ = 0, unscaledDelta_ = 0, timeScale_ = 1;
    unsigned long long frame_ = 0;
};

} // namespace platform
