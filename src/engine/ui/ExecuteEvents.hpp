#pragma once
// Sending an event to the handlers of an object, or of the first object up the tree
// that has one. Only active and enabled components receive events. A handler that throws
// is logged to the engine log; the others still run.

#include "engine/Object.hpp"

#include <exception>
#include <string>

namespace engine::ui::ExecuteEvents {

void LogHandlerFailure(const GameObject& target, const char* what);

template <class Handler>
bool CanHandle(const GameObject& object) {
    for (auto* h : object.GetComponents<Handler>()) {
        const auto* c = dynamic_cast<const Component*>(h);
        if (c && c->isActiveAndEnabled()) return true;
    }
    return false;
}

// The object itself or its nearest ancestor that can handle the event; null when none.
template <class Handler>
GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent())
        if (CanHandle<Handler>(*o)) return o;
    return nullptr;
}

// Calls `call(handler)` on every active and enabled Handler of the object; true when any.
template <class Handler, class Call>
bool Execute(GameObject* object, Call&& call) {
    if (!object) return false;
    bool handled = false;
    for (auto* h : object->GetComponents<Handler>()) {
        const auto* c = dynamic_cast<const Component*>(h);
        if (!c || !c->isActiveAndEnabled()) continue;
        handled = true;
        try {
            call(*h);
        } catch (const std::exception& e) {
            LogHandlerFailure(*object, e.what());
        } catch (...) {
            LogHandlerFailure(*object, "unknown exception");
        }
    }
    return handled;
}

// Executes on the first object from `object` upwards that handles the event; that object.
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* object, Call&& call) {
    GameObject* target = GetEventHandler<Handler>(object);
    if (target) Execute<Handler>(target, call);
    return target;
}

}  // namespace engine::ui::ExecuteEvents
