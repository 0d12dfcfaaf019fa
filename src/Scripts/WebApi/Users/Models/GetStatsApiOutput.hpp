/*
 * Holds one player's profile as a single value with nested groups of counters. Wins, level and
 * identity sit at the top, while counters of role actions are split by mode and again into
 * friendly and ranked games. Optional members keep "not given" apart from 0, so they must be
 * tested before they are read. Each type lists its members for Boost.Describe, and code that walks
 * a description sees only the listed names.
 */
#pragma once
// A player's public profile and statistics. The group's badge travels as a text that holds
// the badge's own JSON; it is kept as that text, for the badge service to read.

#include "Scripts/Core/Time/TimeSpan.hpp"
#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::WebApi::Users::Models {

struct GetStatsApiOutput {
    // This group also carries a unique code, which the GroupModel in the account details lacks;
    // the two are separate types and do not convert to each other.
    struct GroupModel {
        std::string uniqueCode{};
        std::int64_t id = 0;
        std::string title{};
        std::string badge{};  // {"iconId":..,"backgroundId":..} as text

        // BOOST_DESCRIBE_CLASS stands inside the type it describes, and its lists are bases,
        // public, protected and private members. A new field must be added to the public list as
        // well.
        BOOST_DESCRIBE_CLASS(GroupModel, (), (uniqueCode, id, title, badge), (), ())
    };

    // The number on each league medal; none hides that medal.
    struct LeagueRecordModel {
        // An empty value and 0 differ: by the rule above only the empty one hides the medal, so do
        // not replace none with 0 on the way.
        std::optional<std::int32_t> seasonlyFirstRank{};
        std::optional<std::int32_t> seasonlySecondRank{};
        std::optional<std::int32_t> seasonlyThirdRank{};
        std::optional<std::int32_t> monthlyFirstRank{};
        std::optional<std::int32_t> monthlySecondRank{};
        std::optional<std::int32_t> monthlyThirdRank{};
        std::optional<std::int32_t> weeklyFirstRank{};
        std::optional<std::int32_t> weeklySecondRank{};
        std::optional<std::int32_t> weeklyThirdRank{};

        BOOST_DESCRIBE_CLASS(LeagueRecordModel, (),
                             (seasonlyFirstRank, seasonlySecondRank, seasonlyThirdRank, monthlyFirstRank,
                              monthlySecondRank, monthlyThirdRank, weeklyFirstRank, weeklySecondRank, weeklyThirdRank),
                             (), ())
    };

    // Counters of a role's successful actions in the Commando mode.
    struct CommandoGameStatsModel {
        // Commando counters are kept apart from members of the same name in the other modes. For
        // example, detectiveCorrectInvestigating also exists in the Interrogator model, and
        // nothing here adds the two together.
        std::int32_t citizenGunShootingToMafia = 0;
        std::int32_t commandoCorrectShooting = 0;
        std::int32_t detectiveCorrectInvestigating = 0;
        std::int32_t doctorCorrectProtecting = 0;
        std::int32_t guardCorrectProtecting = 0;
        std::int32_t hostageTakerCorrectTakingHostage = 0;
        std::int32_t natoCorrectIdentifying = 0;
        std::int32_t riflemanGivingGunToCitizen = 0;

        BOOST_DESCRIBE_CLASS(CommandoGameStatsModel, (),
                             (citizenGunShootingToMafia, commandoCorrectShooting, detectiveCorrectInvestigating,
                              doctorCorrectProtecting, guardCorrectProtecting, hostageTakerCorrectTakingHostage,
                              natoCorrectIdentifying, riflemanGivingGunToCitizen),
                             (), ())
    };

    // Counters of a role's successful actions in the Interrogator mode.
    struct InterrogatorGameStatsModel {
        // This set starts at 0 throughout and is held twice by the outer type, once for friendly
        // and once for ranked games.
        std::int32_t detectiveCorrectInvestigating = 0;
        std::int32_t doctorCorrectProtecting = 0;
        std::int32_t fraudsterCorrectFrauding = 0;
        std::int32_t godfatherCorrectTrading = 0;
        std::int32_t interrogatorMafiaInterrogating = 0;
        std::int32_t natoCorrectIdentifying = 0;
        std::int32_t researcherCorrectResearching = 0;

        BOOST_DESCRIBE_CLASS(InterrogatorGameStatsModel, (),
                             (detectiveCorrectInvestigating, doctorCorrectProtecting, fraudsterCorrectFrauding,
                              godfatherCorrectTrading, interrogatorMafiaInterrogating, natoCorrectIdentifying,
                              researcherCorrectResearching),
                             (), ())
    };

