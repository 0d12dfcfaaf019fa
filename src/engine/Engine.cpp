#include "engine/Engine.hpp"

#include "engine/SceneContext.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <string>
#include <unordered_set>

namespace engine {

namespace {
std::atomic<Engine*> g_current{nullptr};
}

Engine* Engine::current() { return g_current.load(); }

struct Engine::Sleeper {
    std::mutex mutex;
    std::condition_variable signal;
    bool woken = false;

    void Wake() {
        {
            std::lock_guard lock(mutex);
            woken = true;
        }
        signal.notify_all();
    }
    // Returns at a wake that came after the last wait, or after `seconds`.
    void Wait(double seconds) {
        std::unique_lock lock(mutex);
        signal.wait_for(lock, std::chrono::duration<double>(std::min(seconds, 3600.0)), [this] { return woken; });
        woken = false;
    }
};

Engine::Engine(std::unique_ptr<IClock> clock)
    : _queue(std::make_shared<MainThreadQueue>(*_log)),
      _clock(clock ? std::move(clock) : std::make_unique<SystemClock>()),
      _jobs(_time, *_log),
      _http(std::make_unique<net::HttpClient>()),
      _persistent(std::make_unique<Scene>(*this, "DontDestroyOnLoad")),
      _scene(std::make_unique<Scene>(*this, "Empty")) {
    _clockInjected = dynamic_cast<SystemClock*>(_clock.get()) == nullptr;
    _queue->CaptureMainThread();
    set_idleWait(nullptr, nullptr);
    g_current = this;
}

Engine::~Engine() {
    // Release waiting senders first: a component may join its worker while being destroyed.
    _queue->Close();
    TearDown(*_scene);
    TearDown(*_persistent);
    _scene.reset();
    _persistent.reset();
    _jobs.StopAll();
    Engine* self = this;
    g_current.compare_exchange_strong(self, nullptr);
}

void Engine::LogFailure(Component& component, const char* what, const char* message) {
    _log->Error(std::string("Exception in ") + what + " of '" + component.gameObject().path() + "': " + message);
}

// --- scenes ------------------------------------------------------------------------------

void Engine::LoadScene(std::string name, SceneBuilder builder) {
    _sceneName = std::move(name);
    _sceneBuilder = std::move(builder);
    if (_inFrame)
        _sceneLoadPending = true;
    else
        BuildScene();
}

void Engine::ReloadScene() {
    if (_inFrame)
        _sceneLoadPending = true;
    else
        BuildScene();
}

void Engine::BuildScene() {
    TearDown(*_scene);
    _scene.reset();
    _scene = std::make_unique<Scene>(*this, _sceneName);
    if (_sceneBuilder) _sceneBuilder(*_scene);
    for (auto* context : _scene->FindObjectsOfType<SceneContext>(true)) context->Compose();
    sceneLoaded(*_scene);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent()) root = root->parent();
    if (&root->scene() == _persistent.get()) return;
    _persistent->AdoptRoot(root->scene().ReleaseRoot(*root));
}

namespace {
// Asks for the memory of a block a few steps ahead of a walk over many small heap blocks (a
// teardown touches each component and object once or twice, a cache miss each): every cache
// line of an object, or of a component's engine part (a block starts anywhere in a line).
inline void Prefetch(const void* at) { __builtin_prefetch(at, 1, 1); }
inline void PrefetchBytes(const void* at, std::size_t bytes) {
    const auto* first = static_cast<const char*>(at);
    for (std::size_t offset = 0; offset < bytes; offset += 64) Prefetch(first + offset);
    Prefetch(first + bytes - 1);
}
inline void PrefetchBlock(const GameObject* object) { PrefetchBytes(object, sizeof(GameObject)); }
inline void PrefetchBlock(const Component* component) { PrefetchBytes(component, sizeof(Component)); }
constexpr std::size_t kComponentBytesAhead = 256;
}  // namespace

// The objects of the hierarchy under `object` depth first in hierarchy order, with where each
// one's subtree ends, and apart the components of those active in the hierarchy (the only
// ones that can be live): one walk of the tree for a whole teardown.
void Engine::CollectHierarchy(const GameObject& object, Collected& out) {
    const std::size_t at = out.objects.size();
    out.objects.push_back(const_cast<GameObject*>(&object));
    out.ends.push_back(0);
    if (object._activeInHierarchy)
        for (auto& c : object._components) out.ofActive.push_back(c.get());
    for (auto& child : object._children) PrefetchBlock(child.get());
    for (auto& child : object._children) CollectHierarchy(*child, out);
    out.ends[at] = out.objects.size();
}

