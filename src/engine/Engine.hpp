#pragma once
// The engine: one loaded scene, the frame loop, time, jobs, timed calls, the main-thread
// queue and the log.
//
// One frame (Step) runs these phases in order:
//   1. drain the main-thread queue      5. animation hooks (tweens, animators)
//   2. input: HTTP transfers, then hooks  6. Start of new components, then Update
//   3. timers and delayed calls         7. LateUpdate, then end-of-frame jobs
//   4. jobs whose wait is over          8. deferred destruction, then a pending scene load
// Tests call Step(dt) with the delta they choose; Run() paces frames in real time at the
// target frame rate until Quit().

#include "engine/Event.hpp"
#include "engine/Job.hpp"
#include "engine/Log.hpp"
#include "engine/MainThreadQueue.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/net/HttpClient.hpp"

#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

using SceneBuilder = std::function<void(Scene&)>;

class Engine {
public:
    explicit Engine(std::unique_ptr<IClock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process, for the few patterns that have no object to start from.
    static Engine* current();

    EngineLog& log() { return *_log; }
    // The log as shared ownership, for what may write from another thread after the engine is
    // gone (a network thread that is still winding down).
    const std::shared_ptr<EngineLog>& logShared() { return _log; }
    MainThreadQueue& mainThread() { return *_queue; }
    // Shared with the container, so a network thread still ending after the engine is gone
    // finds a closed queue instead of a destroyed one.
    const std::shared_ptr<MainThreadQueue>& mainThreadShared() { return _queue; }
    JobScheduler& jobs() { return _jobs; }
    // The HTTP client, polled in the input phase of every frame.
    net::HttpClient& http() { return *_http; }
    IClock& clock() { return *_clock; }
    const FrameTime& time() const { return _time; }
    // Expires when the engine ends: for what may outlive the engine and must leave it alone then.
    std::weak_ptr<const void> lifetime() const { return _lifetime; }

    double timeScale() const { return _time.timeScale; }
    void set_timeScale(double scale) { _time.timeScale = scale < 0 ? 0 : scale; }
    int targetFrameRate() const { return _targetFrameRate; }
    void set_targetFrameRate(int fps) { _targetFrameRate = fps; }

    // --- scenes
    Scene& scene() { return *_scene; }
    Scene& persistentScene() { return *_persistent; }
    // Loads a scene made by the builder: at once outside a frame, else at the end of the
    // frame. The current scene's objects are destroyed first; persistent objects stay.
    void LoadScene(std::string name, SceneBuilder builder);
    void ReloadScene();
    // Keeps the root of this object's hierarchy across scene loads.
    void DontDestroyOnLoad(GameObject& object);
    // Fired after a scene was built and its contexts composed.
    Event<Scene&> sceneLoaded;

    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        auto out = _scene->FindObjectsOfType<T>(includeInactive);
        for (auto* t : _persistent->FindObjectsOfType<T>(includeInactive)) out.push_back(t);
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        if (auto* t = _scene->FindObjectOfType<T>(includeInactive)) return t;
        return _persistent->FindObjectOfType<T>(includeInactive);
    }
    GameObject* FindWithTag(std::string_view tag) const;

    // --- destruction (deferred to the end of the frame)
    void Destroy(GameObject& object, double delay = 0.0);
    void Destroy(Component& component);

    // --- the frame loop
    void Step(double deltaSeconds);
    void StepFrames(int frames, double deltaSeconds);
    // Steps until the condition holds or maxFrames passed; true when it held.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames, double deltaSeconds);
    // The real-time loop; returns after Quit() (or maxFrames frames) with the exit code.
    int Run(std::optional<std::uint64_t> maxFrames = std::nullopt);
    void Quit(int exitCode = 0);
    bool quitRequested() const { return _quitRequested; }
    int exitCode() const { return _exitCode; }
    bool inFrame() const { return _inFrame; }

    // Hook phases for engine services (input, network polling, tweens).
    Event<> inputPhase;
    Event<> animationPhase;

    // --- the sleeping loop
    // Run() keeps its frame rate while something is due and otherwise sleeps until the next due
    // time, a hand-off from another thread or (through the idle wait) the window's events. What
    // is due: queued main-thread work, HTTP transfers, timers, jobs, pending starts,
    // destruction and scene loads, and what the frame's hooks asked for: KeepAwake (a running
    // tween, a held button, a live connection, queued input) and WakeAt. After the last busy
    // frame a few more run, so what polls in its Update sees the changes settle.
    void KeepAwake() { WakeAt(_time.unscaledTime); }
    // A frame wanted once unscaled time reaches the value.
    void WakeAt(double unscaledTime) {
        if (unscaledTime < _wakeAt) _wakeAt = unscaledTime;
    }
    // Seconds of unscaled time from the end of this frame until something is due: 0 when the
    // next frame is wanted, infinity when nothing waits.
    double SecondsUntilDue() const;
    // How the loop sleeps for at most the given seconds, and how a hand-off from another thread
    // cuts that sleep short: `wake` becomes the main-thread queue's wake hook. Empty: the
    // engine's own wait, which that hook ends (the injected clock's SleepFor with an injected
    // clock).
    void set_idleWait(std::function<void(double)> wait, std::function<void()> wake);
    static constexpr int kSettleFrames = 3;
    static constexpr double kLongestSleep = 1.0;
    // Frames Run() has run and how many of its waits were idle sleeps.
    std::uint64_t framesRun() const { return _framesRun; }
    std::uint64_t idleSleeps() const { return _idleSleeps; }

