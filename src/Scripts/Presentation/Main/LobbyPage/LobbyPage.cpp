/*
 * Connects the page's list and room by events. Opening the page finds both panels and subscribes
 * to them; a lobby joined in the list then goes through EnterLobby, and the room's leaving signal
 * ends the voice session held by the controller.
 */
#include "Scripts/Presentation/Main/LobbyPage/LobbyPage.hpp"

#include "Scripts/Presentation/Main/LobbyPage/LobbiesPagePanel.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyPagePanel.hpp"
#include "engine/Engine.hpp"
#include "engine/Object.hpp"

namespace Mafia::Presentation::Main::LobbyPage {

void LobbyPage::WirePanels() {
    // The page's own panels, found once among its children; the guards end with the page.
    if (_list && _room) return;
    _list = gameObject().GetComponentInChildren<LobbiesPagePanel>(true);
    _room = gameObject().GetComponentInChildren<LobbyPagePanel>(true);
    // With either panel absent nothing is subscribed, and the guard above lets the next opening
    // search again.
    if (!_list || !_room) {
        engine().log().Error("The lobby page lacks its lobby list or its lobby room");
        return;
    }
    _lobbyJoined = _list->lobbyJoined.SubscribeScoped(
        [this](const Services::FriendlyGames::Models::LobbyDetailsServiceOutput& details) { EnterLobby(details); });
    _lobbyLeft = _room->lobbyLeft.SubscribeScoped([this] {
        if (_controller) _controller->EndLobbyVoiceSession();
    });
}

void LobbyPage::EnterLobby(const Services::FriendlyGames::Models::LobbyDetailsServiceOutput& details) {
    if (!_room) return;
    // The details go in before the panel opens, because the room's OnOpen fills its widgets from
    // the lobby its controller holds.
    _room->Enter(details);
    if (_controller) _controller->BeginLobbyVoiceSession(details.id);
    if (navigationService) navigationService->OpenPagePanel(*_room);
}

void LobbyPage::OnOpen() { WirePanels(); }

void LobbyPage::OnClose() {
    if (_controller) _controller->WatchingLobbies(false);
}

}  // namespace Mafia::Presentation::Main::LobbyPage
