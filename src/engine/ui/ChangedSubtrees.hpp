#pragma once
// What the screen front ends share in building again from what changed: a node they keep per
// object they built (with its `object` and the change clock it was `builtAt`, see
// GameObject::MarkChanged) and its `children` in child order.

#include "engine/Object.hpp"

#include <cstddef>
#include <vector>

namespace engine::ui {

// Whether the children of an object built anew must be built anew too: something above moved
// or changed them all (`fresh`), there is no old node, or the object's whole subtree changed
// since its old node was built.
template <class Node>
bool ChildrenFresh(const GameObject& object, const Node* old, bool fresh) {
    return fresh || !old || old->object != &object || object.subtreeStamp() > old->builtAt;
}

// The old node of `child`, the object's child at `index`, among its old node's children
// (null: none). Children seldom move, so the same place is tried first.
template <class Node>
Node* OldChild(std::vector<Node>& olds, std::size_t index, const GameObject& child) {
    if (index < olds.size() && olds[index].object == &child) return &olds[index];
    for (auto& candidate : olds)
        if (candidate.object == &child) return &candidate;
    return nullptr;
}

}  // namespace engine::ui
