#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayerChallenge.hpp"

#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "engine/Container.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

void RolePlayingPlayerChallenge::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_button", _button);
    binder.Bind("_icon", _icon);
}

void RolePlayingPlayerChallenge::InjectDependencies(engine::DiContainer& container) {
    _gameHubService = container.TryResolve<Services::HubService::IRolePlayingGameHubService>();
}

void RolePlayingPlayerChallenge::Awake() {
    if (_button) _click = _button->onClick.SubscribeScoped([this] { Accept(); });
}

void RolePlayingPlayerChallenge::set_acceptedChallenge(bool value) {
    _acceptedChallenge = value;
    if (_button) _button->gameObject().SetActive(value);
    if (_icon) _icon->set_sprite(_acceptedChalleneSprite);
}

void RolePlayingPlayerChallenge::set_requestedChallenge(bool value) {
    _requestedChallenge = value;
    if (_button) _button->gameObject().SetActive(value);
}

void RolePlayingPlayerChallenge::set_isMyTurn(bool value) {
    _isMyTurn = value;
    if (_icon) _icon->set_sprite(value ? _challengeSprite : _deactiveChallengeSprite);
}

void RolePlayingPlayerChallenge::Accept() {
    if (_acceptable && _gameHubService) _gameHubService->AcceptChallenge(_userId);
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
