#pragma once
// Creating a friendly lobby: one of the player's saved names, the game mode (RolePlaying opens
// the setup chooser), the logo, a password and, for a VIP account, the VIP toggle with the
// phase times. The dialog builds the creation request; its opener sends it.
//
// VIP: the toggle can be on only while the account has a VIP expiry, starts on then and may be
// turned off for this lobby; the phase times are set and sent only while it is on. A purchase
// from the dialog turns it on at once (the account's VIP change).
//
// Parts: "_createButton", "_errorLobbyName", "_lock", "_lobbyNameSelectedButton",
// "_on_OffSwitch", "_passwordField", "_setupTypesSelector", "_lobbyNameText", "_vipToggle",
// "_buyVipButton", "_settingButton", "_activeVIP", "_timerController"; editor list "_logoes".

#include "Scripts/Presentation/Main/Dialogs/LobbyTimingSettingsDialogBox.hpp"
#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "Scripts/Services/FriendlyGames/Models/LobbyNamesServiceOutput.hpp"
#include "Scripts/Services/Setups/Models/SetupServiceOutput.hpp"
#include "Scripts/WebApi/FriednlyGames/Models/CreateLobbyApiInput.hpp"
#include "engine/Event.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine::ui {
class Button;
class Toggle;
}  // namespace engine::ui
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Components {
class ErrorableInputField;
class On_OffSwitch;
class TimerController;
}  // namespace Mafia::Presentation::Components
namespace Mafia::Presentation::Main::LobbyPage {
class SetupTypesSelector;
}
namespace Mafia::Services::Startup {
class IStartupService;
}
namespace Mafia::Services::Dialogs {
class DialogBoxService;
}

namespace Mafia::Presentation::Main::Dialogs {

class LobbyChooseNameDialogBox;
class LobbyChooseSetupDialogBox;
class LogoLobby;

class LobbyCreateDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    using LobbyName = Services::FriendlyGames::Models::LobbyNameModel;
    using Setup = Services::Setups::Models::SetupServiceOutput;
    using Request = WebApi::FriednlyGames::Models::CreateLobbyApiInput;
    static constexpr const char* TimingDialog = "LobbyTimingSettingsDialogBox";

    void Construct(std::shared_ptr<Services::Startup::IStartupService> startupService,
                   std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    void SetVip();
    void OnClickSettingsButton();
    void OClickLogo(std::int32_t id);
    void OnClickSetupType(Domain::Enums::SetupType mode);
    void OnOffSwitch(bool on);
    void OnClickAddLobbyButton();
    // The request as the dialog stands; none without a saved name.
    std::optional<Request> BuildRequest() const;

    const std::optional<LobbyName>& selectedLobbyNameData() const { return _selectedLobbyData; }
    void set_selectedLobbyNameData(std::optional<LobbyName> value);
    const std::optional<Setup>& selectedLobbySetupData() const { return _selectedLobbySetupData; }
    void set_lobbyChooseNameDialogBox(LobbyChooseNameDialogBox* chooser);
    void set_lobbyChooseSetupDialogBox(LobbyChooseSetupDialogBox* chooser);
    const LobbyTimingSettings& timingSettings() const { return _timingSettings; }
    void set_logoes(std::vector<LogoLobby*> value) { _logoes = std::move(value); }
    const std::vector<LogoLobby*>& logoes() const { return _logoes; }

    std::function<void()> onClickLobbyNameButton;
    std::function<void()> onClickRolePlayingGameButton;
    std::function<void()> onClickBuyVipButton;
    std::function<void(const Request&)> onClickAddLobbyButton;

    engine::ui::Button* _createButton = nullptr;
    engine::GameObject* _errorLobbyName = nullptr;
    engine::GameObject* _lock = nullptr;
    engine::ui::Button* _lobbyNameSelectedButton = nullptr;
    Components::On_OffSwitch* _on_OffSwitch = nullptr;
    Components::ErrorableInputField* _passwordField = nullptr;
    LobbyPage::SetupTypesSelector* _setupTypesSelector = nullptr;
    Plugins::PersianSupport::PersianText* _lobbyNameText = nullptr;
    engine::ui::Toggle* _vipToggle = nullptr;
    engine::ui::Button* _buyVipButton = nullptr;
    engine::ui::Button* _settingButton = nullptr;
    engine::GameObject* _activeVIP = nullptr;
    Components::TimerController* _timerController = nullptr;

protected:
    void Awake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void ChangeVipToggle(bool on);

    std::shared_ptr<Services::Startup::IStartupService> _startupService;
    std::shared_ptr<Services::Dialogs::DialogBoxService> _dialogBoxService;
    std::vector<LogoLobby*> _logoes;
    std::optional<LobbyName> _selectedLobbyData;
    std::optional<Setup> _selectedLobbySetupData;
    LobbyTimingSettings _timingSettings;
    engine::Ref<LobbyChooseNameDialogBox> _lobbyChooseNameDialogBox;
    engine::Ref<LobbyChooseSetupDialogBox> _lobbyChooseSetupDialogBox;
    std::vector<engine::ScopedSubscription> _wired;
    engine::ScopedSubscription _vipChanged;
};

}  // namespace Mafia::Presentation::Main::Dialogs
