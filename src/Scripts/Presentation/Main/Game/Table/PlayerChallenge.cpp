/*
 * Drives one challenge button from values set from outside. The setters change its visibility and
 * icon at once, and a tap goes through Accept to the mode's game hub with the stored user id. The
 * icon is shared by set_acceptedChallenge and set_isMyTurn, so the later call decides the sprite.
 */
#include "Scripts/Presentation/Main/Game/Table/PlayerChallenge.hpp"

#include "Scripts/Presentation/Main/Game/Table/GameModes.hpp"

#include "Scripts/Services/HubService/IGameHubService.hpp"
#include "engine/Container.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::Game::Table {

void PlayerChallenge::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_button", _button);
    binder.Bind("_icon", _icon);
}

void PlayerChallenge::InjectDependencies(engine::DiContainer& container) {
    _gameHubService = ModeHub(_setupType, container);
}

void PlayerChallenge::Awake() {
    if (_button) _click = _button->onClick.SubscribeScoped([this] { Accept(); });
}

void PlayerChallenge::set_acceptedChallenge(bool value) {
    _acceptedChallenge = value;
    if (_button) _button->gameObject().SetActive(value);
    if (_icon) _icon->set_sprite(_acceptedChalleneSprite);
}

void PlayerChallenge::set_requestedChallenge(bool value) {
    _requestedChallenge = value;
    // Both challenge setters drive this one button, so set_acceptedChallenge(true) followed by
    // set_requestedChallenge(false) leaves it hidden.
    if (_button) _button->gameObject().SetActive(value);
}

void PlayerChallenge::set_isMyTurn(bool value) {
    _isMyTurn = value;
    if (_icon) _icon->set_sprite(value ? _challengeSprite : _deactiveChallengeSprite);
}

void PlayerChallenge::Accept() {
    // Tested at the tap, so set_acceptable takes effect without binding the click again.
    if (_acceptable && _gameHubService) _gameHubService->AcceptChallenge(_userId);
}

}  // namespace Mafia::Presentation::Main::Game::Table
