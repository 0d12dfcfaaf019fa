/*
 * Keeps the tree of game objects and takes their components through Awake, OnEnable, OnDisable and
 * OnDestroy as activity and parents change. A parent owns its children and a scene its roots, so a
 * move hands over a unique_ptr. Whether an object is effectively active is cached and pushed down
 * the tree by UpdateActiveInHierarchy, which wakes and switches components on the way. Callbacks
 * can change the tree again, so flags are set before a callback and read again after it. Two
 * global counters record structural changes and marked changes.
 */
#include "engine/Object.hpp"

#include "engine/Engine.hpp"
#include "engine/Scene.hpp"

#include <algorithm>
#include <atomic>

namespace engine {

// --- Component -------------------------------------------------------------------------

Component::Component() = default;

Component::~Component() = default;

Scene& Component::scene() const { return _gameObject->scene(); }
Engine& Component::engine() const { return _gameObject->engine(); }

void Component::InjectDependencies(DiContainer& /*container*/) {}

bool Component::isActiveAndEnabled() const {
    return _enabled && _gameObject && _gameObject->activeInHierarchy() && !_destroyed;
}

void Component::set_enabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    MarkChanged(true);
    // Before Awake only the flag is kept; Attach or UpdateActiveInHierarchy acts on it when the
    // component is awoken.
    if (!_gameObject || !_awoken) return;
    if (enabled && _gameObject->activeInHierarchy())
        Activate();
    else if (!enabled)
        Deactivate();
}

void Component::Activate() {
    if (_live || _destroyed || _destroyRequested) return;
    // Live before OnEnable runs, so a callback that disables the component goes through
    // Deactivate; the check below then skips Activated.
    _live = true;
    ++engine()._activations;
    engine()._live.Add(*this);
    engine().Guarded(*this, "OnEnable", [this] { OnEnable(); });
    if (_live) engine().Activated(*this);
}

void Component::Deactivate() {
    if (!_live) return;
    _live = false;
    engine()._live.Remove(*this);
    engine().Deactivated(*this);
    engine().Guarded(*this, "OnDisable", [this] { OnDisable(); });
    // Comes after OnDisable, so that a job the callback itself started is stopped too. Timers are
    // left alone until RunDestroy or a cancel.
    if (_ranJobs) engine().jobs().StopAllOwnedBy(this);
}

void Component::RunStart() {
    _started = true;
    engine().Guarded(*this, "Start", [this] { Start(); });
    if (_live && !_destroyRequested) engine().Activated(*this);
}

void Component::RunDestroy() {
    if (_destroyed) return;
    Deactivate();
    // Set between the two callbacks: from here on StartJob refuses, so OnDestroy cannot leave a
    // job behind.
    _destroyed = true;
    if (_awoken) engine().Guarded(*this, "OnDestroy", [this] { OnDestroy(); });
    // Deactivate does nothing for a component that is not live, such as one that started a job in
    // Awake and then disabled itself; that job ends here.
    if (_ranJobs) engine().jobs().StopAllOwnedBy(this);
    if (_setTimers) engine().CancelTimers(this);
}

Job Component::StartJob(Job job) {
    if (!isActiveAndEnabled()) {
        engine().log().Warning("A job could not be started because '" + _gameObject->path() +
                               "' is not active and enabled");
        return job;
    }
    // Set before the start, because the first step runs inside it and may disable this component,
    // which must then stop the job.
    _ranJobs = true;
    engine().jobs().Start(job, this);
    return job;
}

void Component::StopJob(const Job& job) { engine().jobs().Stop(job, this); }
void Component::StopAllJobs() { engine().jobs().StopAllOwnedBy(this); }

void Component::Invoke(std::string name, std::function<void()> action, double delay) {
    _setTimers = true;
    engine().AddTimer(this, std::move(name), std::move(action), delay, -1.0);
}

void Component::InvokeRepeating(std::string name, std::function<void()> action, double delay, double rate) {
    _setTimers = true;
    // A negative rate becomes 0, so a repeating timer is never passed on with the -1.0 that Invoke
    // uses.
    engine().AddTimer(this, std::move(name), std::move(action), delay, rate < 0 ? 0 : rate);
}

void Component::CancelInvoke(std::string_view name) { engine().CancelTimers(this, name); }
void Component::CancelInvoke() { engine().CancelTimers(this); }
bool Component::IsInvoking(std::string_view name) const { return engine().HasTimer(this, name); }

// --- GameObject ------------------------------------------------------------------------

namespace {
std::atomic<std::uint64_t> g_hierarchyVersion{0};
void HierarchyChanged() { g_hierarchyVersion.fetch_add(1, std::memory_order_relaxed); }
}  // namespace

std::uint64_t GameObject::hierarchyVersion() { return g_hierarchyVersion.load(std::memory_order_relaxed); }

namespace {
std::atomic<std::uint64_t> g_changeClock{0};
}  // namespace

std::uint64_t GameObject::changeClock() { return g_changeClock.load(std::memory_order_relaxed); }

void GameObject::MarkChanged(bool wholeSubtree) {
    // fetch_add returns the old value, so a clock at 41 gives stamp 42. The stamp goes to this
    // object and all its ancestors, while _subtreeStamp is set on this object alone.
    const std::uint64_t stamp = g_changeClock.fetch_add(1, std::memory_order_relaxed) + 1;
    if (wholeSubtree) _subtreeStamp = stamp;
    for (GameObject* o = this; o; o = o->_parent) o->_changeStamp = stamp;
}