void Engine::Collect(const std::vector<GameObject*>& roots, Collected& out) const {
    out.objects.clear();
    out.ends.clear();
    out.ofActive.clear();
    for (auto* root : roots) CollectHierarchy(*root, out);
}

// Every component of the collected objects, in hierarchy order.
std::vector<Component*> Engine::Collected::components() const {
    std::vector<Component*> out;
    for (auto* o : objects)
        for (auto& c : o->_components) out.push_back(c.get());
    return out;
}

// The collected objects children first, each after its subtree (the order a recursive
// destruction has), worked out from where the subtrees end.
std::vector<GameObject*> Engine::Collected::childrenFirst() const {
    std::vector<GameObject*> out;
    out.reserve(objects.size());
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        while (!open.empty() && ends[open.back()] <= i) {
            out.push_back(objects[open.back()]);
            open.pop_back();
        }
        open.push_back(i);
    }
    for (; !open.empty(); open.pop_back()) out.push_back(objects[open.back()]);
    return out;
}

// Those of `components` that are live, in the same order, found from the engine's list of
// live ones.
std::vector<Component*> Engine::LiveAmong(const std::vector<Component*>& components) const {
    std::unordered_set<const Component*> live;
    live.reserve(_live.size());
    for (std::size_t i = 0; i < _live.extent(); ++i)
        if (auto* c = _live.at(i)) live.insert(c);
    std::vector<Component*> out;
    for (auto* c : components)
        if (live.contains(c)) out.push_back(c);
    return out;
}

// Deactivates, then destroys, every component under the roots: all are disabled before the
// first OnDestroy. What an OnDisable enabled is disabled in a second round (each component
// once); when an OnDisable changed the hierarchy the destroying pass collects anew, so what it
// added goes too. Returns the objects as they are after the last OnDestroy.
Engine::Collected Engine::DestroyComponentsOf(const std::vector<GameObject*>& roots) {
    Collected hierarchy;
    Collect(roots, hierarchy);
    const auto version = GameObject::hierarchyVersion();
    const auto activations = _activations;
    std::vector<Component*> first;
    for (auto* c : hierarchy.ofActive)
        if (c->_live) first.push_back(c);
    for (auto* c : first) c->Deactivate();
    if (_activations != activations) {
        const std::unordered_set<const Component*> disabled(first.begin(), first.end());
        for (auto* c : LiveAmong(hierarchy.components()))
            if (!disabled.contains(c)) c->Deactivate();
    }
    if (GameObject::hierarchyVersion() != version) Collect(roots, hierarchy);
    const auto collected = GameObject::hierarchyVersion();
    // Objects a few steps ahead are asked for, and the components of those nearer.
    const auto& objects = hierarchy.objects;
    const std::size_t n = objects.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 8 < n) PrefetchBlock(objects[i + 8]);
        if (i + 4 < n)
            for (auto& c : objects[i + 4]->_components) PrefetchBlock(c.get());
        // By place: an OnDestroy may add a component (it is not destroyed here).
        auto& components = objects[i]->_components;
        for (std::size_t k = 0, count = components.size(); k < count && k < components.size(); ++k)
            components[k]->RunDestroy();
    }
    if (GameObject::hierarchyVersion() != collected) Collect(roots, hierarchy);
    return hierarchy;
}

// Frees objects whose components were destroyed, children first and each object's components
// before it (the order a recursive destruction has), as one walk over a list, so the memory of
// the next objects and components is asked for while the current ones are freed.
void Engine::FreeObjects(std::vector<std::unique_ptr<GameObject>> roots, const std::vector<GameObject*>& childrenFirst) {
    for (auto& root : roots) (void)root.release();  // the list owns them from here
    const std::size_t n = childrenFirst.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 4 < n) PrefetchBlock(childrenFirst[i + 4]);
        if (i + 2 < n && !childrenFirst[i + 2]->_children.empty()) Prefetch(childrenFirst[i + 2]->_children.data());
        if (i + 1 < n)  // a destructor reads the component's own members too
            for (auto& c : childrenFirst[i + 1]->_components) PrefetchBytes(c.get(), kComponentBytesAhead);
        GameObject* object = childrenFirst[i];
        for (auto& c : object->_components) {
            Unregister(*c);
            c.reset();
        }
        object->_components.clear();
        for (auto& child : object->_children) (void)child.release();  // freed before it
        object->_children.clear();
        delete object;
    }
}

