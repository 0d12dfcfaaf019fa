// The Interrogator table's voice policy as the mode's data over the shared voice rule: which
// states open a speaker, which return to the game's room, and the mafia's private session,
// which lives through repeats of the same night and ends with it. (What the voice players hear
// over the fake voice server is the shared rule's, tested on the RolePlaying table.)

#include "support/MakeOptional.hpp"

#include "Scripts/Presentation/Main/InterrogatorGame/Voice/InterrogatorVoicePolicy.hpp"

#include <gtest/gtest.h>

namespace {

using Mafia::Presentation::Main::InterrogatorGame::Voice::InterrogatorVoicePolicy;
using Model = InterrogatorVoicePolicy::Model;
using T = InterrogatorVoicePolicy::EventType;
using Team = Mafia::Services::HubService::Models::MafiaIntroduceItSelfInterrogatorSignalrModel;

struct Seats final : Mafia::Presentation::Main::Game::Table::IVoiceSeats {
    int silenced = 0;
    bool HasSeat(std::int64_t) const override { return true; }
    bool HasVoiceId(const std::string&) const override { return true; }
    std::string PlayerVoiceId(std::int64_t) const override { return ""; }
    void ShowVoice(std::int64_t, const std::string&, bool) override {}
    void SilenceSeats() override { ++silenced; }
};

Model State(T type) {
    Model m;
    m.id = "game";
    testsupport::Make(m.events).type = type;
    return m;
}

TEST(InterrogatorVoicePolicy, TheSpeakingTurnsOpenTheirSpeakerAndTheVotesNobody) {
    auto turn = State(T::PlayerTurnStarted);
    testsupport::Make(turn.events->playerTurnStartedEvent).playerId = 7;
    auto interrogated = State(T::InterrogatedPlayerTurnStarted);
    testsupport::Make(interrogated.events->interrogatedPlayerTurnStartedEvent).playerId = 3;
    auto will = State(T::WillStarted);
    testsupport::Make(will.events->willStartedEvent).playerId = 4;
    auto vote = State(T::InterrogateVotingStarted);
    testsupport::Make(vote.events->interrogateVotingStartedEvent).playerId = 5;
    const struct {
        Model model;
        std::optional<std::int64_t> speaker;
    } cases[] = {
        {turn, 7}, {interrogated, 3}, {will, 4}, {vote, std::nullopt},
        {State(T::InterrogatorDecisionStarted), std::nullopt}, {State(T::VotingStarted), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(InterrogatorVoicePolicy::Speaker(c.model), c.speaker) << int(c.model.events->type);
    EXPECT_EQ(InterrogatorVoicePolicy::Speaker(Model{}), std::nullopt);

    for (auto type : {T::IntroductionNightFinished, T::DayStarted, T::NightFinished})
        EXPECT_TRUE(InterrogatorVoicePolicy::BackToGameRoom(type)) << int(type);
    for (auto type : {T::NightStarted, T::DayFinished, T::ShowingRole})
        EXPECT_FALSE(InterrogatorVoicePolicy::BackToGameRoom(type)) << int(type);
}

TEST(InterrogatorVoicePolicy, TheMafiaTalksInItsRoomThroughOneNightOnly) {
    Seats seats;
    Mafia::Presentation::Main::Game::Table::TableVoiceRouting routing(InterrogatorVoicePolicy::Phases(), nullptr, nullptr,
                                                                      seats);
    Team team;
    team.voiceToken = "mafia-room";
    team.teamPlayers = {{11, Mafia::Domain::Enums::InterrogatorGameRole::Godfather},
                        {12, Mafia::Domain::Enums::InterrogatorGameRole::Nato}};
    const auto never = [](std::int64_t) { return false; };

    // By day a team introduction is refused.
    InterrogatorVoicePolicy::ApplyState(routing, State(T::DayStarted), never);
    EXPECT_FALSE(InterrogatorVoicePolicy::Introduce(routing, team));
    EXPECT_FALSE(routing.privateVoiceToken());

    InterrogatorVoicePolicy::ApplyState(routing, State(T::NightStarted), never);
    ASSERT_TRUE(InterrogatorVoicePolicy::Introduce(routing, team));
    EXPECT_EQ(routing.privateVoicePlayerIds(), (std::set<std::int64_t>{11, 12}));
    // A repeat of the same night keeps the room; the night's end clears it.
    InterrogatorVoicePolicy::ApplyState(routing, State(T::NightStarted), never);
    EXPECT_EQ(routing.privateVoiceToken(), std::optional<std::string>("mafia-room"));
    InterrogatorVoicePolicy::ApplyState(routing, State(T::NightFinished), never);
    EXPECT_FALSE(routing.privateVoiceToken());
    EXPECT_TRUE(routing.privateVoicePlayerIds().empty());
    // Every state starts from silence.
    EXPECT_EQ(seats.silenced, 4);
}

}  // namespace