void Component::MarkChanged(bool wholeSubtree) const {
    if (_gameObject) _gameObject->MarkChanged(wholeSubtree);
}

void GameObject::ComponentsChanged() {
    // Built anew, since two components may share a kind bit and removing one must not clear it.
    _kinds = 0;
    for (auto& c : _components) _kinds |= c->componentKinds();
    HierarchyChanged();
    MarkChanged(true);
}

GameObject::GameObject(Scene& scene, std::string name)
    : _scene(&scene), _name(std::move(name)) {
    MarkChanged(true);
}

GameObject::~GameObject() {
    // Children go first; then this object's components leave the engine's registry.
    _children.clear();
    for (auto& c : _components) _scene->engine().Unregister(*c);
    _components.clear();
    _kinds = 0;
    HierarchyChanged();
}

Engine& GameObject::engine() const { return _scene->engine(); }

std::string GameObject::path() const {
    return _parent ? _parent->path() + "/" + _name : _name;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    MarkChanged(true);
    UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
    const bool now = _activeSelf && (_parent == nullptr || _parent->_activeInHierarchy);
    // With no change here nothing below can change either, so the walk stops. A child switched on
    // under an inactive parent ends here.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    for (auto* c : components()) {
        if (now) {
            if (!c->_awoken) {
                // Set before the call, so an Awake that toggles activity is not entered twice.
                c->_awoken = true;
                engine().Guarded(*c, "Awake", [c] { c->Awake(); });
            }
            if (c->_enabled && _activeInHierarchy) c->Activate();
        } else {
            c->Deactivate();
        }
    }
    for (auto* child : children()) child->UpdateActiveInHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> owned) {
    Component* c = owned.get();
    c->_gameObject = this;
    // A component added to an object already marked for destruction takes over the mark, and
    // Activate then refuses it.
    if (_destroyRequested) c->_destroyRequested = true;
    _components.push_back(std::move(owned));
    _kinds |= c->componentKinds();
    HierarchyChanged();
    MarkChanged(true);
    engine().Register(*c);
    if (_activeInHierarchy) {
        c->_awoken = true;
        engine().Guarded(*c, "Awake", [c] { c->Awake(); });
        if (c->_enabled && _activeInHierarchy) c->Activate();
    }
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> out;
    out.reserve(_components.size());
    for (auto& c : _components) out.push_back(c.get());
    return out;
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(_children.size());
    for (auto& c : _children) out.push_back(c.get());
    return out;
}

GameObject& GameObject::CreateChild(std::string name) { return _scene->CreateObject(std::move(name), this); }

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = _parent; o; o = o->_parent)
        if (o == &ancestor) return true;
    return false;
}

std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    if (!_parent) return _scene->ReleaseRoot(*this);
    // Marked while the link still stands, as later marks no longer climb to the old parent.
    _parent->MarkChanged();
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    auto owned = std::move(*it);
    siblings.erase(it);
    _parent = nullptr;
    return owned;
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == _parent) return;
    // A loop in the tree would make objects own themselves and upward walks endless.
    if (parent == this || (parent && parent->IsChildOf(*this))) {
        engine().log().Error("Cannot parent '" + path() + "' under itself or one of its descendants");
        return;
    }
    auto owned = DetachFromParent();
    HierarchyChanged();
    if (parent) {
        _parent = parent;
        parent->_children.push_back(std::move(owned));
        SetSceneRecursive(*parent->_scene);
    } else {
        _scene->AdoptRoot(std::move(owned));
    }
    MarkChanged(true);
    // Comes last because it reads the new parent's state: an active object moved under an inactive
    // one is deactivated here.
    UpdateActiveInHierarchy();
}

void GameObject::SetSceneRecursive(Scene& scene) {
    _scene = &scene;
    for (auto& c : _children) c->SetSceneRecursive(scene);
}

std::size_t GameObject::siblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : _scene->_roots;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    const std::size_t from = siblingIndex();
    index = std::min(index, siblings.size() - 1);
    HierarchyChanged();
    MarkChanged(true);
    auto owned = std::move(siblings[from]);
    // The index counts after removal: moving A to 2 in A, B, C, D leaves B, C, D and the insert
    // gives B, C, A, D.
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (auto& c : _children)
        if (c->_name == name) return c.get();
    return nullptr;
}

// Takes one name per step: "Arm/Hand" finds child Arm, then its child Hand. An empty path gives
// this object, and a trailing slash changes nothing.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (at && !path.empty()) {
        const auto slash = path.find('/');
        const auto segment = path.substr(0, slash);
        at = at->FindChild(segment);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
    GameObject* found = nullptr;
    for (auto& c : _children) {
        // Walk stops as soon as the visitor returns false, so the first match in depth-first order
        // wins; inactive objects count.
        c->Walk(true, [&](const GameObject& o) {
            if (o._name == name) found = const_cast<GameObject*>(&o);
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}

// False means the visitor asked to stop and is passed up through every level; a skipped inactive
// branch returns true so its siblings are still visited.
bool GameObject::Walk(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    if (!includeInactive && !_activeInHierarchy) return true;
    if (!visit(*this)) return false;
    for (auto* child : children())
        if (!child->Walk(includeInactive, visit)) return false;
    return true;
}

}  // namespace engine