// Destroys every object of a scene as a destruction at the end of a frame would.
void Engine::TearDown(Scene& scene) {
    const auto destroyed = DestroyComponentsOf(scene.roots());
    FreeObjects(std::exchange(scene._roots, {}), destroyed.childrenFirst());
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    if (auto* o = _scene->FindWithTag(tag)) return o;
    return _persistent->FindWithTag(tag);
}

// --- registry ----------------------------------------------------------------------------

void Engine::Register(Component& component) {
    component._order = ++_nextOrder;
    _components.Add(component);
}

void Engine::Unregister(Component& component) {
    _components.Remove(component);
    _pendingStart.Remove(component);
    _updates.Remove(component);
    _lateUpdates.Remove(component);
    _live.Remove(component);
}

void Engine::Activated(Component& component) {
    if (!component._started) {
        _pendingStart.Add(component);
        return;
    }
    if (!component._noUpdate) _updates.Add(component);
    if (!component._noLateUpdate) _lateUpdates.Add(component);
}

void Engine::Deactivated(Component& component) {
    _pendingStart.Remove(component);
    _updates.Remove(component);
    _lateUpdates.Remove(component);
}

void Engine::ForEachComponent(const std::function<void(Component&)>& action) {
    const std::size_t extent = _components.extent();
    for (std::size_t i = 0; i < extent; ++i)
        if (auto* c = _components.at(i); c && c->_awoken && !c->_destroyed) action(*c);
}

// --- destruction -------------------------------------------------------------------------

void Engine::Destroy(GameObject& object, double delay) {
    if (delay > 0) {
        AddTimer(nullptr, "", [this, ref = MakeRef(object)] {
            if (ref) Destroy(*ref.Get());
        }, delay, -1.0);
        return;
    }
    if (object._destroyRequested && std::any_of(_destroyObjects.begin(), _destroyObjects.end(),
                                                [&](const Ref<GameObject>& r) { return r.Get() == &object; }))
        return;
    object.Walk(true, [](const GameObject& o) {
        auto& mutableObject = const_cast<GameObject&>(o);
        mutableObject._destroyRequested = true;
        for (auto* c : o.components()) c->_destroyRequested = true;
        return true;
    });
    _destroyObjects.push_back(MakeRef(object));
}

void Engine::Destroy(Component& component) {
    if (component._destroyRequested) return;
    component._destroyRequested = true;
    _destroyComponents.push_back(MakeRef(component));
}

void Engine::FlushDestroyed() {
    // Destroy callbacks may ask for more destruction; it happens in this same flush.
    for (int round = 0; round < 64 && (!_destroyObjects.empty() || !_destroyComponents.empty()); ++round) {
        auto components = std::exchange(_destroyComponents, {});
        for (auto& ref : components)
            if (auto* c = ref.Get()) DestroyNow(*c);
        auto objects = std::exchange(_destroyObjects, {});
        for (auto& ref : objects)
            if (auto* o = ref.Get()) DestroyNow(*o);
    }
}

void Engine::DestroyNow(GameObject& object) {
    const auto destroyed = DestroyComponentsOf({&object});
    std::vector<std::unique_ptr<GameObject>> owned;
    owned.push_back(object.DetachFromParent());
    FreeObjects(std::move(owned), destroyed.childrenFirst());
}

void Engine::DestroyNow(Component& component) {
    component.RunDestroy();
    auto& list = component._gameObject->_components;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == &component; });
    if (it == list.end()) return;
    auto owned = std::move(*it);
    list.erase(it);
    component._gameObject->ComponentsChanged();
    Unregister(*owned);
    owned.reset();
}

// --- timers --------------------------------------------------------------------------------

std::uint64_t Engine::AddTimer(const Component* owner, std::string name, std::function<void()> action, double delay,
                               double interval) {
    const auto id = _nextTimerId++;
    _timers.push_back({id, owner, std::move(name), std::move(action), _time.time + std::max(0.0, delay), interval,
                       _time.frameCount});
    ++_timersByOwner[owner];
    return id;
}

