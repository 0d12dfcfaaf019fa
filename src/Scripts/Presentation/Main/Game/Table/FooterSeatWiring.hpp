#pragma once
// The footer's day toggles over a table's seats, the same in every mode: while the cover or the
// target toggle is on, a tap on a seat sends Cover or Target for that seat's player and the
// seats' gift buttons follow the toggle; the show-roles switch shows the seats' roles. The
// footer and the seats are parts of one page and live as long as it does.

#include "Scripts/Presentation/Main/Game/CoverTargetButton.hpp"
#include "Scripts/Presentation/Main/Game/GiftPlayer.hpp"
#include "Scripts/Services/HubService/IGameHubService.hpp"

#include <functional>

namespace Mafia::Presentation::Main::Game::Table {

template <class TFooter, class TSeats>
void WireFooterToSeats(TFooter& footer, TSeats& seats, std::function<Services::HubService::IGameHubService*()> hub) {
    footer.onClickShowingRole = [&seats](bool active) { seats.ShowRoles(active); };
    const auto gifts = [&seats](bool selected) {
        for (auto* seat : seats.GetAllPlayers())
            if (auto* gift = seat->giftPlayer()) gift->SetInteractable(selected);
    };
    if (footer.coverButton()) footer.coverButton()->onSelectChanged = gifts;
    if (footer.targetButton()) footer.targetButton()->onSelectChanged = gifts;
    seats.set_playerOnClick([&footer, hub = std::move(hub)](const auto& data) {
        auto* calls = hub ? hub() : nullptr;
        if (!calls) return;
        if (footer.coverButton() && footer.coverButton()->isActive()) calls->Cover(data.id);
        if (footer.targetButton() && footer.targetButton()->isActive()) calls->Target(data.id);
    });
}

}  // namespace Mafia::Presentation::Main::Game::Table
