#pragma once
// The dependency-injection container.
//
//   container.Bind<ISerializerService>().To<JsonSerializer>().AsSingle();
//   container.Bind<IHttpRequest>().To<HttpRequest>().AsTransient();          // per use
//   container.Bind<AppSettings>().FromInstance(settings);
//   container.BindInterfacesTo<Dispatcher, IDispatcher>().AsSingle();        // + its hooks
//   container.Bind<IRunner>().FromNewComponentOnNewGameObject<Runner>("_Runner").AsSingle();
//   container.Bind<IExternal>().To<External>().AsSingle().NonLazy();         // made at once
//
// Constructor injection: a class lists what its constructor takes, in order:
//   class Dispatcher : public IDispatcher {
//   public:
//       using Inject = engine::Inject<AppSettings, engine::All<IStore>, engine::Optional<ILog>>;
//       Dispatcher(std::shared_ptr<AppSettings>, std::vector<std::shared_ptr<IStore>>, std::shared_ptr<ILog>);
//   };
// A class without `Inject` is made with its default constructor. Scene components get
// their services through their injection method (Component::InjectDependencies), usually
// by `container.Call(*this, &Page::Construct)`, whose parameters are resolved by type.
//
// Binding under all interfaces (BindInterfacesTo / BindInterfacesAndSelfTo) also registers
// the class's start and per-frame hooks (IInitializable, ITickable, ILateTickable,
// IDisposable). When the container starts it makes, in binding order, every service bound
// as made at once and every hook service; then it calls Initialize in binding order. Tick
// and LateTick run every frame, and Dispose in reverse order at the end.
// A missing dependency is a composition failure: CompositionError, at Start at the latest.

#include "engine/Disposable.hpp"
#include "engine/Object.hpp"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Scene;

struct CompositionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};
class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

template <class... T>
struct Inject {};
template <class T>
struct All {};          // every binding of T, in binding order
template <class T>
struct Optional {};     // null when nothing is bound

// An id given at compile time, for Named<T, "UIRoot">.
template <std::size_t N>
struct FixedString {
    char text[N]{};
    constexpr FixedString(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
    constexpr std::string_view view() const { return {text, N - 1}; }
};
template <class T, FixedString Id>
struct Named {};

std::string DemangledName(const std::type_info& type);
template <class T>
std::string TypeName() {
    return DemangledName(typeid(T));
}
// The name without its namespaces: "Mafia::Foo" -> "Foo".
std::string ShortTypeName(const std::type_info& type);

class DiContainer;

namespace detail {
enum class Lifetime { Transient, Single };

struct InstanceSlot {
    std::shared_ptr<void> concrete;
    bool making = false;
    bool hooksRegistered = false;
};

struct Dependency {
    std::type_index type;
    std::string id;
    std::string name;
    bool required;
};

struct Binding {
    Binding(std::type_index c, std::string name) : contract(c), contractName(std::move(name)) {}
    std::type_index contract;
    std::string contractName;
    std::string id;
    Lifetime lifetime = Lifetime::Transient;
    bool nonLazy = false;
    std::shared_ptr<InstanceSlot> slot = std::make_shared<InstanceSlot>();
    std::function<std::shared_ptr<void>(DiContainer&)> make;                     // the concrete object
    std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)> upcast;  // concrete -> contract
    std::function<void(DiContainer&, const std::shared_ptr<void>&)> hooks;      // all-interfaces bindings
    std::vector<Dependency> dependencies;
};

template <class T>
struct DependencyOf {
    static void Add(std::vector<Dependency>& out) { out.push_back({typeid(T), "", TypeName<T>(), true}); }
};
template <class T>
struct DependencyOf<All<T>> {
    static void Add(std::vector<Dependency>&) {}
};
template <class T>
struct DependencyOf<Optional<T>> {
    static void Add(std::vector<Dependency>&) {}
};
template <class T, FixedString Id>
struct DependencyOf<Named<T, Id>> {
    static void Add(std::vector<Dependency>& out) {
        out.push_back({typeid(T), std::string(Id.view()), TypeName<T>(), true});
    }
};

template <class T>
std::vector<Dependency> DependenciesOf() {
    std::vector<Dependency> out;
    if constexpr (requires { typename T::Inject; }) {
        []<class... D>(Inject<D...>, std::vector<Dependency>& deps) {
            (DependencyOf<D>::Add(deps), ...);
        }(typename T::Inject{}, out);
    }
    return out;
}

// A shared_ptr that does not own: for components, which their objects own.
template <class T>
std::shared_ptr<T> NonOwning(T* p) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), p);
}

