#pragma once
// The Nato's dialog of the mafia's role guess: shown on the tapped seat (the arrow of its
// number, the panel moved to the height of its place), it offers the roles a seat's guess view
// can show; a role sends IdentifyTheRole for the seat and closes the dialog. The chosen button
// stays selected and the others deselected until another role is chosen. An object of the
// table, shown and hidden in place.

#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace Mafia::Services::HubService {
class IInterrogatorGameHubService;
}

namespace Mafia::Presentation::Main::InterrogatorGame::Players {

class InterrogatorNatoRoleButton final : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    Domain::Enums::InterrogatorGameRole setupTypeRole() const { return _setupTypeRole; }
    void set_setupTypeRole(Domain::Enums::InterrogatorGameRole role) { _setupTypeRole = role; }
    std::function<void(Domain::Enums::InterrogatorGameRole)> onClick;
    void Select() { SetSelected(true); }
    void Deselect() { SetSelected(false); }
    bool selected() const { return _selected; }
    engine::ui::Button* button() const { return _button; }

protected:
    void Awake() override;

private:
    void SetSelected(bool value);
    engine::ui::Button* _button = nullptr;
    engine::ui::Image* _image = nullptr;
    Domain::Enums::InterrogatorGameRole _setupTypeRole = Domain::Enums::InterrogatorGameRole::Interrogator;
    bool _selected = false;
    engine::ScopedSubscription _click;
};

class InterrogatorNatoChooseDialogBox final : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;
    // Stores the seat's player and stands at its number (1 to 10; another number moves nothing).
    void Init(std::int64_t playerId, std::int32_t number);
    void SetActive(bool value) { gameObject().SetActive(value); }
    bool active() const { return gameObject().activeSelf(); }
    void SelectRole(Domain::Enums::InterrogatorGameRole role);
    void ResetValues();
    void Cancell() { ResetValues(); }
    std::int64_t playerId() const { return _playerId; }
    const std::vector<InterrogatorNatoRoleButton*>& natoButtons() const { return _natoButtons; }
    const std::vector<engine::GameObject*>& arrows() const { return _arrows; }

protected:
    void Awake() override;

private:
    std::vector<engine::GameObject*> _arrows;
    std::vector<engine::GameObject*> _places;
    std::vector<InterrogatorNatoRoleButton*> _natoButtons;
    engine::GameObject* _dialogBox = nullptr;
    std::int64_t _playerId = 0;
    std::shared_ptr<Services::HubService::IInterrogatorGameHubService> _gameHubService;
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Players
