// The demo server's scripted game on the table: its night tells the local player a night
// action, whose clip the engine's audio records show, and a mentalist's answer in the script
// opens its box at the centre.

#include "table_support.hpp"

#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Plugins/PersianSupport/PersianText.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/RecordingAudioBackend.hpp"
#include "fakeserver/ScriptedGame.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace tabletest;

class DemoNight : public TableTest {
protected:
    // Plays the demo game (its night action replaced when given) until its night has started.
    void PlayUntilTheNight(const std::string& nightAction = {}) {
        auto script = fakeserver::RolePlayingDemoGame({.gameId = kGameId, .ownUserId = kMe, .seats = 6, .phase = 150ms});
        if (!nightAction.empty())
            for (auto& step : script.timeline)
                for (auto& push : step.pushes)
                    if (push.target == "DoingNightActionNotified") push.argumentsJson = "[" + nightAction + "]";
        game = std::make_unique<fakeserver::ScriptedGame>(client->server, nullptr, std::move(script));
        game->Start();
        ASSERT_TRUE(client->StepUntil([&] {
            const auto journal = game->journal();
            return std::find(journal.begin(), journal.end(), "step night started") != journal.end();
        }, 20s));
        client->t.Step(10);
    }
    bool Played(const std::string& clip) {
        for (const auto& record : engine::audio::AudioMixer::Of(*client->t.engine).recording()->records())
            if (record.clip == clip) return true;
        return false;
    }
    bool BoxShows(const std::string& text) {
        for (auto* box : client->t.scene().FindObjectsOfType<Mafia::Presentation::Main::Dialogs::MessageBox>(false))
            if (box->message() && box->message()->persianText() == text) return true;
        return false;
    }
    std::unique_ptr<fakeserver::ScriptedGame> game;
};

TEST_F(DemoNight, TheNightActionOfTheDemoGamePlaysItsClip) {
    PlayUntilTheNight();
    // The server has pushed the night; the client takes it in within a few frames, or more on a
    // loaded machine.
    EXPECT_TRUE(client->StepUntil([&] { return Played("DetectiveActionAudio"); })) << "the cop's night";
}

TEST_F(DemoNight, AMentalistsAnswerInTheScriptShowsItsBox) {
    PlayUntilTheNight(
        R"({"remainingSeconds":1,"totalSeconds":1,"type":1,"mentalist":{"blocked":false,"shownAsSameSide":true}})");
    EXPECT_TRUE(client->StepUntil([&] { return Played("MentalistAudio"); }));
    EXPECT_TRUE(BoxShows("دو بازیکن در یک <color=green>ساید</color> هستند")) << client->Screen();
}

}  // namespace
