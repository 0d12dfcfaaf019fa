#pragma once
// The seats of the Interrogator table, on the shared seat manager: ten fixed seats numbered 1 to
// 10, a seat's data from its row (the traded mark on the own seat only), the mode's gift-blocking
// phases, the Interrogator's decision counting down on the Interrogator's own seat, the
// moderator's role display with the traded marks, the night marks the hub reports between
// states, the mafia's team introduction and the night seat clicks. The page hands it every state
// first and every night notice first.

#include "Scripts/Presentation/Main/Game/Table/FixedSeatManager.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorTableTraits.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorPlayer.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorSeatRules.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/Models/InterrogatorGameNightActionModel.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Voice/InterrogatorVoicePolicy.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace Mafia::Presentation::Main::InterrogatorGame::Players {

class NightInterrogatorPlayers;

struct InterrogatorSeatTraits {
    using Seat = InterrogatorPlayer;
    using Model = Services::Game::Models::InterrogatorGameModelService;
    using HubService = Services::HubService::IInterrogatorGameHubService;
    using EventType = Services::HubService::Models::InterrogatorGameEventType;
    static constexpr bool KnownPhase(EventType type) { return InterrogatorTableTraits::KnownPhase(type); }
    static const Game::Table::VoicePhases& VoicePhases() { return Voice::InterrogatorVoicePolicy::Phases(); }
    static constexpr const char* kUnknownEventType = "Game Type Event Not Found In InterrogatorGamePlayer";
    static constexpr std::int32_t kSeatCount = Players::kSeatCount;
    static constexpr std::uint64_t kGiftBlockedPhases = Players::kGiftBlockedPhases;
    // A night mark enlarges its seat.
    static constexpr bool kSeatsGrow = true;
};

class InterrogatorPlayers final : public Game::Table::FixedSeatManager<InterrogatorSeatTraits> {
public:
    // One night notice of the local player: the mafia's introduction, then the night's clicks.
    void SetNightDataPlayers(const Models::InterrogatorGameNightActionModel& model);
    NightInterrogatorPlayers* nightPlayers() const { return _night; }

protected:
    void FillSeatData(InterrogatorPlayer& seat, const Model::PlayerModel& row) override;
    std::optional<Game::Table::SeatPhase> Decide(const Model& model) override;
    void ShowRoleExtras(InterrogatorPlayer& seat, const RoleRow& row, bool active) override;
    void NightReset() override;
    void EndOwnNight() override;
    void AwakeSeats() override;

private:
    NightInterrogatorPlayers* _night = nullptr;
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Players
