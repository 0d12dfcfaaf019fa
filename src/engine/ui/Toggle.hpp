#pragma once
// An on/off toggle, optionally one of a group where at most one is on.
//
// isOn's setter raises onValueChanged(value) when the value changes; a click flips it.
// The graphic (the check mark) is enabled exactly while the toggle is on. In a group, a
// toggle turned on turns the others off; the one that is on cannot be turned off unless
// the group allows switching all off.

#include "engine/ui/ComponentKinds.hpp"
#include "engine/Event.hpp"
#include "engine/ui/Selectable.hpp"

#include <vector>

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static constexpr std::uint32_t kComponentKind = kinds::Toggle;
    using ComponentKindOf = Toggle;
    std::uint32_t componentKinds() const override { return Selectable::componentKinds() | kComponentKind; }

    ~Toggle() override;

    bool isOn() const { return _isOn; }
    void set_isOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return _group.Get(); }
    void set_group(ToggleGroup* group);
    Graphic* graphic() const { return _graphic.Get(); }
    void set_graphic(Graphic* graphic);

    Event<bool> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void InternalToggle();
    void UpdateGraphic();

    bool _isOn = true;
    Ref<ToggleGroup> _group;
    Ref<Graphic> _graphic;
};

class ToggleGroup : public UIBehaviour {
public:
    bool allowSwitchOff() const { return _allowSwitchOff; }
    void set_allowSwitchOff(bool value) { _allowSwitchOff = value; }

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other toggle of the group off (with their events).
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    std::vector<Toggle*> toggles() const;

private:
    std::vector<Ref<Toggle>> _toggles;
    bool _allowSwitchOff = false;
};

}  // namespace engine::ui
