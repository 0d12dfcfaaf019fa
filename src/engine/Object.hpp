#pragma once
// Scene objects and their components.
//
// A GameObject owns its children and its components. It has a name, a tag, its own
// active flag and a cached active-in-hierarchy flag. Components follow one lifecycle:
//   Awake      once, when the object is first active in the hierarchy;
//   OnEnable   each time the component becomes active and enabled;
//   Start      once, before its first Update;
//   Update, LateUpdate   every frame while active and enabled;
//   OnDisable  each time it stops being active and enabled (its jobs stop then);
//   OnDestroy  once, when it is really destroyed at the end of the frame (if it awoke).
// Destruction is deferred to the end of the frame; until then the object still exists
// (IsDestroying() tells) but gets no more updates. Weak references (Ref) see the object
// alive until it is really destroyed.

#include "engine/ComponentList.hpp"
#include "engine/Job.hpp"
#include "engine/Ref.hpp"
#include "engine/SmallBlockPool.hpp"

#include <boost/container/small_vector.hpp>

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Engine;
class Scene;
class GameObject;
class DiContainer;

class Component {
public:
    Component();
    virtual ~Component();
    ENGINE_POOLED_ALLOCATION
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *_gameObject; }
    Scene& scene() const;
    Engine& engine() const;

    bool enabled() const { return _enabled; }
    void set_enabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool IsDestroying() const { return _destroyRequested; }
    // Made when first asked for: most components are never referred to weakly.
    const LifeToken& lifeToken() const {
        if (!_life) _life = std::make_shared<const bool>(true);
        return _life;
    }

    template <class T>
    T* GetComponent() const;

    // Stamps the object as changed for the screen front ends (see GameObject::MarkChanged);
    // nothing before the component is attached.
    void MarkChanged(bool wholeSubtree = false) const;

    // The kinds of the class (bits a class that is often looked for declares with its
    // kComponentKind and ComponentKindOf, ORed with its base's), so a look-up by such a type
    // is a test of bits instead of a dynamic_cast of every component; 0 for the rest.
    virtual std::uint32_t componentKinds() const { return 0; }

    // The container calls this when it injects the object: the component's injection method.
    virtual void InjectDependencies(DiContainer& container);

    // Jobs owned by this component: they stop when it is disabled or destroyed.
    Job StartJob(Job job);
    void StopJob(const Job& job);
    void StopAllJobs();

    // Delayed and repeating calls on game time, by name; cancelled when the component is destroyed.
    void Invoke(std::string name, std::function<void()> action, double delay);
    void InvokeRepeating(std::string name, std::function<void()> action, double delay, double rate);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A component that does not override these is never visited for them again.
    virtual void Update() { _noUpdate = true; }
    virtual void LateUpdate() { _noLateUpdate = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;
    template <class, int>
    friend class ComponentList;
    void Activate();     // the component became active and enabled, or awoke so
    void Deactivate();   // it stopped being active and enabled
    void RunStart();
    void RunDestroy();

    GameObject* _gameObject = nullptr;
    mutable LifeToken _life;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;  // OnEnable has run and OnDisable has not
    bool _destroyRequested = false;
    bool _destroyed = false;
    bool _noUpdate = false;      // the component has no Update of its own
    bool _noLateUpdate = false;  // nor LateUpdate
    bool _ranJobs = false;       // it started a job once: its end stops what runs
    bool _setTimers = false;     // it asked for a delayed call once: its end cancels them
    std::uint64_t _order = 0;    // creation order
    std::size_t _slots[5] = {ComponentList<Component, 0>::npos, ComponentList<Component, 0>::npos,
                             ComponentList<Component, 0>::npos, ComponentList<Component, 0>::npos,
                             ComponentList<Component, 0>::npos};
};

// A component type whose look-up goes by its kind bits: it declares its own bit and itself as
// the owner of the bit (a class deriving from it without declaring its own is looked up by
// dynamic_cast, never by its base's bit).
template <class T>
concept KindedComponent = requires {
    { T::kComponentKind } -> std::convertible_to<std::uint32_t>;
    typename T::ComponentKindOf;
} && std::is_same_v<typename T::ComponentKindOf, T>;

template <class T>
Ref<T> MakeRef(T& target) {
    return Ref<T>(&target, target.lifeToken());
}

