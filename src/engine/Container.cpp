/*
 * Keeps a list of bindings and makes services from them on request. Each binding is stored in
 * order and indexed by contract type; a lookup by type and id leads to Produce, which runs the
 * binding's factory and converts the result to the contract. Start checks declared dependencies,
 * makes the eager and hook services and fills the hook lists that Tick, LateTick and Dispose then
 * walk.
 */
#include "engine/Container.hpp"

#include "engine/Scene.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace engine {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name = DemangledName(type);
    // Cut template arguments off before looking for the last scope.
    const auto angle = name.find('<');
    // With no '<', angle is npos and the whole name is searched. For "a::Foo<b::Bar>" the search
    // starts at 6, finds the scope at 1 and gives "Foo<b::Bar>": the arguments stay in the result.
    const auto scope = name.rfind("::", angle);
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

DiContainer::DiContainer(Scene* scene) : _scene(scene) {
    // Bound by reference, so the container holds no owning pointer to itself.
    Bind<DiContainer>().FromInstance(*this);
}

DiContainer::~DiContainer() { Dispose(); }

std::shared_ptr<detail::Binding> DiContainer::AddBinding(std::type_index contract, std::string name) {
    auto binding = std::make_shared<detail::Binding>(contract, std::move(name));
    _bindings.push_back(binding);
    // The index holds raw pointers; _bindings owns what they point to.
    _byContract[contract].push_back(binding.get());
    return binding;
}

detail::Binding* DiContainer::FindBinding(std::type_index contract, std::string_view id) const {
    auto it = _byContract.find(contract);
    if (it == _byContract.end()) return nullptr;
    // Among bindings with the same type and id, the first one added wins.
    for (auto* b : it->second)
        if (b->id == id) return b;
    return nullptr;
}

std::vector<detail::Binding*> DiContainer::FindBindings(std::type_index contract) const {
    auto it = _byContract.find(contract);
    return it == _byContract.end() ? std::vector<detail::Binding*>{} : it->second;
}

std::string DiContainer::IdSuffix(std::string_view id) {
    return id.empty() ? std::string() : " with id \"" + std::string(id) + "\"";
}

std::shared_ptr<void> DiContainer::Produce(detail::Binding& binding) {
    if (!binding.make || !binding.upcast)
        throw CompositionError("The binding of " + binding.contractName + " names no implementation");
    if (binding.lifetime == detail::Lifetime::Transient) return binding.upcast(binding.make(*this));

    auto& slot = *binding.slot;
    if (!slot.concrete) {
        // Reached when making A needs B and B needs A again, before A's slot is filled.
        if (slot.making) throw CompositionError("Circular dependency while making " + binding.contractName);
        slot.making = true;
        try {
            slot.concrete = binding.make(*this);
        } catch (...) {
            // Cleared so that a later resolve tries again instead of reporting a cycle.
            slot.making = false;
            throw;
        }
        slot.making = false;
    }
    // A base can lie at another address than the object, and Resolve casts the void pointer
    // straight to the contract, so it must be adjusted here.
    return binding.upcast(slot.concrete);
}

GameObject& DiContainer::NewObject(const std::string& name) {
    if (!_scene) throw CompositionError("No scene to make the object \"" + name + "\" in");
    return _scene->CreateObject(name);
}

void DiContainer::InjectGameObject(GameObject& object) {
    // Gathered before any injection, so components added by an injection method don't disturb the
    // walk.
    std::vector<Component*> components;
    object.Walk(true, [&](const GameObject& o) {
        for (auto* c : o.components()) components.push_back(c);
        return true;
    });
    for (auto* c : components) c->InjectDependencies(*this);
}

void DiContainer::Start() {
    if (_started) return;
    std::string missing;
    for (auto& b : _bindings)
        for (auto& d : b->dependencies)
            if (d.required && !FindBinding(d.type, d.id))
                missing += "\n  " + b->contractName + " needs " + d.name + IdSuffix(d.id);
    // Thrown with all the gaps listed, before _started is set or any service is made here.
    if (!missing.empty()) throw CompositionError("Missing bindings:" + missing);

    _started = true;
    for (auto& b : _bindings) {
        if (b->lifetime == detail::Lifetime::Single && (b->nonLazy || b->hooks)) Produce(*b);
        if (b->hooks && !b->slot->hooksRegistered) {
            b->slot->hooksRegistered = true;
            b->hooks(*this, b->slot->concrete);
        }
    }
    for (auto& i : std::vector(_initializables)) i->Initialize();
}

void DiContainer::Tick() {
    for (auto& t : std::vector(_tickables)) t->Tick();
}

void DiContainer::LateTick() {
    for (auto& t : std::vector(_lateTickables)) t->LateTick();
}

void DiContainer::Dispose() {
    if (_disposed) return;
    // Set first, so a Dispose hook that calls back in returns at once.
    _disposed = true;
    for (auto it = _disposables.rbegin(); it != _disposables.rend(); ++it) (*it)->Dispose();
    _initializables.clear();
    _tickables.clear();
    _lateTickables.clear();
    _disposables.clear();
}

}  // namespace engine
