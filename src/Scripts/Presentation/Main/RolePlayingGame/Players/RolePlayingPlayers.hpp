#pragma once
// The seats of the RolePlaying table, on the shared seat manager. The mode's part: the seat
// layout for the table size, a seat's data from its row, the gift-blocking phases, the
// moderator's marks of the roles (traded, Nostradamus, gun, armour), the shooting turns, the
// declaration buttons the local player sees, and the three team introductions.
//
// The rules for what the server did not foresee: a phase it does not know is logged and leaves
// the seats as the common steps drew them; an id without a seat is skipped; a table size without
// a layout hides every layout; delayed work (the will's start, the entrance) belongs to the state
// that scheduled it and stops at the next one.

#include "Scripts/Presentation/Main/Game/Table/SeatLayouts.hpp"
#include "Scripts/Presentation/Main/Game/Table/SeatManager.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/Models/RolePlayingGameNightActionModel.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/Models/RolePlayingPlayerDataModel.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayer.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayerActionViewer.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayerRole.hpp"
#include "Scripts/Services/Game/Models/RolePlayingGameModelService.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "Scripts/Services/HubService/Models/MafiaIntroduceItSelfRolePlayingSignalrModel.hpp"
#include "Scripts/Services/HubService/Models/MasonIntroduceItSelfRolePlayingSignalrModel.hpp"
#include "Scripts/Services/HubService/Models/SerialKillerIntroduceItSelfRolePlayingSignalrModel.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

class NightRolePlayingPlayers;
class RolePlayingSeatReactions;
class RolePlayingSeatDayReactions;
using Game::Table::ModeratorDialogBox;
using Game::Table::TableModerator;

struct RolePlayingSeatTraits {
    using Seat = RolePlayingPlayer;
    using Model = Services::Game::Models::RolePlayingGameModelService;
    using HubService = Services::HubService::IRolePlayingGameHubService;
    using EventType = Services::HubService::Models::RolePlayingGameEventType;
    static bool KnownPhase(EventType type);
    static const Game::Table::VoicePhases& VoicePhases();
    static constexpr const char* kUnknownEventType = "Game Type Event Not Found In RolePlayingGamePlayer";
};

class RolePlayingPlayers : public Game::Table::SeatManager<RolePlayingSeatTraits>, public engine::ui::IBindable {
public:
    using Model = Services::Game::Models::RolePlayingGameModelService;
    using EventType = Services::HubService::Models::RolePlayingGameEventType;
    using DataModel = Models::RolePlayingPlayerDataModel;

    static constexpr const char* kUnknownEventType = RolePlayingSeatTraits::kUnknownEventType;
    // The layout containers, in the order of the size table.
    static constexpr std::array<const char*, 8> kContainers = {
        "_6playersContainer", "_7playersContainer", "_8playersContainer",        "_9playersContainer",
        "_10playersContainer", "_11playersContainer", "_12_13_14playersContainer", "_15_16playersContainer"};
    static const Game::Table::SeatLayoutTable& Layouts();
    static const Game::Table::VoicePhases& VoicePhases() { return RolePlayingSeatTraits::VoicePhases(); }

    RolePlayingPlayers();
    ~RolePlayingPlayers() override;

    void BindFields(engine::ui::FieldBinder& binder) override;

    // One night action of the local player: the seats become its target picker.
    void SetNightDataPlayers(const std::shared_ptr<const Models::RolePlayingGameNightActionModel>& model);
    NightRolePlayingPlayers* nightPlayers() const { return _night; }

    // Every seat of one layout (its container's seats in order).
    const std::vector<RolePlayingPlayer*>& LayoutSeats(std::size_t container) const { return _layoutSeats[container]; }
    engine::GameObject* Container(std::size_t container) const { return _containers[container]; }
    bool Silenced() const;

    // The declaration buttons the local player sees.
    enum class DeclarationButton { gun, samurai, exploder, innocentChild };
    void HideDeclarationButton(DeclarationButton button);
    bool gunButtonShown() const;
    bool samuraiButtonShown() const;
    bool exploderButtonShown() const;
    bool innocentChildButtonShown() const;

    // Team introductions (private voice sessions).
    void MafiaCommunicationStarted(const Services::HubService::Models::MafiaIntroduceItSelfRolePlayingSignalrModel& m);
    void SerialKillerCommunicationStarted(
        const Services::HubService::Models::SerialKillerIntroduceItSelfRolePlayingSignalrModel& m);
    void MasonCommunicationStarted(const Services::HubService::Models::MasonIntroduceItSelfRolePlayingSignalrModel& m);

protected:
    void SetSeats(std::size_t playerCount) override;
    const std::vector<RolePlayingPlayer*>& EverySeat() const override { return _everySeat; }
    void FillSeatData(RolePlayingPlayer& seat, const Model::PlayerModel& row) override;
    bool GiftBlockedPhase(EventType type) const override;
    std::optional<Game::Table::SeatPhase> Decide(const Model& model) override;
    void ModeWork(const Game::Table::SeatPhase& phase) override;
    void SetModeratorSeatsExtras() override;
    void BeforePhase() override { HideButtons(); }
    void AfterPhase() override;
    bool MayNotSpeak(const DataModel& d) const override { return d.isDead || d.hasLeftTheGame || d.silenced; }
    void NightReset() override;
    void EndOwnNight() override;
    void ResetSeat(RolePlayingPlayer& seat) override;
    void ResetMode() override;
    void AwakeSeats() override;
    void DestroySeats() override;

private:
    struct Buttons {
        bool gun = false, samurai = false, exploder = false, innocentChild = false, willExploder = false;
    };
    static Buttons ButtonsFor(EventType type);

    void HideButtons();
    // The three shooting turns: a tap sends the turn's hub call with the seat's player id.
    void ShootingTurnStarted(std::int64_t playerId, float remaining, float total, std::size_t turn);
    void ShootingTurnFinished(std::size_t turn);

    engine::GameObject* _gunButton = nullptr;
    engine::GameObject* _readyToExploderButton = nullptr;
    engine::GameObject* _readyToSamuraiButton = nullptr;
    engine::GameObject* _innocentChildButton = nullptr;
    std::array<engine::GameObject*, 8> _containers{};
    std::array<std::vector<RolePlayingPlayer*>, 8> _layoutSeats{};
    std::vector<RolePlayingPlayer*> _everySeat;
    NightRolePlayingPlayers* _night = nullptr;
    std::unique_ptr<RolePlayingSeatReactions> _reactions;
    std::unique_ptr<RolePlayingSeatDayReactions> _dayReactions;
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