void Engine::CancelTimer(Timer& timer) {
    if (timer.cancelled) return;
    timer.cancelled = true;
    auto it = _timersByOwner.find(timer.owner);
    if (it != _timersByOwner.end() && --it->second == 0) _timersByOwner.erase(it);
}

void Engine::CancelTimers(const Component* owner, std::string_view name) {
    if (!_timersByOwner.contains(owner)) return;
    for (auto& t : _timers)
        if (t.owner == owner && t.name == name) CancelTimer(t);
}

// Called for every component that goes (a whole scene at a teardown): most own no timer.
void Engine::CancelTimers(const Component* owner) {
    if (!_timersByOwner.contains(owner)) return;
    for (auto& t : _timers)
        if (t.owner == owner) CancelTimer(t);
}

bool Engine::HasTimer(const Component* owner, std::string_view name) const {
    if (!_timersByOwner.contains(owner)) return false;
    return std::any_of(_timers.begin(), _timers.end(),
                       [&](const Timer& t) { return !t.cancelled && t.owner == owner && t.name == name; });
}

void Engine::RunTimers() {
    std::vector<std::pair<double, std::uint64_t>> due;
    for (const auto& t : _timers)
        if (!t.cancelled && _time.frameCount > t.setFrame && _time.time >= t.due) due.emplace_back(t.due, t.id);
    std::sort(due.begin(), due.end());
    for (const auto& [when, id] : due) {
        auto it = std::find_if(_timers.begin(), _timers.end(), [id = id](const Timer& t) { return t.id == id; });
        if (it == _timers.end() || it->cancelled) continue;
        auto action = it->action;
        const Component* owner = it->owner;
        if (it->interval < 0) {
            CancelTimer(*it);
        } else {
            it->due = std::max(it->due + it->interval, it->interval > 0 ? it->due + it->interval : _time.time);
            it->setFrame = _time.frameCount;
        }
        try {
            if (action) action();
        } catch (const std::exception& e) {
            _log->Error(std::string("Exception in a timed call") + (owner ? " of '" + owner->gameObject().path() + "'" : "") +
                       ": " + e.what());
        }
    }
    std::erase_if(_timers, [](const Timer& t) { return t.cancelled; });
}

// --- the frame -----------------------------------------------------------------------------

// Starts run in the order the components became ready; what becomes ready during them starts
// in the next frame. Updates visit only the components with an Update of their own: a
// component whose call reached the empty default leaves the list for good.
void Engine::RunStartsAndUpdates() {
    _pendingStart.Tidy();
    const std::size_t starts = _pendingStart.extent();
    for (std::size_t i = 0; i < starts; ++i) {
        Component* c = _pendingStart.at(i);
        if (!c || c->_destroyRequested) continue;  // a component about to go waits for its end
        _pendingStart.Remove(*c);
        if (!c->_started && c->_live) c->RunStart();
    }
    _updates.Tidy();
    const std::size_t updates = _updates.extent();
    for (std::size_t i = 0; i < updates; ++i) {
        Component* c = _updates.at(i);
        if (!c || !c->_live || c->_destroyRequested) continue;
        Guarded(*c, "Update", [c] { c->Update(); });
        if (c->_noUpdate) _updates.Remove(*c);
    }
}

void Engine::RunLateUpdates() {
    _lateUpdates.Tidy();
    const std::size_t updates = _lateUpdates.extent();
    for (std::size_t i = 0; i < updates; ++i) {
        Component* c = _lateUpdates.at(i);
        if (!c || !c->_live || c->_destroyRequested) continue;
        Guarded(*c, "LateUpdate", [c] { c->LateUpdate(); });
        if (c->_noLateUpdate) _lateUpdates.Remove(*c);
    }
}

