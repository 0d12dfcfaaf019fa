// The Interrogator header's day or night title and its message line: the phases that name a
// player by seat number, a player the state does not seat (no number, never a crash), the phases
// that leave the line as it is, and a phase the mode does not know.

#include "Scripts/Presentation/Main/InterrogatorGame/Header/InterrogatorHeaderTexts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Mafia::Presentation::Main::InterrogatorGame::Header::InterrogatorHeaderTexts;
using Model = InterrogatorHeaderTexts::Model;
using T = Mafia::Services::HubService::Models::InterrogatorGameEventType;

Model State(T type, std::int32_t dayNumber = 2) {
    Model m;
    m.dayNumber = dayNumber;
    m.events.emplace();
    m.events->type = type;
    auto& p = m.players.emplace_back();
    p.id = 70;
    p.number = 7;
    return m;
}

TEST(InterrogatorHeaderTexts, TheTitleNamesTheDayOrTheNightWithItsPicture) {
    struct Case {
        Model model;
        std::string text;
        bool night;
    };
    const std::vector<Case> cases = {
        {State(T::PlayerTurnStarted, 0), "روز معارفه", false},
        {State(T::InterrogateVotingStarted), "روز 2", false},
        {State(T::IntroductionNightFinished), "شب معارفه", true},
        {State(T::NightStarted, 3), "شب 3", true},
    };
    for (const auto& c : cases) {
        const auto title = InterrogatorHeaderTexts::Title(c.model);
        ASSERT_TRUE(title) << c.text;
        EXPECT_EQ(title->text, c.text);
        EXPECT_EQ(title->night, c.night) << c.text;
    }
    EXPECT_FALSE(InterrogatorHeaderTexts::Title(State(static_cast<T>(43))));
    EXPECT_FALSE(InterrogatorHeaderTexts::Title(Model{}));
}

TEST(InterrogatorHeaderTexts, TheMessageLineNamesThePlayerBySeatAndSkipsANumberNoSeatHolds) {
    auto speaking = State(T::InterrogatedPlayerTurnStarted);
    speaking.events->interrogatedPlayerTurnStartedEvent.emplace().playerId = 70;
    auto stranger = State(T::VotingStarted);
    stranger.events->votingStartedEvent.emplace().playerId = 999;
    auto missingRecord = State(T::WillStarted);
    auto finalRound = State(T::ShowingTurns);
    finalRound.events->showingTurnsEvent.emplace().isFinal = true;

    struct Case {
        Model model;
        std::string text;
    };
    const std::vector<Case> cases = {
        {speaking, "<color=green> بازیکن 7 </color> در حال صحبت بازپرسی است"},
        {stranger, "رای\u200cگیری برای <color=green> بازیکن  </color>"},
        {missingRecord, "وصیت <color=green> بازیکن  </color>"},
        {finalRound, "راند آخر صحبت"},
        {State(T::InterrogatorDecisionStarted), "منتظر تصمیم بازپرس"},
        {State(T::GamePauseFinished), "مدیریت ناظر"},
    };
    for (const auto& c : cases) {
        const auto message = InterrogatorHeaderTexts::Message(c.model);
        EXPECT_TRUE(message.known);
        EXPECT_EQ(message.text, std::optional<std::string>(c.text));
    }
    // The exit result keeps the line; a phase the mode does not know is reported.
    const auto exit = InterrogatorHeaderTexts::Message(State(T::PlayerExitResultStarted));
    EXPECT_TRUE(exit.known);
    EXPECT_FALSE(exit.text);
    EXPECT_FALSE(InterrogatorHeaderTexts::Message(State(static_cast<T>(43))).known);
}

}  // namespace
