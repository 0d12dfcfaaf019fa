/*
 * Gives names to the integers that stand for the phases on the wire, so existing values must keep
 * their numbers and a new phase needs a number of its own.
 */
#pragma once
// The phase of an Interrogator game, 0 to 42. Travels as its integer; values outside the list
// are kept as they come.

#include <cstdint>

namespace Mafia::Services::HubService::Models {

// The underlying type is fixed, so a value such as 50 can be held though no name matches it; a
// switch needs a default branch.
enum class InterrogatorGameEventType : std::int32_t {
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
    // A Finished value is its Started value plus one, but parity does not tell them apart: 3
    // starts a turn, and so does 10.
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
    // Has no Started partner. Larger values are ordinary phases, so test for equality, not for
    // greater or equal.
    GameFinished = 32,
    InterrogatingStarted = 33,
    InterrogatingFinished = 34,
    GamePauseStarted = 35,
    GamePauseFinished = 36,
    InterrogateVotingStarted = 37,
    InterrogateVotingFinished = 38,
    InterrogatorDecisionStarted = 39,
    InterrogatorDecisionFinished = 40,
    InterrogatedPlayerTurnStarted = 41,
    InterrogatedPlayerTurnFinished = 42,
};

}  // namespace Mafia::Services::HubService::Models
