#pragma once
// A layout element (priority 0) whose preferred size copies another rectangle's current
// size: per axis, a preferred size above 0 given here wins; else, when the axis is
// Constrained and a copy target is set, the target's size; else the element's own size.
// Minimum and flexible sizes are the fields as given. The layout it takes part in is
// rebuilt when it is enabled or disabled and when a copied size changes.

#include "engine/ui/Geometry.hpp"
#include "engine/ui/LayoutInterfaces.hpp"
#include "engine/ui/UIBehaviour.hpp"

#include <cstdint>

namespace Mafia::Presentation::Components {

class CopierLayoutElement : public engine::ui::UIBehaviour, public engine::ui::ILayoutElement {
public:
    enum class FitMode : std::int32_t { Unconstrained = 0, Constrained = 1 };

    engine::ui::RectTransform* copyTarget = nullptr;
    FitMode horizontal = FitMode::Unconstrained;
    FitMode vertical = FitMode::Unconstrained;
    float m_minWidth = -1;
    float m_minHeight = -1;
    float m_preferedWidth = -1;
    float m_preferedHeight = -1;
    float m_flexibleWidth = -1;
    float m_flexibleHeight = -1;

    float minWidth() const override { return m_minWidth; }
    float minHeight() const override { return m_minHeight; }
    float preferredWidth() const override;
    float preferredHeight() const override;
    float flexibleWidth() const override { return m_flexibleWidth; }
    float flexibleHeight() const override { return m_flexibleHeight; }
    int layoutPriority() const override { return 0; }

    // Queues a rebuild of the layout this element takes part in.
    void SetDirty();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    float Copied(int axis) const;
    engine::ui::Vector2 _seenTargetSize{-1, -1};
};

}  // namespace Mafia::Presentation::Components