    // --- application notifications
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool paused() const { return _paused; }

    // --- timed calls (used by Component::Invoke; owner may be null)
    std::uint64_t AddTimer(const Component* owner, std::string name, std::function<void()> action, double delay,
                           double interval);
    void CancelTimers(const Component* owner, std::string_view name);
    void CancelTimers(const Component* owner);
    bool HasTimer(const Component* owner, std::string_view name) const;

private:
    friend class GameObject;
    friend class Component;
    // Runs one lifecycle call of a component; a failure is logged and the frame goes on.
    template <class F>
    void Guarded(Component& component, const char* what, F&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            LogFailure(component, what, e.what());
        } catch (...) {
            LogFailure(component, what, "unknown exception");
        }
    }
    void LogFailure(Component& component, const char* what, const char* message);
    void Register(Component& component);
    void Unregister(Component& component);
    // The component became active and enabled (or started so): it waits for Start, or joins
    // the lists of the hooks it has.
    void Activated(Component& component);
    void Deactivated(Component& component);
    void RunTimers();
    void RunStartsAndUpdates();
    void RunLateUpdates();
    void FlushDestroyed();
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void TearDown(Scene& scene);
    struct Collected {
        std::vector<GameObject*> objects;  // depth first in hierarchy order
        std::vector<std::size_t> ends;     // where each one's subtree ends in `objects`
        std::vector<Component*> ofActive;  // the components of those active in the hierarchy
        std::vector<Component*> components() const;
        std::vector<GameObject*> childrenFirst() const;
    };
    static void CollectHierarchy(const GameObject& object, Collected& out);
    void Collect(const std::vector<GameObject*>& roots, Collected& out) const;
    Collected DestroyComponentsOf(const std::vector<GameObject*>& roots);
    void FreeObjects(std::vector<std::unique_ptr<GameObject>> roots, const std::vector<GameObject*>& childrenFirst);
    std::vector<Component*> LiveAmong(const std::vector<Component*>& components) const;
    void BuildScene();
    void ForEachComponent(const std::function<void(Component&)>& action);

    struct Timer {
        std::uint64_t id;
        const Component* owner;
        std::string name;
        std::function<void()> action;
        double due;
        double interval;  // negative: once
        std::uint64_t setFrame;
        bool cancelled = false;
    };
    void CancelTimer(Timer& timer);

    std::shared_ptr<EngineLog> _log = std::make_shared<EngineLog>();
    std::shared_ptr<MainThreadQueue> _queue;
    std::unique_ptr<IClock> _clock;
    FrameTime _time;
    JobScheduler _jobs;
    std::unique_ptr<net::HttpClient> _http;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _scene;
    std::string _sceneName;
    SceneBuilder _sceneBuilder;
    bool _sceneLoadPending = false;

    ComponentList<Component, 0> _components;    // registered, in creation order
    ComponentList<Component, 1> _pendingStart;  // active and enabled, not started yet
    ComponentList<Component, 2> _updates;       // started, active and enabled, with an Update
    ComponentList<Component, 3> _lateUpdates;   // the same with a LateUpdate
    ComponentList<Component, 4> _live;          // active and enabled: OnEnable ran, OnDisable not yet
    std::uint64_t _activations = 0;              // components made live, ever
    std::uint64_t _nextOrder = 0;
    std::vector<Ref<GameObject>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;
    std::vector<Timer> _timers;
    std::unordered_map<const Component*, std::size_t> _timersByOwner;  // timers not cancelled, per owner
    std::uint64_t _nextTimerId = 1;

    double _wakeAt = 0;  // the earliest wake a hook asked for in this frame
    // The engine's own idle wait, which the queue's wake hook ends; shared, since a hub thread
    // may still hand work to the queue after the engine is gone.
    struct Sleeper;
    std::shared_ptr<Sleeper> _sleeper;
    std::function<void(double)> _idleWait;
    bool _clockInjected = false;
    std::uint64_t _framesRun = 0;
    std::uint64_t _idleSleeps = 0;
    int _targetFrameRate = 60;
    bool _inFrame = false;
    bool _quitRequested = false;
    std::shared_ptr<const int> _lifetime = std::make_shared<const int>(0);
    int _exitCode = 0;
    bool _paused = false;
    bool _focused = true;
};

}  // namespace engine
