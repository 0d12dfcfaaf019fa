#include "engine/Engine.hpp"

#include "engine/SceneContext.hpp"

#include <algorithm>
#include <atomic>
#include <string>

namespace engine {

namespace {
std::atomic<Engine*> g_current{nullptr};
}

Engine* Engine::current() { return g_current.load(); }

Engine::Engine(std::unique_ptr<IClock> clock)
    : _queue(std::make_shared<MainThreadQueue>(*_log)),
      _clock(clock ? std::move(clock) : std::make_unique<SystemClock>()),
      _jobs(_time, *_log),
      _http(std::make_unique<net::HttpClient>()),
      _persistent(std::make_unique<Scene>(*this, "DontDestroyOnLoad")),
      _scene(std::make_unique<Scene>(*this, "Empty")) {
    _queue->CaptureMainThread();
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

// Destroys every object of a scene as a destruction at the end of a frame would.
void Engine::TearDown(Scene& scene) {
    for (auto* root : scene.roots()) {
        root->Walk(true, [](const GameObject& o) {
            for (auto* c : o.components()) c->Deactivate();
            return true;
        });
    }
    for (auto* root : scene.roots()) {
        root->Walk(true, [](const GameObject& o) {
            for (auto* c : o.components()) c->RunDestroy();
            return true;
        });
    }
    FreeAll([&] { scene._roots.clear(); });
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    if (auto* o = _scene->FindWithTag(tag)) return o;
    return _persistent->FindWithTag(tag);
}

// --- registry ----------------------------------------------------------------------------

void Engine::Register(Component& component) {
    // An address freed earlier in this batch may come back for a new component.
    if (_leaving.contains(&component)) DropLeaving();
    _components.push_back(&component);
}

void Engine::Unregister(Component& component) {
    if (_collectLeaving) {
        _leaving.insert(&component);
        return;
    }
    std::erase(_components, &component);
    std::erase(_pendingStart, &component);
}

void Engine::DropLeaving() {
    if (_leaving.empty()) return;
    const auto left = [this](Component* c) { return _leaving.contains(c); };
    std::erase_if(_components, left);
    std::erase_if(_pendingStart, left);
    _leaving.clear();
}

void Engine::FreeAll(const std::function<void()>& free) {
    const bool outer = !_collectLeaving;
    _collectLeaving = true;
    free();
    if (outer) {
        _collectLeaving = false;
        DropLeaving();
    }
}

void Engine::QueueStart(Component& component) { _pendingStart.push_back(&component); }

void Engine::ForEachComponent(const std::function<void(Component&)>& action) {
    DropLeaving();
    for (auto* c : std::vector(_components))
        if (c->_awoken && !c->_destroyed) action(*c);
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
    object.Walk(true, [](const GameObject& o) {
        for (auto* c : o.components()) c->Deactivate();
        return true;
    });
    object.Walk(true, [](const GameObject& o) {
        for (auto* c : o.components()) c->RunDestroy();
        return true;
    });
    auto owned = object.DetachFromParent();
    FreeAll([&] { owned.reset(); });
}

void Engine::DestroyNow(Component& component) {
    component.RunDestroy();
    auto& list = component._gameObject->_components;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == &component; });
    if (it == list.end()) return;
    auto owned = std::move(*it);
    list.erase(it);
    Unregister(*owned);
    owned.reset();
}

// --- timers --------------------------------------------------------------------------------

std::uint64_t Engine::AddTimer(const Component* owner, std::string name, std::function<void()> action, double delay,
                               double interval) {
    const auto id = _nextTimerId++;
    _timers.push_back({id, owner, std::move(name), std::move(action), _time.time + std::max(0.0, delay), interval,
                       _time.frameCount});
    return id;
}

void Engine::CancelTimers(const Component* owner, std::string_view name) {
    for (auto& t : _timers)
        if (t.owner == owner && t.name == name) t.cancelled = true;
}

void Engine::CancelTimers(const Component* owner) {
    for (auto& t : _timers)
        if (t.owner == owner) t.cancelled = true;
}

bool Engine::HasTimer(const Component* owner, std::string_view name) const {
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
            it->cancelled = true;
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

void Engine::RunStartsAndUpdates() {
    auto starts = std::exchange(_pendingStart, {});
    for (auto* c : starts) {
        if (c->_started) continue;
        if (c->_live && !c->_destroyRequested)
            c->RunStart();
        else if (!c->_destroyed)
            _pendingStart.push_back(c);  // starts once it is enabled again
    }
    for (auto* c : std::vector(_components))
        if (c->_started && c->_live && !c->_destroyRequested) Guarded(*c, "Update", [c] { c->Update(); });
}

void Engine::RunLateUpdates() {
    for (auto* c : std::vector(_components))
        if (c->_started && c->_live && !c->_destroyRequested) Guarded(*c, "LateUpdate", [c] { c->LateUpdate(); });
}

void Engine::Step(double deltaSeconds) {
    if (deltaSeconds < 0) deltaSeconds = 0;
    _inFrame = true;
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

int Engine::Run(std::optional<std::uint64_t> maxFrames) {
    constexpr double kMaxDelta = 1.0 / 3.0;
    double last = _clock->NowSeconds();
    std::uint64_t frames = 0;
    while (!_quitRequested && (!maxFrames || frames < *maxFrames)) {
        const double frameLength = 1.0 / std::max(1, _targetFrameRate);
        const double start = _clock->NowSeconds();
        const double delta = frames == 0 ? frameLength : std::min(start - last, kMaxDelta);
        last = start;
        Step(delta);
        ++frames;
        _clock->SleepFor(frameLength - (_clock->NowSeconds() - start));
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
