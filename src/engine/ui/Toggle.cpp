/*
 * Keeps an on/off state, the graphic that shows it and the rule of a group in step. Clicks,
 * submits and both setters end in Set, which checks the group's rule, stores the state, has the
 * group turn the others off, updates the graphic and then raises the event. The group writes the
 * others' _isOn itself instead of calling their Set, so its own rule cannot stop it from turning
 * them off.
 */
#include "engine/ui/Toggle.hpp"

#include <algorithm>

namespace engine::ui {

Toggle::~Toggle() = default;

void Toggle::set_group(ToggleGroup* group) {
    if (auto* old = _group.Get()) old->UnregisterToggle(*this);
    _group = group ? MakeRef(*group) : Ref<ToggleGroup>();
    if (group) {
        group->RegisterToggle(*this);
        if (_isOn) group->NotifyToggleOn(*this);
    }
}

void Toggle::set_graphic(Graphic* graphic) {
    _graphic = graphic ? MakeRef(*graphic) : Ref<Graphic>();
    UpdateGraphic();
}

void Toggle::UpdateGraphic() {
    MarkChanged();
    if (auto* g = _graphic.Get()) g->set_enabled(_isOn);
}

void Toggle::Set(bool value, bool notify) {
    if (value == _isOn) return;
    auto* group = _group.Get();
    // ActiveToggles lists the toggles that are on, so with A alone on, turning A off finds no
    // other and changes nothing. A toggle that is not active and enabled skips this rule and can
    // be turned off.
    if (group && _isOn && !value && !group->allowSwitchOff() && isActiveAndEnabled()) {
        // The one that is on stays on unless another is turned on.
        bool another = false;
        for (auto* t : group->ActiveToggles()) another = another || t != this;
        if (!another) return;
    }
    _isOn = value;
    // The others' off events come before this toggle's on event: with A on, turning B on raises
    // A's false, then B's true. A toggle set on while inactive leaves the others alone here, and
    // OnEnable settles the group later.
    if (group && value && isActiveAndEnabled()) group->NotifyToggleOn(*this, notify);
    UpdateGraphic();
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    set_isOn(!_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (auto* g = _group.Get()) {
        g->RegisterToggle(*this);
        if (_isOn) g->NotifyToggleOn(*this);
    }
    UpdateGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (auto* g = _group.Get()) g->UnregisterToggle(*this);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (auto& t : _toggles)
        if (t.Get() == &toggle) return;
    _toggles.push_back(MakeRef(toggle));
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return t.Get() == &toggle || !t.IsAlive(); });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& t : _toggles)
        if (auto* p = t.Get()) out.push_back(p);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // toggles() returns a new vector, so a listener that joins or leaves the group does not change
    // the list being walked.
    for (auto* t : toggles()) {
        if (t == &toggle || !t->_isOn) continue;
        t->_isOn = false;
        t->UpdateGraphic();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    for (auto* t : toggles()) {
        if (!t->_isOn) continue;
        t->_isOn = false;
        t->UpdateGraphic();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

}  // namespace engine::ui
