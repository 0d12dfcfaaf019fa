/*
 * Collects the choices for a new lobby and turns them into one creation request. Awake connects
 * the controls to the handlers, OnOpen resets the phase times and logo and follows the account's
 * VIP state, and OnClose stops following it. The two choosers deliver the name and the setup
 * through callbacks installed by their setters, while the toggle, switch, logo and mode are read
 * from the widgets themselves when BuildRequest runs. OnClickAddLobbyButton then passes the
 * request to the opener's callback or shows the missing-name error.
 */
#include "Scripts/Presentation/Main/Dialogs/LobbyCreateDialogBox.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Components/ErrorableInputField.hpp"
#include "Scripts/Presentation/Components/On_OffSwitch.hpp"
#include "Scripts/Presentation/Components/TimerController.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyChooseNameDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyChooseSetupDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/LogoLobby.hpp"
#include "Scripts/Presentation/Main/LobbyPage/SetupTypeItemView.hpp"
#include "Scripts/Presentation/Main/LobbyPage/SetupTypesSelector.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "engine/Container.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Toggle.hpp"

namespace Mafia::Presentation::Main::Dialogs {

void LobbyCreateDialogBox::Construct(std::shared_ptr<Services::Startup::IStartupService> startupService,
                                     std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService) {
    _startupService = std::move(startupService);
    _dialogBoxService = std::move(dialogBoxService);
}

void LobbyCreateDialogBox::InjectDependencies(engine::DiContainer& container) {
    DialogBox::InjectDependencies(container);
    container.Call(*this, &LobbyCreateDialogBox::Construct);
}

void LobbyCreateDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_createButton", _createButton);
    binder.Bind("_errorLobbyName", _errorLobbyName);
    binder.Bind("_lock", _lock);
    binder.Bind("_lobbyNameSelectedButton", _lobbyNameSelectedButton);
    binder.Bind("_on_OffSwitch", _on_OffSwitch);
    binder.Bind("_passwordField", _passwordField);
    binder.Bind("_setupTypesSelector", _setupTypesSelector);
    binder.Bind("_lobbyNameText", _lobbyNameText);
    binder.Bind("_vipToggle", _vipToggle);
    binder.Bind("_buyVipButton", _buyVipButton);
    binder.Bind("_settingButton", _settingButton);
    binder.Bind("_activeVIP", _activeVIP);
    binder.Bind("_timerController", _timerController);
    binder.BindOptional("cancel", _cancellButton);
    binder.BindOptional("backdrop", _backdrop);
    set_animator(binder.viewObject().GetComponent<engine::anim::Animator>());
}

// The subscriptions are kept in _wired, so they end with the dialog whose pointer they capture.
// The opener's callbacks are tested at click time and may therefore be assigned after this has
// run. The logos are different: only those already given through set_logoes get a click handler
// here.
void LobbyCreateDialogBox::Awake() {
    _wired.push_back(_on_OffSwitch->onSwitch.SubscribeScoped([this](bool on) { OnOffSwitch(on); }));
    _wired.push_back(_lobbyNameSelectedButton->onClick.SubscribeScoped([this] {
        if (onClickLobbyNameButton) onClickLobbyNameButton();
    }));
    _wired.push_back(_createButton->onClick.SubscribeScoped([this] { OnClickAddLobbyButton(); }));
    _wired.push_back(_buyVipButton->onClick.SubscribeScoped([this] {
        if (onClickBuyVipButton) onClickBuyVipButton();
    }));
    _wired.push_back(_settingButton->onClick.SubscribeScoped([this] { OnClickSettingsButton(); }));
    _wired.push_back(_vipToggle->onValueChanged.SubscribeScoped([this](bool on) { ChangeVipToggle(on); }));
    _setupTypesSelector->onClickSetupType = [this](Domain::Enums::SetupType mode) { OnClickSetupType(mode); };
    for (auto* logo : _logoes)
        if (logo) logo->onClick = [this](std::int32_t id) { OClickLogo(id); };
    // Brings the password field in line with the switch's starting state, before the first change
    // is reported.
    OnOffSwitch(_on_OffSwitch->isOn());
}

void LobbyCreateDialogBox::OnOpen() {
    DialogBox::OnOpen();
    // Phase times edited during an earlier opening are dropped here; each opening starts from the
    // defaults.
    _timingSettings = LobbyTimingSettings::CreateDefault();
    SetVip();
    const auto data = _startupService ? _startupService->data() : nullptr;
    // Held only while the dialog is open: OnClose resets it, so later account changes no longer
    // move the toggle.
    if (data && data->accountDetails)
        _vipChanged = data->accountDetails->onVipChanged.SubscribeScoped([this](Core::Time::DateTime) { SetVip(); });
    // A logo's id is its place in the list, gaps included: with a null second entry the third logo
    // still gets id 2. This id is what BuildRequest sends as skinId.
    for (std::size_t i = 0; i < _logoes.size(); ++i)
        if (_logoes[i]) _logoes[i]->set_id(static_cast<std::int32_t>(i));
    if (!_logoes.empty()) OClickLogo(0);
}

void LobbyCreateDialogBox::OnClose() {
    DialogBox::OnClose();
    _vipChanged.Reset();
}