void Engine::Step(double deltaSeconds) {
    if (deltaSeconds < 0) deltaSeconds = 0;
    _inFrame = true;
    _wakeAt = std::numeric_limits<double>::infinity();
    ++_time.frameCount;
    _time.unscaledDeltaTime = deltaSeconds;
    _time.unscaledTime += deltaSeconds;
    _time.deltaTime = _paused ? 0.0 : deltaSeconds * _time.timeScale;
    _time.time += _time.deltaTime;

    _queue->Drain();
    try {
        _http->Poll();
    } catch (const std::exception& e) {
        _log->Error(std::string("Exception in an HTTP completion callback: ") + e.what());
    }
    inputPhase();
    RunTimers();
    _jobs.ResumeReady();
    animationPhase();
    RunStartsAndUpdates();
    RunLateUpdates();
    _jobs.ResumeEndOfFrame();
    FlushDestroyed();
    _components.Tidy();
    _live.Tidy();
    _inFrame = false;

    if (_sceneLoadPending) {
        _sceneLoadPending = false;
        BuildScene();
    }
}

void Engine::StepFrames(int frames, double deltaSeconds) {
    for (int i = 0; i < frames; ++i) Step(deltaSeconds);
}

bool Engine::StepUntil(const std::function<bool()>& condition, int maxFrames, double deltaSeconds) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step(deltaSeconds);
    }
    return condition();
}

double Engine::SecondsUntilDue() const {
    if (_sceneLoadPending || _queue->pending() > 0 || _http->inFlight() > 0 || !_pendingStart.empty() ||
        !_destroyObjects.empty() || !_destroyComponents.empty())
        return 0;
    double due = std::max(0.0, _wakeAt - _time.unscaledTime);
    const bool gameTimeMoves = !_paused && _time.timeScale > 0;
    for (const auto& t : _timers) {
        if (t.cancelled) continue;
        if (t.due <= _time.time) return 0;  // fires in the next frame
        if (gameTimeMoves) due = std::min(due, (t.due - _time.time) / _time.timeScale);
    }
    return std::min(due, _jobs.SecondsUntilDue(gameTimeMoves ? _time.timeScale : 0));
}

void Engine::set_idleWait(std::function<void(double)> wait, std::function<void()> wake) {
    if (wait) {
        _sleeper.reset();
        _queue->set_wakeHook(std::move(wake));
    } else {
        _sleeper = std::make_shared<Sleeper>();
        _queue->set_wakeHook([sleeper = _sleeper] { sleeper->Wake(); });
    }
    _idleWait = std::move(wait);
}

int Engine::Run(std::optional<std::uint64_t> maxFrames) {
    constexpr double kMaxDelta = 1.0 / 3.0;
    double last = _clock->NowSeconds();
    std::uint64_t frames = 0;
    int quietFrames = 0;
    bool slept = false;
    while (!_quitRequested && (!maxFrames || frames < *maxFrames)) {
        const double frameLength = 1.0 / std::max(1, _targetFrameRate);
        const double start = _clock->NowSeconds();
        // After an idle sleep the whole time passed: nothing was running that a jump would skip.
        const double delta = frames == 0 ? frameLength : slept ? start - last : std::min(start - last, kMaxDelta);
        last = start;
        slept = false;
        Step(delta);
        ++frames;
        ++_framesRun;
        if (_quitRequested) break;
        const double due = SecondsUntilDue();
        quietFrames = due > 0 ? quietFrames + 1 : 0;
        const double rest = frameLength - (_clock->NowSeconds() - start);
        if (quietFrames < kSettleFrames || due <= rest) {
            _clock->SleepFor(rest);
            continue;
        }
        ++_idleSleeps;
        slept = true;
        const double wait = std::min(due, kLongestSleep);
        if (_idleWait)
            _idleWait(wait);
        else if (_clockInjected)
            _clock->SleepFor(wait);
        else
            _sleeper->Wait(wait);
    }
    return _exitCode;
}

void Engine::Quit(int exitCode) {
    if (_quitRequested) return;
    _quitRequested = true;
    _exitCode = exitCode;
    ForEachComponent([this](Component& c) { Guarded(c, "OnApplicationQuit", [&c] { c.OnApplicationQuit(); }); });
}

void Engine::SetPaused(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    ForEachComponent([this, paused](Component& c) {
        Guarded(c, "OnApplicationPause", [&c, paused] { c.OnApplicationPause(paused); });
    });
}

void Engine::SetFocused(bool focused) {
    if (_focused == focused) return;
    _focused = focused;
    ForEachComponent([this, focused](Component& c) {
        Guarded(c, "OnApplicationFocus", [&c, focused] { c.OnApplicationFocus(focused); });
    });
}

}  // namespace engine
