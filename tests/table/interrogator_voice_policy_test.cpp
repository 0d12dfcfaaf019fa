// The Interrogator table's voice phases in the voice rule every table shares: the mafia's
// private session starts only at the introduction night or a night, lives through repeats of
// the same night and ends with it; the pause and the silent phase are the mode's own numbers.
// (What the voice players hear over the fake voice server is the shared rule's, tested on the
// RolePlaying table.)

#include "Scripts/Presentation/Main/InterrogatorGame/Voice/InterrogatorVoicePolicy.hpp"
#include "Scripts/Services/HubService/Models/InterrogatorGameEventType.hpp"

#include <gtest/gtest.h>

namespace {

using Mafia::Presentation::Main::InterrogatorGame::Voice::InterrogatorVoicePolicy;
using T = Mafia::Services::HubService::Models::InterrogatorGameEventType;

struct Seats final : Mafia::Presentation::Main::Game::Table::IVoiceSeats {
    bool HasSeat(std::int64_t) const override { return true; }
    bool HasVoiceId(const std::string&) const override { return true; }
    std::string PlayerVoiceId(std::int64_t) const override { return ""; }
    void ShowVoice(std::int64_t, const std::string&, bool) override {}
    void SilenceSeats() override {}
};

std::int32_t Type(T type) { return static_cast<std::int32_t>(type); }

TEST(InterrogatorVoicePolicy, TheMafiaTalksInItsRoomThroughOneNightOnly) {
    const auto& phases = InterrogatorVoicePolicy::Phases();
    EXPECT_EQ(phases.pausePhase, 35);
    EXPECT_EQ(phases.silentPhase, 0);
    Seats seats;
    Mafia::Presentation::Main::Game::Table::TableVoiceRouting routing(phases, nullptr, nullptr, seats);
    const std::vector<std::int64_t> team{11, 12};

    // By day, and while the interrogation runs, a team introduction is refused.
    for (auto day : {T::DayStarted, T::InterrogateVotingStarted, T::NightFinished}) {
        routing.BeginState(Type(day), "game");
        EXPECT_FALSE(routing.TryStartPrivateVoiceSession("mafia-room", team)) << Type(day);
    }
    for (auto night : {T::IntroductionNightStarted, T::NightStarted}) {
        routing.BeginState(Type(night), "game");
        ASSERT_TRUE(routing.TryStartPrivateVoiceSession("mafia-room", team)) << Type(night);
        // A repeat of the same night keeps the room; the next phase clears it.
        routing.BeginState(Type(night), "game");
        EXPECT_EQ(routing.privateVoiceToken(), std::optional<std::string>("mafia-room"));
        EXPECT_EQ(routing.privateVoicePlayerIds(), (std::set<std::int64_t>{11, 12}));
        routing.BeginState(Type(night == T::NightStarted ? T::NightFinished : T::IntroductionNightFinished), "game");
        EXPECT_FALSE(routing.privateVoiceToken());
        EXPECT_TRUE(routing.privateVoicePlayerIds().empty());
    }
}

}  // namespace