class GameObject {
public:
    ENGINE_POOLED_ALLOCATION
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return _name; }
    void set_name(std::string name) {
        if (name == _name) return;
        _name = std::move(name);
        MarkChanged();  // both screen front ends show names
    }
    const std::string& tag() const { return _tag; }
    void set_tag(std::string tag) { _tag = std::move(tag); }
    // The path from the root, names joined by '/'.
    std::string path() const;

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroying() const { return _destroyRequested; }
    // Made when first asked for, like a component's.
    const LifeToken& lifeToken() const {
        if (!_life) _life = std::make_shared<const bool>(true);
        return _life;
    }

    Scene& scene() const { return *_scene; }
    Engine& engine() const;

    // --- hierarchy
    GameObject* parent() const { return _parent; }
    std::size_t childCount() const { return _children.size(); }
    GameObject& child(std::size_t index) const { return *_children.at(index); }
    std::vector<GameObject*> children() const;
    GameObject& CreateChild(std::string name);
    // Moves this object under another parent (null: a root of its scene), kept last.
    void SetParent(GameObject* parent);
    std::size_t siblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    bool IsChildOf(const GameObject& ancestor) const;

    GameObject* FindChild(std::string_view name) const;         // direct children
    GameObject* Find(std::string_view path) const;              // "a/b/c" below this object
    GameObject* FindDescendant(std::string_view name) const;    // depth-first, inactive included

    // --- components
    template <class T, class... Args>
        requires std::is_base_of_v<Component, T>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        if constexpr (KindedComponent<T>) {
            if (!(_kinds & T::kComponentKind)) return nullptr;
            for (auto& c : _components)
                if (c->componentKinds() & T::kComponentKind) return static_cast<T*>(c.get());
        } else {
            for (auto& c : _components)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        if constexpr (KindedComponent<T>) {
            if (!(_kinds & T::kComponentKind)) return out;
            for (auto& c : _components)
                if (c->componentKinds() & T::kComponentKind) out.push_back(static_cast<T*>(c.get()));
        } else {
            for (auto& c : _components)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // Whether one of its components is of a kind among `kinds` (see Component::componentKinds).
    bool HasComponentKind(std::uint32_t kinds) const { return (_kinds & kinds) != 0; }
    // Counts every change of any object's parent, sibling order or components, in every
    // scene: what is cached from the shape of the tree holds while it stays the same.
    static std::uint64_t hierarchyVersion();
    // What the screen front ends follow. A change that shows (activity, a component's state a
    // front end reads, the children and their order) stamps the object and its ancestors from
    // one clock; a change that moves or restyles everything below (placement, activity,
    // components added or removed, a canvas group) also stamps the object's subtree. What a
    // front end built from a subtree at a clock value holds while the object's change stamp
    // is not later and no subtree stamp on the way down to it is. A new object is stamped.
    void MarkChanged(bool wholeSubtree = false);
    std::uint64_t changeStamp() const { return _changeStamp; }
    std::uint64_t subtreeStamp() const { return _subtreeStamp; }
    static std::uint64_t changeClock();

    // This object first, then its descendants depth-first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&](const GameObject& o) {
            for (auto* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->_parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    std::vector<Component*> components() const;

    // Visits this object and its descendants depth-first; stops when visit returns false.
    // Returns false when stopped.
    bool Walk(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

private:
    friend class Scene;
    friend class Engine;
    friend class Component;
    GameObject(Scene& scene, std::string name);
    void Attach(std::unique_ptr<Component> component);
    void ComponentsChanged();  // recounts the kinds
    void UpdateActiveInHierarchy();
    void SetSceneRecursive(Scene& scene);
    std::unique_ptr<GameObject> DetachFromParent();

    Scene* _scene;
    std::string _name;
    std::string _tag = "Untagged";
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    // Most objects have one to three components: they are kept in the object.
    boost::container::small_vector<std::unique_ptr<Component>, 3> _components;
    mutable LifeToken _life;
    std::uint32_t _kinds = 0;  // the components' kinds, ORed
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyRequested = false;
    std::uint64_t _changeStamp = 0;   // the latest change of this object or below it
    std::uint64_t _subtreeStamp = 0;  // the latest change of everything below it
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

}  // namespace engine
