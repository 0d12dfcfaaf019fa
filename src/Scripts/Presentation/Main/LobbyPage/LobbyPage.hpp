#pragma once
// The lobby page (page 700): the lobby list first, then the lobby room and its profile panel.
// The page owns the lobby's voice session (its controller) and carries a joined lobby from the
// list into the room: the room gets the details, the voice session begins for the lobby and the
// room opens; the room's leaving ends the session. Closing the page stops the lobby watching
// that the list turned on.

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyPageController.hpp"
#include "Scripts/Services/FriendlyGames/Models/LobbyDetailsServiceOutput.hpp"
#include "Scripts/Services/Navigation/Page.hpp"
#include "engine/Event.hpp"

#include <memory>

namespace Mafia::Presentation::Main::LobbyPage {

class LobbiesPagePanel;
class LobbyPagePanel;

class LobbyPage : public Services::Navigation::Page, public Core::MVC::IView<LobbyPageController> {
public:
    LobbyPage() { type = Services::Enums::PageType::Lobby; }

    void Inject(std::shared_ptr<LobbyPageController> controller) { _controller = std::move(controller); }
    void InjectDependencies(engine::DiContainer& container) override {
        Page::InjectDependencies(container);
        container.Call(*this, &LobbyPage::Inject);
    }

    std::shared_ptr<LobbyPageController> controller() const override { return _controller; }
    void set_controller(std::shared_ptr<LobbyPageController> value) override { _controller = std::move(value); }

    // The room of a lobby the list joined (or the player's own lobby it found).
    void EnterLobby(const Services::FriendlyGames::Models::LobbyDetailsServiceOutput& details);

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void WirePanels();

    std::shared_ptr<LobbyPageController> _controller;
    LobbiesPagePanel* _list = nullptr;
    LobbyPagePanel* _room = nullptr;
    engine::ScopedSubscription _lobbyJoined;
    engine::ScopedSubscription _lobbyLeft;
};

}  // namespace Mafia::Presentation::Main::LobbyPage
