#pragma once
// The Commando night notice ("DoingNightActionNotified"): the night action that is due, its
// time, and the marks made so far in it. Only the state object of `type` is sent. In four
// states `hostage` means the actor was taken hostage this night: the timer still runs, but the
// actor may choose nobody. Read only.

#include "Scripts/Domain/Enums/CommadnoGameMafiaActionType.hpp"
#include "Scripts/Domain/Enums/CommandoGameRole.hpp"
#include "Scripts/Services/HubService/Models/CommandoNightActionType.hpp"
#include "Scripts/Services/HubService/Models/MafiaIntroduceItSelfCommandoSignalrModel.hpp"
#include "Scripts/Services/HubService/Models/MafiaNightActionShapes.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace Mafia::Services::HubService::Models {

struct CommandoGameNightEventSignalrActionModel {
    // The same two keys as the team's own introduction message.
    using MafiaIntroduceItSelfModel = MafiaIntroduceItSelfCommandoSignalrModel;
    using MafiaAimModel = MafiaNightActionShapes::MafiaAimModel;
    using IdentifyRoleModel = MafiaNightActionShapes::IdentifyRoleModel<Domain::Enums::CommandoGameRole>;

    struct TakeHostageModel {
        std::optional<std::int64_t> takingHostagePlayerId{};  // none: nobody chosen yet
        BOOST_DESCRIBE_CLASS(TakeHostageModel, (), (takingHostagePlayerId), (), ())
    };

    struct SelectActionModel {
        using SelectedActionModel =
            MafiaNightActionShapes::SelectedActionModel<Domain::Enums::CommadnoGameMafiaActionType>;
        std::vector<SelectedActionModel> selectedActions{};
        BOOST_DESCRIBE_CLASS(SelectActionModel, (), (selectedActions), (), ())
    };

    struct ProtectAgainstHostageTakerModel {
        std::int32_t maxProtectionCount = 0;  // how many may be protected this night
        std::vector<std::int64_t> protectedPlayerIds{};
        BOOST_DESCRIBE_CLASS(ProtectAgainstHostageTakerModel, (), (maxProtectionCount, protectedPlayerIds), (), ())
    };

    struct ProtectAgainstMafiaShootModel {
        bool hostage = false;
        std::int32_t maxProtectionCount = 0;
        bool possibleToSaveHimSelf = false;  // the actor may choose its own seat
        std::vector<std::int64_t> protectedPlayerIds{};
        BOOST_DESCRIBE_CLASS(ProtectAgainstMafiaShootModel, (),
                             (hostage, maxProtectionCount, possibleToSaveHimSelf, protectedPlayerIds), (), ())
    };

    struct CitizenAimModel {
        bool hostage = false;
        std::optional<std::int64_t> citizenAimingPlayerId{};  // the target chosen so far
        BOOST_DESCRIBE_CLASS(CitizenAimModel, (), (hostage, citizenAimingPlayerId), (), ())
    };

    // The guns given so far this night; hasBullet false is a blank.
    struct GiveGunModel {
        struct GivedGunPlayerModel {
            std::int64_t playerId = 0;
            bool hasBullet = false;
            BOOST_DESCRIBE_CLASS(GivedGunPlayerModel, (), (playerId, hasBullet), (), ())
        };
        bool hostage = false;
        std::vector<GivedGunPlayerModel> givedGunPlayers{};
        BOOST_DESCRIBE_CLASS(GiveGunModel, (), (hostage, givedGunPlayers), (), ())
    };

    struct InvestigateSideModel {
        bool hostage = false;
        std::optional<std::int64_t> investigatedPlayerId{};  // none: nothing investigated yet
        std::optional<bool> shownAsMafia{};                  // the answer, with investigatedPlayerId
        BOOST_DESCRIBE_CLASS(InvestigateSideModel, (), (hostage, investigatedPlayerId, shownAsMafia), (), ())
    };

    CommandoNightActionType type = CommandoNightActionType::MafiaIntroduce;
    float remainingSeconds = 0;
    float totalSeconds = 0;
    std::optional<MafiaIntroduceItSelfModel> mafiaIntroduceItSelf{};
    std::optional<TakeHostageModel> takeHostage{};
    std::optional<MafiaAimModel> mafiaAim{};
    std::optional<IdentifyRoleModel> identifyRole{};
    std::optional<SelectActionModel> selectAction{};
    std::optional<ProtectAgainstHostageTakerModel> protectAgainstHostageTaker{};
    std::optional<ProtectAgainstMafiaShootModel> protectAgainstMafiaShoot{};
    std::optional<CitizenAimModel> citizenAim{};
    std::optional<GiveGunModel> giveGun{};
    std::optional<InvestigateSideModel> investigateSide{};
};

BOOST_DESCRIBE_STRUCT(CommandoGameNightEventSignalrActionModel, (),
                      (type, remainingSeconds, totalSeconds, mafiaIntroduceItSelf, takeHostage, mafiaAim,
                       identifyRole, selectAction, protectAgainstHostageTaker, protectAgainstMafiaShoot, citizenAim,
                       giveGun, investigateSide))

}  // namespace Mafia::Services::HubService::Models
