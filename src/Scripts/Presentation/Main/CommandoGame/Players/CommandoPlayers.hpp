#pragma once
// The seats of the Commando table, on the shared seat manager: ten fixed seats numbered 1 to 10,
// a seat's data from its row, the mode's gift-blocking phases, the shoot turn (the shooter's
// timer; while a state of my own turn holds, a tap on any seat shoots at it), the
// ready-to-shoot declarations and shots, the moderator's role display with the gun and armor marks, the night marks the hub
// reports between states (none of which makes a seat grow), the mafia's team introduction and
// the night's seat taps (NightCommandoPlayers). It shows the day's gun button to a gun holder
// who has not declared, in the speaking turns, challenges and shoot turns. The page hands it
// every state first and every night notice first.

#include "Scripts/Presentation/Main/CommandoGame/CommandoTableTraits.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoPlayer.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/Models/CommandoGameNightActionModel.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoSeatRules.hpp"
#include "Scripts/Presentation/Main/Game/Table/FixedSeatManager.hpp"
#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"

#include <cstdint>
#include <optional>

namespace Mafia::Presentation::Main::CommandoGame::Players {

class CommandoGunButton;
class NightCommandoPlayers;

struct CommandoSeatTraits {
    using Seat = CommandoPlayer;
    using Model = Services::Game::Models::CommandoGameModelService;
    using HubService = Services::HubService::ICommandoGameHubService;
    using EventType = Services::HubService::Models::CommandoGameEventType;
    static constexpr bool KnownPhase(EventType type) { return CommandoTableTraits::KnownPhase(type); }
    static const Game::Table::VoicePhases& VoicePhases() { return Game::Table::NightVoicePhases<EventType>(); }
    static constexpr const char* kUnknownEventType = "Game Type Event Not Found In CommandoGamePlayer";
    static constexpr std::int32_t kSeatCount = 10;
    static constexpr std::uint64_t kGiftBlockedPhases = Players::kGiftBlockedPhases;
    // Nothing enlarges a Commando seat.
    static constexpr bool kSeatsGrow = false;
};

class CommandoPlayers final : public Game::Table::FixedSeatManager<CommandoSeatTraits> {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    // One night notice of the local player: the mafia's introduction; the night kept for the
    // protections' limits.
    void SetNightDataPlayers(const Models::CommandoGameNightActionModel& model);
    bool AcceptanceTakesNext() const override;

    // Sends the shot at that seat's player.
    void Shoot(const DataModel& data);
    // Whether my taps shoot now (a state of my own shoot turn).
    bool shooting() const { return OwnTurnTapsBound(); }
    // The state holds my own record with a gun and my seat has not declared itself ready.
    bool IsActiveGun() const;
    CommandoGunButton* gunButton() const { return _gunButton; }
    NightCommandoPlayers* nightPlayers() const { return _nightCommandoPlayers; }

protected:
    void FillSeatData(CommandoPlayer& seat, const Model::PlayerModel& row) override;
    std::optional<Game::Table::SeatPhase> Decide(const Model& model) override;
    void ModeWork(const Game::Table::SeatPhase& phase) override;
    void ShowRoleExtras(CommandoPlayer& seat, const RoleRow& row, bool active) override;
    void ResetSeat(CommandoPlayer& seat) override;
    void ResetMode() override;
    void NightReset() override;
    void EndOwnNight() override;
    void BeforePhase() override;
    void AfterPhase() override;
    void AwakeSeats() override;
    bool ProtectionReplaces() const override;

private:
    void ShootTurnStarted(std::int64_t shooterId);
    void ShootTurnFinished();
    bool AnySeatReady() const;
    void HideGunButton();
    CommandoGunButton* _gunButton = nullptr;
    NightCommandoPlayers* _nightCommandoPlayers = nullptr;
    std::optional<Models::CommandoGameNightActionModel> _night;
};

}  // namespace Mafia::Presentation::Main::CommandoGame::Players
