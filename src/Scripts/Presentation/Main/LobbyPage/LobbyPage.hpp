#pragma once
// The lobby page (page 700): the lobby list first, then the lobby room.

#include "Scripts/Services/Navigation/Page.hpp"

namespace Mafia::Presentation::Main::LobbyPage {

class LobbyPage : public Services::Navigation::Page {
public:
    LobbyPage() { type = Services::Enums::PageType::Lobby; }
};

}  // namespace Mafia::Presentation::Main::LobbyPage