template <class T>
struct MethodParameter;
template <class T>
struct MethodParameter<std::shared_ptr<T>> {
    static std::shared_ptr<T> Resolve(DiContainer& c);
};
template <class T>
struct MethodParameter<std::vector<std::shared_ptr<T>>> {
    static std::vector<std::shared_ptr<T>> Resolve(DiContainer& c);
};
}  // namespace detail

class BindingBuilderBase {
public:
    explicit BindingBuilderBase(std::vector<std::shared_ptr<detail::Binding>> bindings)
        : _bindings(std::move(bindings)) {}

protected:
    void SetLifetime(detail::Lifetime l) {
        for (auto& b : _bindings) b->lifetime = l;
    }
    void SetNonLazy() {
        for (auto& b : _bindings) b->nonLazy = true;
    }
    void SetId(std::string id) {
        for (auto& b : _bindings) b->id = id;
    }
    void SetMake(std::function<std::shared_ptr<void>(DiContainer&)> make, std::vector<detail::Dependency> deps) {
        for (auto& b : _bindings) {
            b->make = make;
            b->dependencies = deps;
        }
    }
    std::vector<std::shared_ptr<detail::Binding>> _bindings;
};

template <class Self>
class FluentBinding : public BindingBuilderBase {
public:
    using BindingBuilderBase::BindingBuilderBase;
    Self& AsSingle() {
        SetLifetime(detail::Lifetime::Single);
        return self();
    }
    Self& AsTransient() {
        SetLifetime(detail::Lifetime::Transient);
        return self();
    }
    Self& NonLazy() {
        SetNonLazy();
        return self();
    }
    Self& WithId(std::string id) {
        SetId(std::move(id));
        return self();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

class DiContainer {
public:
    // `scene` is where components bound "on a new object" are made (may be null).
    explicit DiContainer(Scene* scene = nullptr);
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    Scene* scene() const { return _scene; }

    // --- binding ------------------------------------------------------------------------
    template <class TContract>
    class Builder : public FluentBinding<Builder<TContract>> {
    public:
        Builder(DiContainer& c, std::shared_ptr<detail::Binding> b)
            : FluentBinding<Builder<TContract>>({b}), _container(c) {
            if constexpr (!std::is_abstract_v<TContract> &&
                          (requires { typename TContract::Inject; } || std::is_default_constructible_v<TContract>))
                To<TContract>();
        }
        template <class T>
            requires std::is_base_of_v<TContract, T> || std::is_same_v<TContract, T>
        Builder& To() {
            this->SetMake([](DiContainer& c) { return std::static_pointer_cast<void>(c.Construct<T>()); },
                          detail::DependenciesOf<T>());
            this->_bindings[0]->upcast = Upcast<T>;
            return *this;
        }
        Builder& FromInstance(std::shared_ptr<TContract> instance) {
            this->SetMake([instance](DiContainer&) { return std::static_pointer_cast<void>(instance); }, {});
            this->_bindings[0]->upcast = Upcast<TContract>;
            this->SetLifetime(detail::Lifetime::Single);
            return *this;
        }
        // An object that someone else owns (a scene object, a record of the caller's).
        Builder& FromInstance(TContract& instance) { return FromInstance(detail::NonOwning(&instance)); }
        Builder& FromMethod(std::function<std::shared_ptr<TContract>(DiContainer&)> method) {
            this->SetMake([method](DiContainer& c) { return std::static_pointer_cast<void>(method(c)); }, {});
            this->_bindings[0]->upcast = Upcast<TContract>;
            return *this;
        }
        template <class T>
            requires std::is_base_of_v<Component, T> && (std::is_base_of_v<TContract, T> || std::is_same_v<TContract, T>)
        Builder& FromNewComponentOnNewGameObject(std::string objectName = {}) {
            this->SetMake([objectName](DiContainer& c) { return std::static_pointer_cast<void>(c.NewComponent<T>(objectName)); },
                          {});
            this->_bindings[0]->upcast = Upcast<T>;
            return *this;
        }

    private:
        template <class T>
        static std::shared_ptr<void> Upcast(const std::shared_ptr<void>& concrete) {
            return std::static_pointer_cast<void>(std::static_pointer_cast<TContract>(std::static_pointer_cast<T>(concrete)));
        }
        DiContainer& _container;
    };

    template <class TContract>
    Builder<TContract> Bind() {
        return Builder<TContract>(*this, AddBinding(typeid(TContract), TypeName<TContract>()));
    }

    template <class T>
    class MultiBuilder : public FluentBinding<MultiBuilder<T>> {
    public:
        using FluentBinding<MultiBuilder<T>>::FluentBinding;
        MultiBuilder& FromNewComponentOnNewGameObject(std::string objectName = {}) {
            this->SetMake([objectName](DiContainer& c) { return std::static_pointer_cast<void>(c.NewComponent<T>(objectName)); },
                          {});
            return *this;
        }
        MultiBuilder& FromInstance(std::shared_ptr<T> instance) {
            this->SetMake([instance](DiContainer&) { return std::static_pointer_cast<void>(instance); }, {});
            this->SetLifetime(detail::Lifetime::Single);
            return *this;
        }
        // Made by the method when first needed, for a class that also takes values of the
        // installer's own (its dependencies are resolved by the method).
        MultiBuilder& FromMethod(std::function<std::shared_ptr<T>(DiContainer&)> method) {
            this->SetMake([method](DiContainer& c) { return std::static_pointer_cast<void>(method(c)); }, {});
            return *this;
        }
    };

    // Binds T under each listed interface, plus the hook interfaces it implements; one instance.
    template <class T, class... Interfaces>
    MultiBuilder<T> BindInterfacesTo() {
        return BindAll<T, false, Interfaces...>();
    }
    template <class T, class... Interfaces>
    MultiBuilder<T> BindInterfacesAndSelfTo() {
        return BindAll<T, true, Interfaces...>();
    }

    // --- resolving ----------------------------------------------------------------------
    template <class T>
    std::shared_ptr<T> Resolve(std::string_view id = {}) {
        auto* binding = FindBinding(typeid(T), id);
        if (!binding) throw CompositionError("Nothing is bound for " + TypeName<T>() + IdSuffix(id));
        return std::static_pointer_cast<T>(Produce(*binding));
    }
    template <class T>
    std::shared_ptr<T> TryResolve(std::string_view id = {}) {
        auto* binding = FindBinding(typeid(T), id);
        return binding ? std::static_pointer_cast<T>(Produce(*binding)) : nullptr;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<T>> out;
        for (auto* binding : FindBindings(typeid(T))) out.push_back(std::static_pointer_cast<T>(Produce(*binding)));
        return out;
    }
    template <class T>
    bool HasBinding(std::string_view id = {}) const {
        return FindBinding(typeid(T), id) != nullptr;
    }

    // Makes a T with constructor injection, without binding it.
    template <class T>
    std::shared_ptr<T> Construct() {
        if constexpr (requires { typename T::Inject; }) {
            return ConstructWith<T>(typename T::Inject{});
        } else {
            return std::make_shared<T>();
        }
    }

    // Calls an injection method with its parameters resolved by type
    // (std::shared_ptr<X> for one service, std::vector<std::shared_ptr<X>> for all of X).
    template <class C, class... P>
    void Call(C& target, void (C::*method)(P...)) {
        (target.*method)(detail::MethodParameter<std::decay_t<P>>::Resolve(*this)...);
    }

    // Calls the injection method of every component of the object and its descendants,
    // inactive ones included, in hierarchy order.
    void InjectGameObject(GameObject& object);

    // A new object in the container's scene with a new T on it, injected.
    template <class T>
    std::shared_ptr<T> NewComponent(const std::string& objectName) {
        auto& object = NewObject(objectName.empty() ? ShortTypeName(typeid(T)) : objectName);
        T& component = object.AddComponent<T>();
        InjectGameObject(object);
        return detail::NonOwning(&component);
    }

    // --- lifecycle ----------------------------------------------------------------------
    // Checks every binding's dependencies, makes the services made at once and the hook
    // services, then runs the start hooks in binding order.
    void Start();
    void Tick();
    void LateTick();
    void Dispose();
    bool started() const { return _started; }

private:
    template <class T, bool Self, class... Interfaces>
    MultiBuilder<T> BindAll();

    template <class T, class... D>
    std::shared_ptr<T> ConstructWith(Inject<D...>) {
        return std::make_shared<T>(ResolveArgument(static_cast<D*>(nullptr))...);
    }
    template <class T>
    std::shared_ptr<T> ResolveArgument(T*) {
        return Resolve<T>();
    }
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveArgument(All<T>*) {
        return ResolveAll<T>();
    }
    template <class T>
    std::shared_ptr<T> ResolveArgument(Optional<T>*) {
        return TryResolve<T>();
    }
    template <class T, FixedString Id>
    std::shared_ptr<T> ResolveArgument(Named<T, Id>*) {
        return Resolve<T>(Id.view());
    }

    std::shared_ptr<detail::Binding> AddBinding(std::type_index contract, std::string name);
    detail::Binding* FindBinding(std::type_index contract, std::string_view id) const;
    std::vector<detail::Binding*> FindBindings(std::type_index contract) const;
    std::shared_ptr<void> Produce(detail::Binding& binding);
    GameObject& NewObject(const std::string& name);
    static std::string IdSuffix(std::string_view id);

    Scene* _scene;
    std::vector<std::shared_ptr<detail::Binding>> _bindings;  // binding order
    std::unordered_map<std::type_index, std::vector<detail::Binding*>> _byContract;
    std::vector<std::shared_ptr<IInitializable>> _initializables;
    std::vector<std::shared_ptr<ITickable>> _tickables;
    std::vector<std::shared_ptr<ILateTickable>> _lateTickables;
    std::vector<std::shared_ptr<IDisposable>> _disposables;
    bool _started = false;
    bool _disposed = false;
};

template <class T, bool Self, class... Interfaces>
DiContainer::MultiBuilder<T> DiContainer::BindAll() {
    auto slot = std::make_shared<detail::InstanceSlot>();
    std::vector<std::shared_ptr<detail::Binding>> made;
    auto add = [&]<class I>(I*) {
        auto b = AddBinding(typeid(I), TypeName<I>());
        b->slot = slot;
        if constexpr (requires { typename T::Inject; } || std::is_default_constructible_v<T>) {
            b->make = [](DiContainer& c) { return std::static_pointer_cast<void>(c.Construct<T>()); };
            b->dependencies = detail::DependenciesOf<T>();
        }
        b->upcast = [](const std::shared_ptr<void>& p) {
            return std::static_pointer_cast<void>(std::static_pointer_cast<I>(std::static_pointer_cast<T>(p)));
        };
        made.push_back(b);
    };
    (add(static_cast<Interfaces*>(nullptr)), ...);
    if constexpr (Self) add(static_cast<T*>(nullptr));
    if constexpr (std::is_base_of_v<IInitializable, T>) add(static_cast<IInitializable*>(nullptr));
    if constexpr (std::is_base_of_v<ITickable, T>) add(static_cast<ITickable*>(nullptr));
    if constexpr (std::is_base_of_v<ILateTickable, T>) add(static_cast<ILateTickable*>(nullptr));
    if constexpr (std::is_base_of_v<IDisposable, T>) add(static_cast<IDisposable*>(nullptr));
    made.front()->hooks = [](DiContainer& c, const std::shared_ptr<void>& p) {
        auto t = std::static_pointer_cast<T>(p);
        if constexpr (std::is_base_of_v<IInitializable, T>) c._initializables.push_back(t);
        if constexpr (std::is_base_of_v<ITickable, T>) c._tickables.push_back(t);
        if constexpr (std::is_base_of_v<ILateTickable, T>) c._lateTickables.push_back(t);
        if constexpr (std::is_base_of_v<IDisposable, T>) c._disposables.push_back(t);
    };
    return MultiBuilder<T>(std::move(made));
}

namespace detail {
template <class T>
std::shared_ptr<T> MethodParameter<std::shared_ptr<T>>::Resolve(DiContainer& c) {
    return c.Resolve<T>();
}
template <class T>
std::vector<std::shared_ptr<T>> MethodParameter<std::vector<std::shared_ptr<T>>>::Resolve(DiContainer& c) {
    return c.ResolveAll<T>();
}
}  // namespace detail

// A factory that makes a new copy of a template object (a prefab) and injects it.
using Prefab = std::function<GameObject&(Scene& scene, GameObject* parent)>;

template <class T>
class PrefabFactory {
public:
    PrefabFactory(DiContainer& container, Prefab prefab) : _container(container), _prefab(std::move(prefab)) {}
    // The T on the new object's root, or null when the template has none.
    T* Create(GameObject* parent = nullptr) {
        GameObject& object = _prefab(*_container.scene(), parent);
        _container.InjectGameObject(object);
        return object.GetComponent<T>();
    }

private:
    DiContainer& _container;
    Prefab _prefab;
};

}  // namespace engine
