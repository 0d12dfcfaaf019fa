#pragma once
// The phase of a RolePlaying game (37 and 38 are not used). The night phases are the two
// introduction-night ones and NightStarted/NightFinished; every other phase is day.
// Travels as its integer; values outside the list are kept as they come.

#include <cstdint>

namespace Mafia::Services::HubService::Models {

enum class RolePlayingGameEventType : std::int32_t {
    ShowingRole = 0,
    IntroductionDayStarted = 1,
    IntroductionDayFinished = 2,
    PlayerIntroductionTurnStarted = 3,
    PlayerIntroductionTurnFinished = 4,
    IntroductionNightStarted = 5,
    IntroductionNightFinished = 6,
    ShowingTurns = 7,
    DayStarted = 8,
    DayFinished = 9,
    PlayerTurnStarted = 10,
    PlayerTurnFinished = 11,
    NightStarted = 12,
    NightFinished = 13,
    ChallengeStarted = 14,
    ChallengeFinished = 15,
    VotingStarted = 16,
    VotingFinished = 17,
    DefendingStarted = 18,
    DefendingFinished = 19,
    DefenseVotingStarted = 20,
    DefenseVotingFinished = 21,
    StatusQueryRequestStarted = 22,
    StatusQueryRequestFinished = 23,
    StatusQueryResultStarted = 24,
    StatusQueryResultFinished = 25,
    WillStarted = 26,
    WillFinished = 27,
    NightResultStarted = 28,
    NightResultFinished = 29,
    PlayerExitResultStarted = 30,
    PlayerExitResultFinished = 31,
    GameFinished = 32,
    ShootTurnStarted = 33,
    ShootTurnFinished = 34,
    GamePauseStarted = 35,
    GamePauseFinished = 36,
    GovernorDecisionStarted = 39,
    GovernorDecisionFinished = 40,
    ExploderTurnStarted = 41,
    ExploderTurnFinished = 42,
    SamuraiTurnStarted = 43,
    SamuraiTurnFinished = 44,
    InterrogatingStarted = 45,
    InterrogatingFinished = 46,
    InterrogateVotingStarted = 47,
    InterrogateVotingFinished = 48,
    InterrogatorDecisionStarted = 49,
    InterrogatorDecisionFinished = 50,
    InterrogatedPlayerTurnStarted = 51,
    InterrogatedPlayerTurnFinished = 52,
};

}  // namespace Mafia::Services::HubService::Models
