#pragma once
// The mafia's role-guess dialog of the tables with ten fixed seats: shown on the tapped seat
// (the arrow of its number, the panel moved to the height of its place), it offers the roles a
// seat's guess view can show; a role sends the guess for the seat and closes the dialog. The
// chosen button stays selected and the others deselected until another role is chosen. An
// object of the table, shown and hidden in place. A mode gives its role enumeration and its hub
// call.

#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Mafia::Presentation::Main::Game::Table {

template <class Role>
class RoleGuessButton : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override {
        binder.Bind("_button", _button);
        binder.BindOptional("_image", _image);
    }
    Role setupTypeRole() const { return _setupTypeRole; }
    void set_setupTypeRole(Role role) { _setupTypeRole = role; }
    std::function<void(Role)> onClick;
    void Select() { SetSelected(true); }
    void Deselect() { SetSelected(false); }
    bool selected() const { return _selected; }
    engine::ui::Button* button() const { return _button; }

protected:
    void Awake() override {
        if (_button)
            _click = _button->onClick.SubscribeScoped([this] {
                if (onClick) onClick(_setupTypeRole);
                Select();
            });
    }

private:
    void SetSelected(bool value) {
        _selected = value;
        if (_image) _image->set_color(value ? engine::ui::Color{1, 0.93f, 0.13f, 1} : engine::ui::Color{1, 1, 1, 1});
    }
    engine::ui::Button* _button = nullptr;
    engine::ui::Image* _image = nullptr;
    Role _setupTypeRole{};
    bool _selected = false;
    engine::ScopedSubscription _click;
};

template <class Role>
class RoleGuessDialogBox : public engine::Component, public engine::ui::IBindable {
public:
    using RoleButton = RoleGuessButton<Role>;

    void BindFields(engine::ui::FieldBinder& binder) override {
        engine::GameObject *arrows = nullptr, *places = nullptr, *buttons = nullptr;
        binder.Bind("_arrows", arrows);
        binder.Bind("_places", places);
        binder.Bind("_natoButtons", buttons);
        binder.Bind("_dialogBox", _dialogBox);
        _arrows = Children(arrows);
        _places = Children(places);
        _natoButtons.clear();
        for (auto* child : Children(buttons))
            if (auto* button = child->GetComponent<RoleButton>()) _natoButtons.push_back(button);
    }
    // Stores the seat's player and stands at its number (1 to 10; another number moves nothing).
    void Init(std::int64_t playerId, std::int32_t number) {
        _playerId = playerId;
        const auto at = static_cast<std::size_t>(number - 1);
        for (std::size_t i = 0; i < _arrows.size(); ++i) _arrows[i]->SetActive(number >= 1 && i == at);
        if (number < 1 || at >= _places.size() || !_dialogBox) return;
        auto* panel = _dialogBox->GetComponent<engine::ui::RectTransform>();
        auto* place = _places[at]->GetComponent<engine::ui::RectTransform>();
        if (!panel || !place) return;
        auto position = panel->anchoredPosition();
        position.y = place->anchoredPosition().y;
        panel->set_anchoredPosition(position);
    }
    void SetActive(bool value) { gameObject().SetActive(value); }
    bool active() const { return gameObject().activeSelf(); }
    void SelectRole(Role role) {
        for (auto* button : _natoButtons)
            if (button->setupTypeRole() != role) button->Deselect();
        SendIdentifyTheRole(_playerId, role);
        SetActive(false);
    }
    void ResetValues() {
        for (auto* button : _natoButtons) button->Deselect();
    }
    void Cancell() { ResetValues(); }
    std::int64_t playerId() const { return _playerId; }
    const std::vector<RoleButton*>& natoButtons() const { return _natoButtons; }
    const std::vector<engine::GameObject*>& arrows() const { return _arrows; }

protected:
    void Awake() override {
        for (auto* button : _natoButtons) button->onClick = [this](Role role) { SelectRole(role); };
    }
    // The mode's hub call of the guess.
    virtual void SendIdentifyTheRole(std::int64_t playerId, Role role) = 0;

private:
    static std::vector<engine::GameObject*> Children(engine::GameObject* list) {
        std::vector<engine::GameObject*> out;
        if (list)
            for (auto* child : list->children()) out.push_back(child);
        return out;
    }
    std::vector<engine::GameObject*> _arrows;
    std::vector<engine::GameObject*> _places;
    std::vector<RoleButton*> _natoButtons;
    engine::GameObject* _dialogBox = nullptr;
    std::int64_t _playerId = 0;
};

}  // namespace Mafia::Presentation::Main::Game::Table
