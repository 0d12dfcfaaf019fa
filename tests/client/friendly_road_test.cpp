// The demo's friendly road end to end on the composed client over the fake servers, driven by
// terminal commands as a person plays it: sign in, the home page, the lobby list, the join, the
// lobby's push-to-talk heard by another member of its voice room, ready, the owner's start and
// the hand-over into the RolePlaying table, the scripted game through a day, a vote and a night
// to its end, the result page, and home again.

#include "client_support.hpp"
#include "voice/voice_support.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyPagePanel.hpp"
#include "Scripts/Presentation/Main/LobbyPage/MicrophoneButton.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingResultGamePagePanel.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingResultGameScrollController.hpp"
#include "Scripts/Services/VoiceChat/IVoiceChatService.hpp"
#include "engine/platform/bridges/RuntimePermissions.hpp"
#include "engine/voice/VoiceDevices.hpp"
#include "fakeserver/DemoFriendlyRoad.hpp"
#include "fakeserver/ScriptedGame.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace std::chrono_literals;
constexpr std::int64_t kPlayer = 4815162342;  // the demo's returning player (09120000002)
constexpr const char* kHome = "=== HomePage / panel MainMenuPage ===";

bool Journaled(const fakeserver::ScriptedGame& game, const std::string& entry) {
    const auto journal = game.journal();
    return std::find(journal.begin(), journal.end(), entry) != journal.end();
}

