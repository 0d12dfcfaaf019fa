#pragma once
// The seats of the Interrogator table, on the shared seat manager: ten fixed seats numbered 1 to
// 10, a seat's data from its row (the traded mark on the own seat only), the mode's gift-blocking
// phases, the Interrogator's decision counting down on the Interrogator's own seat, the
// moderator's role display with the traded marks, the night marks the hub reports between
// states, the mafia's team introduction and the night seat clicks. The page hands it every state
// first and every night notice first.

#include "Scripts/Presentation/Main/Game/Table/SeatManager.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorTableTraits.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorPlayer.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/Models/InterrogatorGameNightActionModel.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "engine/ui/FieldBinder.hpp"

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
    static const Game::Table::VoicePhases& VoicePhases();
    static constexpr const char* kUnknownEventType = "Game Type Event Not Found In InterrogatorGamePlayer";
};

class InterrogatorPlayers final : public Game::Table::SeatManager<InterrogatorSeatTraits>,
                                  public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    // One night notice of the local player: the mafia's introduction, then the night's clicks.
    void SetNightDataPlayers(const Models::InterrogatorGameNightActionModel& model);
    void OwnSeatDied() override;
    NightInterrogatorPlayers* nightPlayers() const { return _night; }

protected:
    void FillSeatData(InterrogatorPlayer& seat, const Model::PlayerModel& row) override;
    bool GiftBlockedPhase(EventType type) const override;
    std::optional<Game::Table::SeatPhase> Decide(const Model& model) override;
    std::int32_t RingSize() const override;
    void ShowRoleExtras(InterrogatorPlayer& seat, const RoleRow& row, bool active) override;
    void NightReset() override;
    void AwakeSeats() override;

private:
    void IntroduceMafia(const Services::HubService::Models::MafiaIntroduceItSelfInterrogatorSignalrModel& m);
    NightInterrogatorPlayers* _night = nullptr;
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Players
