#pragma once
// One seat of the Interrogator table: the shared seat with the mode's night marks (the
// action viewer with the mafia's role guesses) and its role label. The seat manager fills it
// from every game state; the traded mark is the own seat's only.

#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"
#include "Scripts/Presentation/Main/Game/Table/ModeSeat.hpp"
#include "Scripts/Presentation/Main/Game/Table/SeatMarks.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/Models/InterrogatorPlayerDataModel.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

namespace Mafia::Presentation::Main::InterrogatorGame::Players {

using Domain::Enums::InterrogatorGameRole;

// The Interrogator night marks: four aim ranks (every rank past 3 is the fourth), the trade
// marks, and the roles the mafia may guess.
struct InterrogatorSeatMarks {
    using Role = InterrogatorGameRole;
    enum Icon : std::size_t {
        detectiveFalse, detectiveTrue, doctor, interrogator, research, fraud, tradeTeamate, nextTradeTeamate,
        firstShoot, natoActionView, secondShoot, thirdShoot, forthShoot, IconCount
    };
    static constexpr std::array<std::string_view, IconCount> kIconNames = {
        "_detectiveFalse", "_detectiveTrue", "_doctor", "_interrogator", "_research", "_fraud", "_tradeTeamate",
        "_nextTradeTeamate", "_firstShoot", "_natoActionView", "_secondShoot", "_thirdShoot", "_forthShoot"};
    static constexpr std::array kShootIcons = {firstShoot, secondShoot, thirdShoot, forthShoot};
    static constexpr std::array kGuessable = {Role::Interrogator, Role::Detective, Role::Doctor, Role::Invulnerable,
                                              Role::Researcher};
    static constexpr auto kFindRole = &Descriptors::RoleIconDescriptor::FindInterrogatorRole;
};

using InterrogatorNatoActionView = Game::Table::SeatRoleGuesses<InterrogatorSeatMarks>;

class InterrogatorPlayerActionViewer final : public Game::Table::SeatActionViewer<InterrogatorSeatMarks> {
public:
    void SetActiveTradeIcon(bool value, bool isMafia) { SetIcon(isMafia ? tradeTeamate : nextTradeTeamate, value); }
};

using InterrogatorPlayerRole =
    Game::Table::SeatRoleLabel<InterrogatorGameRole, &Descriptors::RoleIconDescriptor::FindInterrogatorRole>;

class InterrogatorPlayer final
    : public Game::Table::ModeSeat<Models::InterrogatorPlayerDataModel,
                                   Services::HubService::IInterrogatorGameHubService, InterrogatorPlayerActionViewer,
                                   InterrogatorPlayerRole> {
public:
    // A game state's row for this seat; traded only for the own seat.
    void SetDataPlayer(std::shared_ptr<DataModel> dataPlayer, bool traded, bool activeMyUser) {
        FillSeat(std::move(dataPlayer), activeMyUser, [&](const DataModel& d) {
            set_inInterrogatorVoting(d.inInterrogatorVoting);
            set_traded(traded);
        });
    }
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Players
