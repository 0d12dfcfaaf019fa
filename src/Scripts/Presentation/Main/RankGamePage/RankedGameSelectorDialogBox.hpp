#pragma once
// The ranked selector: one button per ranked setup the server offers (its mode in its colour,
// its title, the players online for it and, while the player's level is below it, the level
// it needs). Selecting a setup starts the search and opens the search page; the info button
// shows the setup's role card until the card is tapped.
// Dialog parts: the buttons (every RankedGameSelectorButton below it, in order), "_roleParent".
// Button parts: "_selectButton", "_infoButton", "_setupTypeItemView", "_requiredLevelText",
// "_requiredLevelContainer", "_onlineCounter", "_setypTypeTitleText".

#include "Scripts/Domain/Enums/SetupType.hpp"
#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "Scripts/Services/RankedGames/Models/RankedGameSetupServiceOutput.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/ui/Geometry.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class LayoutLibrary;
}  // namespace engine::ui
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::RankedGames {
class IRankedGamesService;
}
namespace Mafia::Services::Application {
class IApplicationService;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Presentation::Components {
class Counter;
}
namespace Mafia::Presentation::Main::LobbyPage {
class SetupTypeItemView;
}

namespace Mafia::Presentation::Main::RankGamePage {

using Setup = Services::RankedGames::Models::RankedGameSetupServiceOutput;

class RankedGameSelectorButton : public engine::Component, public engine::ui::IBindable {
public:
    static constexpr const char* RequiredLevelPrefix = "حداقل سطح: ";

    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    void SetSetup(const Setup& setup);
    void set_setupType(Domain::Enums::SetupType value);
    void set_requiredLevel(std::int32_t value);
    void set_onlineCount(std::int32_t value);
    void SetActive(bool on);
    const Setup& setup() const { return _setupData; }
    // The mode title, drawn in the colour of the mode shown; null when the layout has none.
    const Plugins::PersianSupport::PersianText* setupTypeTitleText() const { return _setypTypeTitleText; }

    std::function<void(const Setup&)> onSelect;
    std::function<void(const Setup&)> onSelectInfo;

    engine::ui::Color _commandoColor{0.9f, 0.35f, 0.3f, 1};
    engine::ui::Color _interrogatorColor{0.35f, 0.6f, 0.95f, 1};
    engine::ui::Color _rolePlayingColor{1, 0.78f, 0.25f, 1};

    engine::GameObject* _requiredLevelContainer = nullptr;

protected:
    void Awake() override;

private:
    engine::ui::Button* _selectButton = nullptr;
    engine::ui::Button* _infoButton = nullptr;
    LobbyPage::SetupTypeItemView* _setupTypeItemView = nullptr;
    Plugins::PersianSupport::PersianText* _requiredLevelText = nullptr;
    Components::Counter* _onlineCounter = nullptr;
    Plugins::PersianSupport::PersianText* _setypTypeTitleText = nullptr;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::vector<engine::ScopedSubscription> _clicks;
    Setup _setupData{};
    std::string customeSetupTitle;
};

class RankedGameSelectorDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    // At most as many setups as there are buttons are shown; the other buttons are hidden.
    void SetSetups(const std::vector<Setup>& setups);
    void StartSearch(const Setup& setup);
    void ShowCardRoles(const Setup& setup);
    void OpenRankedGamePage();

    const std::vector<RankedGameSelectorButton*>& buttons() const { return _buttons; }
    // The role card shown, null when none.
    engine::GameObject* roleCard() const;

private:
    std::vector<RankedGameSelectorButton*> _buttons;
    engine::GameObject* _roleParent = nullptr;
    engine::DiContainer* _container = nullptr;
    std::shared_ptr<engine::ui::LayoutLibrary> _layouts;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::RankedGames::IRankedGamesService> _rankedGamesService;
    std::shared_ptr<Services::Application::IApplicationService> _applicationService;
    engine::Ref<engine::GameObject> _roleCard;
};

}  // namespace Mafia::Presentation::Main::RankGamePage