// VIP here means that the account holds an expiry date; the date itself only feeds the timer. Each
// call sets the toggle to the account's state, so a VIP change while the dialog is open turns the
// toggle back on even if the player had turned it off.
void LobbyCreateDialogBox::SetVip() {
    const auto data = _startupService ? _startupService->data() : nullptr;
    const bool vip = data && data->accountDetails && data->accountDetails->lobbyVipDate().has_value();
    _buyVipButton->gameObject().SetActive(!vip);
    _activeVIP->SetActive(vip);
    _vipToggle->set_isOn(vip);
    _vipToggle->set_interactable(vip);
    if (vip) _timerController->SetEndTime(*data->accountDetails->lobbyVipDate());
    // Called directly, so the lock and the settings button match the toggle without relying on its
    // change event.
    ChangeVipToggle(_vipToggle->isOn());
}

void LobbyCreateDialogBox::ChangeVipToggle(bool on) {
    _lock->SetActive(!on);
    _settingButton->gameObject().SetActive(on);
}

void LobbyCreateDialogBox::OnClickSettingsButton() {
    if (!_vipToggle->isOn() || !_dialogBoxService) return;
    auto* dialog = _dialogBoxService->Get<LobbyTimingSettingsDialogBox>(TimingDialog);
    if (!dialog) return;
    // The callback holds a Ref instead of a plain pointer, because the timing dialog may report
    // its values after this dialog has gone; the values are then dropped.
    dialog->SetValues(_timingSettings, [ref = engine::MakeRef(*this)](const LobbyTimingSettings& values) {
        if (auto* self = ref.Get()) self->_timingSettings = values;
    });
    dialog->Show();
}

// All logos are cleared before one is selected, which keeps at most one selected. An id that
// matches no logo leaves none selected, and BuildRequest then leaves skinId at its default.
void LobbyCreateDialogBox::OClickLogo(std::int32_t id) {
    for (auto* logo : _logoes)
        if (logo) logo->set_selected(false);
    for (auto* logo : _logoes)
        if (logo && logo->id() == id) {
            logo->set_selected(true);
            break;
        }
}

// Only RolePlaying needs a further step. The other modes need no handling on the click, since
// BuildRequest asks the selector for the current mode.
void LobbyCreateDialogBox::OnClickSetupType(Domain::Enums::SetupType mode) {
    if (mode == Domain::Enums::SetupType::RolePlaying && onClickRolePlayingGameButton) onClickRolePlayingGameButton();
}

void LobbyCreateDialogBox::OnOffSwitch(bool on) { _passwordField->set_interactable(on); }

// Any assignment hides the missing-name error, an empty value included; the error returns with the
// next press of the create button that finds no name.
void LobbyCreateDialogBox::set_selectedLobbyNameData(std::optional<LobbyName> value) {
    _selectedLobbyData = std::move(value);
    _errorLobbyName->SetActive(false);
}

void LobbyCreateDialogBox::set_lobbyChooseNameDialogBox(LobbyChooseNameDialogBox* chooser) {
    _lobbyChooseNameDialogBox = chooser ? engine::MakeRef(*chooser) : engine::Ref<LobbyChooseNameDialogBox>();
    if (!chooser) return;
    // The text and the stored name are changed together, so the name on screen is the one whose id
    // is sent. The Ref turns a choice made after this dialog has gone into a no-op.
    chooser->onClickSelectButton = [ref = engine::MakeRef(*this)](const LobbyName& name) {
        auto* self = ref.Get();
        if (!self) return;
        self->_lobbyNameText->set_persianText(name.name);
        self->set_selectedLobbyNameData(name);
    };
}

void LobbyCreateDialogBox::set_lobbyChooseSetupDialogBox(LobbyChooseSetupDialogBox* chooser) {
    _lobbyChooseSetupDialogBox = chooser ? engine::MakeRef(*chooser) : engine::Ref<LobbyChooseSetupDialogBox>();
    if (!chooser) return;
    chooser->onClickSelectButton = [ref = engine::MakeRef(*this)](const Setup& setup) {
        if (auto* self = ref.Get()) self->_selectedLobbySetupData = setup;
    };
}

// Changes nothing in the dialog and can be called at any time after the fields are bound. The
// saved name is the only required choice; the other parts are filled in when present and otherwise
// keep the request's own defaults.
std::optional<LobbyCreateDialogBox::Request> LobbyCreateDialogBox::BuildRequest() const {
    if (!_selectedLobbyData) return std::nullopt;
    Request request;
    request.id = _selectedLobbyData->id;
    request.isVip = _vipToggle->isOn();
    for (auto* logo : _logoes)
        if (logo && logo->selected()) {
            request.skinId = logo->id();
            break;
        }
    // The switch decides, not the text: a password typed before the switch was turned off stays
    // out of the request.
    if (_on_OffSwitch->isOn()) request.password = _passwordField->text();
    if (auto* mode = _setupTypesSelector->selectedSetupType()) request.setupType = mode->setupType();
    // The chosen setup goes whatever the mode, as the server takes it.
    if (_selectedLobbySetupData) request.customSetupId = _selectedLobbySetupData->id;
    // With the toggle off the four times are left unset, even if the player edited them earlier in
    // this opening.
    if (request.isVip) {
        request.IntroductionTurnSeconds = _timingSettings.introductionTurnSeconds;
        request.TurnSeconds = _timingSettings.turnSeconds;
        request.ChallengeSeconds = _timingSettings.chaosTurnSeconds;
        request.DefendingSeconds = _timingSettings.defendingSeconds;
    }
    return request;
}

void LobbyCreateDialogBox::OnClickAddLobbyButton() {
    const auto request = BuildRequest();
    if (!request) {
        _errorLobbyName->SetActive(true);
        return;
    }
    if (onClickAddLobbyButton) onClickAddLobbyButton(*request);
}

}  // namespace Mafia::Presentation::Main::Dialogs
