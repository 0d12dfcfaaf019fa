#pragma once
// The role guesser's dialog: opened by the night seats next to the tapped seat, with an arrow at
// it, it offers the roles the server named for tonight; a role sends MarkAsGuessRole for the
// stored player, the unmark button UnmarkAsGuessRole, and either closes the dialog. The seats
// draw what the server confirms. An object of the table page, shown and hidden, never destroyed.
//
// More roles on offer than role buttons: the first that fit are shown and the rest logged.

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Presentation/Main/Game/Table/SeatDialogPlaces.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class RectTransform;
}  // namespace engine::ui
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Descriptors {
struct RoleIconDescriptor;
}
namespace Mafia::Services::HubService {
class IRolePlayingGameHubService;
}
namespace Mafia::Services::Debugger {
class IDebuggerService;
}

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

// One role of the dialog: its icon and Persian name from the role catalogue (the role's display
// name when the catalogue lacks it).
class RolePlayingNatoRoleButton final : public engine::Component, public engine::ui::IBindable {
public:
    std::string _deactiveSprite;
    std::string _deselectedSprite;
    std::string _selectedSprite;
    std::function<void(Domain::Enums::RolePlayingGameRole)> onClick;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;

    std::optional<Domain::Enums::RolePlayingGameRole> setupTypeRole() const { return _setupTypeRole; }
    void set_setupTypeRole(Domain::Enums::RolePlayingGameRole role);
    void SetActive(bool value) { gameObject().SetActive(value); }
    void Select();
    void Deselect();
    bool selected() const { return _selected; }
    Plugins::PersianSupport::PersianText* title() const { return _title; }
    engine::ui::Image* icon() const { return _icon; }

protected:
    void Awake() override;

private:
    engine::ui::Button* _button = nullptr;
    engine::ui::Image* _image = nullptr;
    engine::ui::Image* _icon = nullptr;
    Plugins::PersianSupport::PersianText* _title = nullptr;
    std::shared_ptr<const Descriptors::RoleIconDescriptor> _roleIconDescriptor;
    std::optional<Domain::Enums::RolePlayingGameRole> _setupTypeRole;
    bool _selected = false;
    engine::ScopedSubscription _click;
};

class RolePlayingNatoChooseDialogBox final : public engine::Component, public engine::ui::IBindable {
public:
    static constexpr const char* kNoPlace = "Source or Target is null!";

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;

    void SetActive(bool value) { gameObject().SetActive(value); }
    void SetAvailableRoles(const std::vector<Domain::Enums::RolePlayingGameRole>& roles);
    void Init(std::int64_t playerId, int number, int count);
    void set_number(int value);
    void set_place(int value);
    void ResetValues();
    void Cancell() { ResetValues(); }

    const std::vector<RolePlayingNatoRoleButton*>& natoButtons() const { return _natoButtons; }
    engine::ui::Button* unmarkButton() const { return _unmarkButton; }
    engine::ui::RectTransform* dialogBox() const { return _dialogBox; }
    const Game::Table::SeatDialogPlaces& places() const { return _places; }
    std::int64_t playerId() const { return _playerId; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SelectRole(Domain::Enums::RolePlayingGameRole role);

    Game::Table::SeatDialogPlaces _places{{{"_6Places", 6, 6},
                                           {"_7Places", 7, 7},
                                           {"_8Places", 8, 8},
                                           {"_9Places", 9, 9},
                                           {"_10Places", 10, 10},
                                           {"_11Places", 11, 11},
                                           {"_12laces", 12, 12},
                                           {"_13laces", 13, 13},
                                           {"_14laces", 14, 14},
                                           {"_15_16Places", 15, 16}}};
    engine::ui::RectTransform* _dialogBox = nullptr;
    engine::ui::Button* _unmarkButton = nullptr;
    std::vector<RolePlayingNatoRoleButton*> _natoButtons;
    std::shared_ptr<Services::HubService::IRolePlayingGameHubService> _gameHubService;
    std::shared_ptr<Services::Debugger::IDebuggerService> _debugger;
    engine::ScopedSubscription _unmark;
    int _count = 0, _number = 0, _place = 0;
    std::int64_t _playerId = 0;
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