    // Counters of a role's successful actions in the RolePlaying mode.
    struct RolePlayingGameStatsModel {
        // Custom games can mix many roles, so this set is the longest, and the outer type holds it
        // as an optional.
        std::int32_t blockingByRoleBlocker = 0;
        std::int32_t cancelingCitizenVote = 0;
        std::int32_t converting = 0;
        std::int32_t copPositiveInvestigating = 0;
        // One counter covers both of the jail keeper's outcomes, so blocks and protections cannot
        // be told apart from it.
        std::int32_t correctBlockingOrProtectingByJailKeeper = 0;
        std::int32_t correctPriesting = 0;
        std::int32_t correctSabotagingGun = 0;
        std::int32_t correctSewing = 0;
        std::int32_t givingArmorToCitizen = 0;
        std::int32_t givingGunToCitizen = 0;
        std::int32_t hypnotizingOtherSide = 0;
        std::int32_t mafiaStrongmanShootingToSerialKiller = 0;
        std::int32_t masonizingCitizen = 0;
        std::int32_t neapolitanPositiveInvestigating = 0;
        std::int32_t oneOtherSideExistsInCupidLink = 0;
        // Protection by the mafia doctor and by the doctor is counted in two members; a total has
        // to add both.
        std::int32_t protectingAgainstShotByMafiaDoctor = 0;
        std::int32_t protectingCitizenAgainstShotByDoctor = 0;
        std::int32_t revivingCitizen = 0;
        std::int32_t selectingOtherSideBySamurai = 0;
        std::int32_t serialKillerCorrectShooting = 0;
        std::int32_t shootingOtherSideByGun = 0;
        std::int32_t strongmanCorrectShooting = 0;
        std::int32_t trading = 0;
        std::int32_t traitorVotingToOtherSide = 0;
        std::int32_t vanillaCopPositiveInvestigating = 0;
        std::int32_t vigilanteCorrectShooting = 0;
        std::int32_t virginActionActivated = 0;
        std::int32_t wrongMasonizingBySpy = 0;
        std::int32_t protectingCitizenAgainstRoleblocker = 0;
        std::int32_t correctGuessingRole = 0;
        // From here on some names repeat those of the Commando and Interrogator models, but they
        // are separate members that count for this mode.
        std::int32_t commandoCorrectShooting = 0;
        std::int32_t fraudsterCorrectFrauding = 0;
        std::int32_t interrogatorMafiaInterrogating = 0;
        std::int32_t researcherCorrectResearching = 0;
        std::int32_t journalistCorrectInvestigating = 0;

        // The names must match the members exactly, since each one is turned into a member pointer
        // and its text into the described name; a misspelt one does not compile.
        BOOST_DESCRIBE_CLASS(RolePlayingGameStatsModel, (),
                             (blockingByRoleBlocker, cancelingCitizenVote, converting, copPositiveInvestigating,
                              correctBlockingOrProtectingByJailKeeper, correctPriesting, correctSabotagingGun,
                              correctSewing, givingArmorToCitizen, givingGunToCitizen, hypnotizingOtherSide,
                              mafiaStrongmanShootingToSerialKiller, masonizingCitizen, neapolitanPositiveInvestigating,
                              oneOtherSideExistsInCupidLink, protectingAgainstShotByMafiaDoctor,
                              protectingCitizenAgainstShotByDoctor, revivingCitizen, selectingOtherSideBySamurai,
                              serialKillerCorrectShooting, shootingOtherSideByGun, strongmanCorrectShooting, trading,
                              traitorVotingToOtherSide, vanillaCopPositiveInvestigating, vigilanteCorrectShooting,
                              virginActionActivated, wrongMasonizingBySpy, protectingCitizenAgainstRoleblocker,
                              correctGuessingRole, commandoCorrectShooting, fraudsterCorrectFrauding,
                              interrogatorMafiaInterrogating, researcherCorrectResearching,
                              journalistCorrectInvestigating),
                             (), ())
    };

    std::int32_t asModeratorCount = 0;  // games moderated
    Core::Utilities::AvatarDetailsModel avatarDetails{};
    // Wins are held by side (citizen, mafia, independent) and by kind of game (friendly, ranked).
    // Each is a stored number, and nothing here derives one from another.
    std::int32_t citizenWins = 0;
    std::string displayName{};
    std::int32_t friendlyWins = 0;
    std::optional<GroupModel> group{};  // none when the player is in no group
    std::int32_t level = 0;
    std::int32_t mafiaWins = 0;
    std::int32_t independentWins = 0;
    Core::Time::TimeSpan playedTime{};
    // None means no rank was given, which is not the same as a rank of 0; test it before reading.
    std::optional<std::int32_t> rank{};
    std::int32_t rankedWins = 0;
    // Unlike the record below it, the present score can be absent, so a comparison of the two must
    // first check that it is there.
    std::optional<std::int32_t> score{};
    std::int32_t maxScoreRecord = 0;
    std::string uniqueCode{};  // what a look-up by unique code takes
    std::int64_t id = 0;
    // The Commando and Interrogator sets are plain values: they can be read without a test, and an
    // unfilled one shows zeros.
    CommandoGameStatsModel commandoFriendlyGameStats{};
    CommandoGameStatsModel commandoRankedGameStats{};
    InterrogatorGameStatsModel interrogatorFriendlyGameStats{};
    InterrogatorGameStatsModel interrogatorRankedGameStats{};
    // Reading a missing set through * or -> is undefined behaviour, so check it first. Friendly
    // and ranked are independent: one may be present without the other.
    std::optional<RolePlayingGameStatsModel> customFriendlyGameStats{};  // may be missing
    std::optional<RolePlayingGameStatsModel> customRankedGameStats{};    // may be missing
    // The record itself is not optional, but each of its nine numbers is, and all start as none.
    LeagueRecordModel leagueRecord{};
};

// The nested models are described on their own, so this list names only the outer members.
BOOST_DESCRIBE_STRUCT(GetStatsApiOutput, (),
                      (asModeratorCount, avatarDetails, citizenWins, displayName, friendlyWins, group, level, mafiaWins,
                       independentWins, playedTime, rank, rankedWins, score, maxScoreRecord, uniqueCode, id,
                       commandoFriendlyGameStats, commandoRankedGameStats, interrogatorFriendlyGameStats,
                       interrogatorRankedGameStats, customFriendlyGameStats, customRankedGameStats, leagueRecord))

}  // namespace Mafia::WebApi::Users::Models
