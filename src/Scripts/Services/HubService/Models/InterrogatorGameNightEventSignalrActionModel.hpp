#pragma once
// The Interrogator night notice ("DoingNightActionNotified"): the night action that is due, its
// time, and its state so far (a notice sent again restores the marks already made). Only the
// state object of `type` is sent. Read only.

#include "Scripts/Domain/Enums/InterrogatorGameMafiaActionType.hpp"
#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"
#include "Scripts/Services/HubService/Models/InterrogatorNightActionType.hpp"
#include "Scripts/Services/HubService/Models/MafiaNightActionShapes.hpp"
#include "Scripts/Services/HubService/Models/MafiaIntroduceItSelfInterrogatorSignalrModel.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace Mafia::Services::HubService::Models {

struct InterrogatorGameNightEventSignalrActionModel {
    // The same two keys as the team's own introduction message.
    using MafiaIntroduceItSelfModel = MafiaIntroduceItSelfInterrogatorSignalrModel;

    // The players chosen for the Godfather's trade so far.
    struct TradeModel {
        struct Player {
            std::int64_t playerId = 0;
            bool isMafia = false;
            BOOST_DESCRIBE_CLASS(Player, (), (playerId, isMafia), (), ())
        };
        std::vector<Player> tradedPlayers{};
        BOOST_DESCRIBE_CLASS(TradeModel, (), (tradedPlayers), (), ())
    };

    using MafiaAimModel = MafiaNightActionShapes::MafiaAimModel;
    using IdentifyRoleModel = MafiaNightActionShapes::IdentifyRoleModel<Domain::Enums::InterrogatorGameRole>;

    struct SelectActionModel {
        using SelectedActionModel =
            MafiaNightActionShapes::SelectedActionModel<Domain::Enums::InterrogatorGameMafiaActionType>;
        std::vector<SelectedActionModel> selectedActions{};
        std::vector<Domain::Enums::InterrogatorGameMafiaActionType> availableActionTypes{};  // open tonight
        BOOST_DESCRIBE_CLASS(SelectActionModel, (), (selectedActions, availableActionTypes), (), ())
    };

    struct FraudModel {
        std::optional<std::int64_t> FraudingPlayerId{};  // none: nobody chosen yet
        BOOST_DESCRIBE_CLASS(FraudModel, (), (FraudingPlayerId), (), ())
    };

    struct ProtectAgainstMafiaShootModel {
        bool possibleToSaveHimSelf = false;  // the Doctor may choose its own seat
        std::vector<std::int64_t> protectedPlayerIds{};
        BOOST_DESCRIBE_CLASS(ProtectAgainstMafiaShootModel, (), (possibleToSaveHimSelf, protectedPlayerIds), (), ())
    };

    struct InvestigateSideModel {
        std::optional<std::int64_t> investigatedPlayerId{};  // none: nothing investigated yet
        std::optional<bool> shownAsMafia{};                  // the answer, with investigatedPlayerId
        BOOST_DESCRIBE_CLASS(InvestigateSideModel, (), (investigatedPlayerId, shownAsMafia), (), ())
    };

    struct InterrogateModel {
        std::vector<std::int64_t> InterrogatedPlayerIds{};
        BOOST_DESCRIBE_CLASS(InterrogateModel, (), (InterrogatedPlayerIds), (), ())
    };

    struct ResearchModel {
        std::optional<std::int64_t> ResearchingPlayerId{};  // none: nobody chosen yet
        BOOST_DESCRIBE_CLASS(ResearchModel, (), (ResearchingPlayerId), (), ())
    };

    std::optional<IdentifyRoleModel> identifyRole{};
    std::optional<InvestigateSideModel> investigateSide{};
    std::optional<MafiaAimModel> mafiaAim{};
    std::optional<MafiaIntroduceItSelfModel> mafiaIntroduceItSelf{};
    std::optional<ProtectAgainstMafiaShootModel> protectAgainstMafiaShoot{};
    float remainingSeconds = 0;
    float totalSeconds = 0;
    std::optional<SelectActionModel> selectAction{};
    InterrogatorNightActionType type = InterrogatorNightActionType::MafiaIntroduceItself;
    std::optional<FraudModel> fraud{};
    std::optional<InterrogateModel> interrogate{};
    std::optional<ResearchModel> research{};
    std::optional<TradeModel> trade{};
};

BOOST_DESCRIBE_STRUCT(InterrogatorGameNightEventSignalrActionModel, (),
                      (identifyRole, investigateSide, mafiaAim, mafiaIntroduceItSelf, protectAgainstMafiaShoot,
                       remainingSeconds, totalSeconds, selectAction, type, fraud, interrogate, research, trade))

}  // namespace Mafia::Services::HubService::Models
