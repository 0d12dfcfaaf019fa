#pragma once
// A group setting of a subtree: alpha, interactable and raycast blocking.
//
// The settings combine down the tree: the effective alpha of an object is the product of
// the alphas of the groups on it and its ancestors; it is interactable and receives
// pointer events only while every such group allows it. A group with ignoreParentGroups
// stops the walk: groups above it do not count.

#include "engine/ui/ComponentKinds.hpp"
#include "engine/Object.hpp"

namespace engine::ui {

class CanvasGroup : public Component {
public:
    static constexpr std::uint32_t kComponentKind = kinds::CanvasGroup;
    using ComponentKindOf = CanvasGroup;
    std::uint32_t componentKinds() const override { return Component::componentKinds() | kComponentKind; }

    float alpha() const { return _alpha; }
    void set_alpha(float value);
    bool interactable() const { return _interactable; }
    void set_interactable(bool value) {
        if (value == _interactable) return;
        _interactable = value;
        MarkChanged(true);
    }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void set_blocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void set_ignoreParentGroups(bool value) {
        if (value == _ignoreParentGroups) return;
        _ignoreParentGroups = value;
        MarkChanged(true);
    }

    // Combined over the object and its ancestors (enabled groups only).
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine::ui
