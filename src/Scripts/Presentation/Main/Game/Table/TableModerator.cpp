/*
 * Keeps a moderator's status flags and switches the matching scene objects with them. A game state
 * enters through SetData, while single events enter through Connect, Disconnect and the setters;
 * both routes end in the same setters, so flag and picture change together. Objects that are not
 * bound are skipped and the flag is still kept.
 */
#include "Scripts/Presentation/Main/Game/Table/TableModerator.hpp"

#include "Scripts/Presentation/Main/User/DisplayName.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "engine/Container.hpp"

namespace Mafia::Presentation::Main::Game::Table {

void TableModerator::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_disconnectObject", _disconnectObject);
    binder.Bind("_talkingObject", _talkingObject);
    binder.Bind("_requestedPause", _requestedPause);
    binder.Bind("_onlineObject", _onlineObject);
    binder.Bind("_hasLeftTheGameObject", _hasLeftTheGameObject);
    binder.Bind("_displayName", _displayName);
}

void TableModerator::InjectDependencies(engine::DiContainer& container) {
    InjectServices(container.TryResolve<Services::Account::IAccountService>());
}

void TableModerator::InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService) {
    _accountService = std::move(accountService);
}

void TableModerator::Show(engine::GameObject* object, bool value) {
    if (object) object->SetActive(value);
}

// The online mark is not part of a row, so it keeps its last value here. The name counts as the
// user's own only if the flag is set and the ids match: with account 7 and row 7 it does, with row
// 8 it does not.
void TableModerator::SetData(const ModeratorModel& data, bool isActiveMyModerator) {
    _data = data;
    set_isConnected(data.isConnected);
    set_hasLeftTheGame(data.hasLeftTheGame);
    const auto account = _accountService ? _accountService->data() : nullptr;
    const bool mine = isActiveMyModerator && account && account->userId == data.id;
    if (_displayName) _displayName->SetDisplayName(data.displayName, mine, data.id);
}

// The flags, the name and the seat's visibility stay as they were.
void TableModerator::SetNull() {
    _data.reset();
    RequestPause(false);
}

void TableModerator::SetActive(bool value) { gameObject().SetActive(value); }
bool TableModerator::active() const { return gameObject().activeSelf(); }

void TableModerator::RequestPause(bool value) { Show(_requestedPause, value); }
// No separate flag is kept: the object itself is the state, so without it the answer is false.
bool TableModerator::pauseRequested() const { return _requestedPause && _requestedPause->activeSelf(); }

void TableModerator::Connect() {
    // The stored row is changed too, so data() agrees with isConnected() until the next state.
    if (_data) _data->isConnected = true;
    set_isConnected(true);
}

void TableModerator::Disconnect() {
    if (_data) _data->isConnected = false;
    set_isConnected(false);
}

void TableModerator::set_isConnected(bool value) {
    _isConnected = value;
    Show(_disconnectObject, !value);
    // A disconnected moderator cannot be shown as talking.
    if (!value) set_isTaking(false);
}

void TableModerator::set_hasLeftTheGame(bool value) {
    _hasLeftTheGame = value;
    Show(_hasLeftTheGameObject, value);
    if (!value) set_isTaking(false);
}

void TableModerator::set_isTaking(bool value) {
    _isTaking = value;
    Show(_talkingObject, value);
}

void TableModerator::set_isOnline(bool value) {
    _isOnline = value;
    Show(_onlineObject, value);
}

}  // namespace Mafia::Presentation::Main::Game::Table