TEST(FriendlyRoad, ThreadedTheDemoPlayerJoinsALobbyPlaysItsGameToTheResultAndGoesHome) {
    fakeserver::FakeVoiceServer voice;
    ASSERT_TRUE(voice.Start());
    ClientTest::Client client;  // the demo scenario
    fakeserver::ScriptedGame game(client.server, &voice,
                                  fakeserver::RolePlayingDemoGame({.ownUserId = kPlayer, .seats = 6, .phase = 600ms}));
    fakeserver::DemoFriendlyRoad road(client.server, &voice,
                                      {.ownUserId = kPlayer, .seats = 6, .ownerStartsAfter = 300ms});
    road.Start();
    game.Start();

    ASSERT_TRUE(client.Run({"type mobileField 09120000002", "press mobileSubmitButton"})) << client.output();
    ASSERT_TRUE(client.WaitForScreen("passwordField")) << client.Screen();
    ASSERT_TRUE(client.Run({"type passwordField demo1234", "press passwordSubmitButton"})) << client.output();
    ASSERT_TRUE(client.WaitForScreen(kHome, 10s)) << client.Screen();
    // The returning player has not rated the game: the rate prompt comes first.
    ASSERT_TRUE(client.WaitForScreen("--- popup RateDialogBox ---")) << client.Screen();
    ASSERT_TRUE(client.Run({"press cancel"}, 30)) << client.output();

    // The friendly button opens the lobby list (the microphone granted, as the demo program
    // grants it); the search finds the demo lobby, which lets the player in.
    engine::platform::RuntimePermissions::Instance().Grant("android.permission.RECORD_AUDIO");
    ASSERT_TRUE(client.Run({"press _friendlyGameButton"})) << client.output();
    ASSERT_TRUE(client.WaitForScreen("panel LobbiesPagePanel")) << client.Screen();
    ASSERT_TRUE(client.WaitForScreen("لابی نمایشی")) << client.Screen();
    ASSERT_TRUE(client.Run({"type _searchInputField نمایشی", "press _joinButton"})) << client.output();
    ASSERT_TRUE(client.WaitForScreen("panel LobbyPagePanel")) << client.Screen();
    EXPECT_TRUE(road.WaitForJournal("joined", 1s));

    // The lobby's voice: connected to the voice server the game server named, in the lobby's room.
    ASSERT_TRUE(client.StepUntil([&] {
        const auto clients = voice.clients();
        return clients.size() == 1 && clients[0].accepted && clients[0].talkRoom == "demo-lobby";
    }, 10s)) << client.Screen();
    const std::string playerVoice = voice.clients()[0].voiceId;
    ASSERT_TRUE(client.StepUntil([&] {
        const auto journal = road.journal();
        return std::find(journal.begin(), journal.end(), "voice ids " + playerVoice) != journal.end();
    })) << "the player registers its voice id";

    // Another member of the lobby's voice room hears the player while the microphone is held.
    voicetest::Party member(client.t, "member", voice.port());
    member.SetRoom("demo-lobby");
    member.client->Start();
    ASSERT_TRUE(client.StepUntil([&] { return member.voice->FindPlayer(playerVoice) != nullptr; }, 10s));
    auto* microphone = client.t.scene()
                           .FindObjectsOfType<Mafia::Presentation::Main::LobbyPage::LobbyPagePanel>(true)
                           .front()
                           ->gameObject()
                           .GetComponentInChildren<Mafia::Presentation::Main::LobbyPage::MicrophoneButton>(true);
    ASSERT_NE(microphone, nullptr);
    ASSERT_TRUE(client.StepUntil([&] { return microphone->isActive(); })) << "usable once the voice is connected";
    auto* comms = client.Resolve<Mafia::Services::VoiceChat::IVoiceChatService>()->comms();
    auto* input = dynamic_cast<engine::voice::SilentVoiceInput*>(comms->input());
    ASSERT_NE(input, nullptr);
    const auto failuresBefore = client.session->failures().size();
    ASSERT_TRUE(client.Run({"hold _microphoneButton"})) << client.output();
    input->Queue(voicetest::Tone(440, 8000, 1.0));
    EXPECT_TRUE(client.StepUntil([&] { return member.LoudFramesPlayed() > 0; }, 10s)) << "the member hears the player";
    ASSERT_TRUE(client.Run({"release _microphoneButton"})) << client.output();
    EXPECT_EQ(client.session->failures().size(), failuresBefore) << client.output();

    // Ready; the owner starts the game, and the room hands the player over to the table.
    ASSERT_TRUE(client.Run({"press _readyButton"})) << client.output();
    ASSERT_TRUE(road.WaitForJournal("game started", 10s));
    ASSERT_TRUE(client.WaitForScreen("=== RolePlayingGame / panel RolePlayingGamePagePanel ===", 10s))
        << client.Screen();
    EXPECT_EQ(client.RequestsTo("Games/GetCustomGame"), 0u) << "the hand-over fetches no snapshot";

    // The scripted game: a day, a vote, a night, its end.
    for (const char* step : {"step day started", "step vote on seat 2", "step night started", "step game finished"}) {
        ASSERT_TRUE(client.StepUntil([&] { return Journaled(game, step); }, 30s)) << step;
    }
    ASSERT_TRUE(client.WaitForScreen("panel _rolePlayingResultGamePagePanel", 10s)) << client.Screen();
    auto* result = client.t.scene()
                       .FindObjectsOfType<Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel::
                                              RolePlayingResultGamePagePanel>(false)
                       .front();
    ASSERT_TRUE(client.StepUntil([&] { return result->setResulted(); }, 10s)) << client.Screen();
    EXPECT_EQ(result->_winnerText->persianText(), "تبریک به تیم <color=red>مافیا</color>");
    EXPECT_EQ(result->scroll()->playerModels().size(), 6u);
    EXPECT_EQ(result->scroll()->playerModels().front().id, kPlayer);

    // The result boxes the game's last phases opened went with their phases: nothing stands
    // over the result page.
    EXPECT_TRUE(client.StepUntil([&] {
        return client.t.scene().FindObjectsOfType<Mafia::Presentation::Main::Dialogs::MessageBox>(false).empty();
    }, 5s)) << client.Screen();

    // The result page's back control leaves the game as the back key does: the player is home again.
    EXPECT_NE(client.Screen().find("_closeButton: بازگشت"), std::string::npos) << client.Screen();
    ASSERT_TRUE(client.Run({"press _closeButton#1"})) << client.output();
    ASSERT_TRUE(client.WaitForScreen(kHome, 10s)) << client.Screen();
    EXPECT_TRUE(road.WaitForJournal("left", 1s));
    // The game's hub closes on its own time after the leave (a loaded machine takes longer).
    EXPECT_TRUE(client.StepUntil([&] { return client.server.HubClientCount("/signalr/CustomGame") == 0u; }, 10s))
        << client.server.HubClientCount("/signalr/CustomGame") << " game hub clients";

    // Home again, the player who has still not rated is asked once, however often the game
    // data is refreshed on the way back.
    ASSERT_TRUE(client.WaitForScreen("--- popup RateDialogBox")) << client.Screen();
    client.t.Step(60);
    const std::string screen = client.Screen();
    EXPECT_EQ(screen.find("--- popup RateDialogBox"), screen.rfind("--- popup RateDialogBox")) << screen;
}

}  // namespace
