#pragma once
// The steps the end-to-end table tests share on the composed client: the demo's returning
// player signed in, the demo scenario with that player in a running game of a mode, a friendly
// lobby joined, and the result page's end (a score explained, the back key leaving the game for
// home with the mode's hub stopped).

#include "client/client_support.hpp"
#include "support/Tap.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/ScoreDetailsDialogBox.hpp"
#include "engine/platform/bridges/RuntimePermissions.hpp"
#include "engine/ui/Button.hpp"
#include "fakeserver/Scenario.hpp"
#include "fakeserver/ScriptedGame.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

namespace TableRoads {

using namespace std::chrono_literals;

constexpr std::int64_t kPlayer = 4815162342;  // the demo's returning player (09120000002)
constexpr const char* kHome = "=== HomePage / panel MainMenuPage ===";

inline bool Journaled(const fakeserver::ScriptedGame& game, const std::string& entry) {
    const auto journal = game.journal();
    return std::find(journal.begin(), journal.end(), entry) != journal.end();
}

// The returning player signs in; he has not rated the game, so the rate prompt is put off.
inline ::testing::AssertionResult SignInTheReturningPlayer(ClientTest::Client& client) {
    if (!client.Run({"type mobileField 09120000002", "press mobileSubmitButton"}))
        return ::testing::AssertionFailure() << client.output();
    if (!client.WaitForScreen("passwordField")) return ::testing::AssertionFailure() << client.Screen();
    if (!client.Run({"type passwordField demo1234", "press passwordSubmitButton"}))
        return ::testing::AssertionFailure() << client.output();
    if (!client.WaitForScreen("--- popup RateDialogBox ---", 10s)) return ::testing::AssertionFailure() << client.Screen();
    if (!client.Run({"press cancel"}, 30)) return ::testing::AssertionFailure() << client.output();
    return ::testing::AssertionSuccess();
}

// The demo scenario with the returning player in a running game of that setup type.
inline ::testing::AssertionResult ApplyResumedGameScenario(ClientTest::Client& client, int setupType) {
    auto scenario = fakeserver::LoadScenarioFile((client.assets / "demo" / "scenario.json").string());
    if (!scenario) return ::testing::AssertionFailure() << scenario.error;
    fakeserver::PatchScenarioForDemoTable(*scenario.scenario, kPlayer, setupType);
    fakeserver::ApplyScenario(client.server, *scenario.scenario);
    return ::testing::AssertionSuccess();
}

// From the main menu into the demo's friendly lobby, the microphone granted as the demo program
// grants it.
inline ::testing::AssertionResult JoinTheDemoLobby(ClientTest::Client& client) {
    engine::platform::RuntimePermissions::Instance().Grant("android.permission.RECORD_AUDIO");
    if (!client.Run({"press _friendlyGameButton"})) return ::testing::AssertionFailure() << client.output();
    if (!client.WaitForScreen("لابی نمایشی")) return ::testing::AssertionFailure() << client.Screen();
    if (!client.Run({"type _searchInputField نمایشی", "press _joinButton"}))
        return ::testing::AssertionFailure() << client.output();
    if (!client.WaitForScreen("panel LobbyPagePanel")) return ::testing::AssertionFailure() << client.Screen();
    return ::testing::AssertionSuccess();
}

// The result page of `page` shown: its info button explains a won score (`TDetails`, the mode's
// score dialog), and the back key leaves the game for home with the mode's hub stopped.
template <class TDetails, class TPage>
void ExplainAScoreAndLeaveForHome(ClientTest::Client& client, TPage& page, const std::string& hub) {
    auto* result = page.resultGamePagePanel();
    auto* infoButton = result->gameObject().FindDescendant("_infoButton");
    ASSERT_NE(infoButton, nullptr) << client.Screen();
    // The game's end hides the table's last box; its closing covers the page until it has gone.
    ASSERT_TRUE(client.StepUntil([&] {
        return client.t.scene().template FindObjectsOfType<Mafia::Presentation::Main::Dialogs::MessageBox>(false).empty();
    })) << client.Screen();
    ASSERT_TRUE(TapTest::Tap(client.engine(), *infoButton)) << client.Screen();
    TDetails* details = nullptr;
    ASSERT_TRUE(client.StepUntil([&] {
        const auto all = client.t.scene().template FindObjectsOfType<TDetails>(false);
        details = all.empty() ? nullptr : all.front();
        return details != nullptr;
    })) << client.Screen();
    ASSERT_FALSE(details->points().empty());
    EXPECT_EQ(details->points().front()->_titleText->persianText(), "پیروزی");
    details->Hide();
    ASSERT_TRUE(client.StepUntil([&] { return client.t.scene().template FindObjectsOfType<TDetails>(false).empty(); }));

    ASSERT_TRUE(client.Run({"back"}, 10)) << client.output();
    ASSERT_TRUE(client.StepUntil([&] { return client.RequestsTo("Games/Leave") == 1; })) << client.Screen();
    ASSERT_TRUE(client.WaitForScreen(kHome, 10s)) << client.Screen();
    EXPECT_FALSE(page.opened());
    EXPECT_TRUE(client.StepUntil([&] { return client.server.HubClientCount(hub) == 0; }));
}

}  // namespace TableRoads
