#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingModerator.hpp"

#include "Scripts/Presentation/Main/User/DisplayName.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "engine/Container.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

void RolePlayingModerator::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_disconnectObject", _disconnectObject);
    binder.Bind("_talkingObject", _talkingObject);
    binder.Bind("_requestedPause", _requestedPause);
    binder.Bind("_onlineObject", _onlineObject);
    binder.Bind("_hasLeftTheGameObject", _hasLeftTheGameObject);
    binder.Bind("_displayName", _displayName);
}

void RolePlayingModerator::InjectDependencies(engine::DiContainer& container) {
    InjectServices(container.TryResolve<Services::Account::IAccountService>());
}

void RolePlayingModerator::InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService) {
    _accountService = std::move(accountService);
}

void RolePlayingModerator::Show(engine::GameObject* object, bool value) {
    if (object) object->SetActive(value);
}

void RolePlayingModerator::SetData(const ModeratorModel& data, bool isActiveMyModerator) {
    _data = data;
    set_isConnected(data.isConnected);
    set_hasLeftTheGame(data.hasLeftTheGame);
    const auto account = _accountService ? _accountService->data() : nullptr;
    const bool mine = isActiveMyModerator && account && account->userId == data.id;
    if (_displayName) _displayName->SetDisplayName(data.displayName, mine, data.id);
}

void RolePlayingModerator::SetNull() {
    _data.reset();
    RequestPause(false);
}

void RolePlayingModerator::SetActive(bool value) { gameObject().SetActive(value); }
bool RolePlayingModerator::active() const { return gameObject().activeSelf(); }

void RolePlayingModerator::RequestPause(bool value) { Show(_requestedPause, value); }
bool RolePlayingModerator::pauseRequested() const { return _requestedPause && _requestedPause->activeSelf(); }

void RolePlayingModerator::Connect() {
    if (_data) _data->isConnected = true;
    set_isConnected(true);
}

void RolePlayingModerator::Disconnect() {
    if (_data) _data->isConnected = false;
    set_isConnected(false);
}

void RolePlayingModerator::set_isConnected(bool value) {
    _isConnected = value;
    Show(_disconnectObject, !value);
    if (!value) set_isTaking(false);
}

void RolePlayingModerator::set_hasLeftTheGame(bool value) {
    _hasLeftTheGame = value;
    Show(_hasLeftTheGameObject, value);
    if (!value) set_isTaking(false);
}

void RolePlayingModerator::set_isTaking(bool value) {
    _isTaking = value;
    Show(_talkingObject, value);
}

void RolePlayingModerator::set_isOnline(bool value) {
    _isOnline = value;
    Show(_onlineObject, value);
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
