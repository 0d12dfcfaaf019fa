// The Interrogator and Commando result pages on the whole composed client over the fake game
// server: the game's end opens the shared result page, which fills from the mode's history
// (signed badges, the own row in the own-user colour, a traded Interrogator player in the mafia
// look), shows the microphone to a player and marks the own row while it is held, lets a
// moderator open and close a player's voice from the main hub's voice data, reports a row's
// player from its avatar, and, closed before its history arrived, goes home all the same.

#include "table_support.hpp"
#include "client/report_support.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/CommandoGame/CommadnoGamePage.hpp"
#include "Scripts/Presentation/Main/HomePage/HomePage.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorGamePage.hpp"
#include "Scripts/Presentation/Main/LobbyPage/MicrophoneButton.hpp"
#include "Scripts/Presentation/Main/User/DisplayName.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <gtest/gtest.h>

namespace {

using namespace tabletest;
using Mafia::Presentation::Main::Game::Result::ResultTheme;
using Mafia::Presentation::Main::Game::Result::ResultRowView;

constexpr const char* kModeGame = "mode-table";

// The model goes in as raw JSON, not as a quoted string, so "null" becomes a JSON null:
// Envelope("null", 3) gives {"code":3,"model":null}.
std::string Envelope(const std::string& model, int code = 0) {
    return R"({"code":)" + std::to_string(code) + R"(,"model":)" + model + "}";
}

// Seats 2, 1, 3 in this order: the page shows them by seat. 1001 is the signed-in player.
std::string History(const char* traded) {
    // The traded text is pasted straight after the third player's role, so a non-empty one must
    // bring its own leading comma. That player has neither score nor coinReward, which is the case
    // of a row without badges.
    return std::string(R"({"result":0,"time":"00:12:30","moderators":[{"displayName":"m1","id":9000}],"players":[)") +
           R"({"id":1002,"number":2,"displayName":"p2","role":0,"coinReward":-5,"score":0,"points":[]},)"
           R"({"id":1001,"number":1,"displayName":"p1","role":1,"coinReward":20,"score":13,"points":[{"type":0,"value":13}]},)"
           R"({"id":1003,"number":3,"displayName":"p3","role":1)" + traded + R"(,"points":[]}]})";
}

// own is a JSON member without a trailing comma, such as "moderator": {}, and the comma is added
// here. It decides whether the signed-in user takes part as a player or as a moderator; the three
// seats stay the same either way.
std::string ModeSnapshot(int type, const std::string& own) {
    return R"({)" + (own.empty() ? std::string() : own + ",") + R"("game": {"id": ")" + kModeGame +
           R"(", "dayNumber": 1, "event": {"type": )" + std::to_string(type) +
           R"(, "remainingSeconds": 5, "totalSeconds": 5}, "players": [{"id": 1001, "number": 1, "displayName": "p1"},)"
           R"({"id": 1002, "number": 2, "displayName": "p2"}, {"id": 1003, "number": 3, "displayName": "p3"}], "moderators": []}})";
}

// All that differs between the two games' result pages; the tests read it through GetParam() and
// are otherwise shared.
struct Mode {
    const char* name;
    const char* pageLayout;
    PageType page;
    const char* hub;
    const char* historyPath;
    const char* traded;          // the third player's extra field
    ResultTheme thirdPlayerLook;  // a citizen role; traded in the Interrogator game
};

// The third player has role 1 in both games. Only the Interrogator history adds the traded flag,
// and that alone turns the expected look from citizen to mafia.
const Mode kModes[] = {
    {"Interrogator", "Pages/InterrogatorGamePage", PageType::InterrogatorGame, "/signalr/interrogatorGame",
     "/api/v1/Games/GetInterrogatorGameHistory", R"(,"traded":true)", ResultTheme::Mafia},
    {"Commando", "Pages/CommandoGamePage", PageType::CommandoGame, "/signalr/commandoGame",
     "/api/v1/Games/GetCommandoGameHistory", "", ResultTheme::Citizen},
};

// Brings a signed-in client to the mode's open table page with both hubs connected. Each test then
// calls Finish with its own history, and the result page is reached through the base class both
// modes share.
class ModeResult : public ::testing::TestWithParam<Mode> {
public:
    void SetUp() override {
        const auto& mode = GetParam();
        ClientTest::ClientConfig config;
        config.pages = std::vector<std::string>{"Pages/HomePage", mode.pageLayout};
        config.startPage = PageType::HomePage;
        client = std::make_unique<ClientTest::Client>(config);
        // Both hubs have to exist on the server before the StartHub calls below connect to them.
        client->server.AddHub(mode.hub, {.pingInterval = std::chrono::seconds(15)});
        client->server.AddHub(kMainHub, {.pingInterval = std::chrono::seconds(15)});
        ClientTest::SignInAs(*client, kMe);
        mainHub = client->Resolve<Mafia::Services::HubService::IMainHubService>();
        auto& navigation = *client->Resolve<Mafia::Services::Navigation::INavigationService>();
        navigation.OpenAsPrimary(mode.page);
        client->t.Step(2);
        // The two page classes are unrelated as far as this test goes, so each is cast on its own;
        // from here on only the shared result panel is used.
        if (mode.page == PageType::InterrogatorGame) {
            auto* p = dynamic_cast<Mafia::Presentation::Main::InterrogatorGame::InterrogatorGamePage*>(&navigation.Get(mode.page));
            ASSERT_NE(p, nullptr);
            result = p->resultGamePagePanel();
            client->Resolve<Mafia::Services::HubService::IInterrogatorGameHubService>()->StartHub(nullptr);
        } else {
            auto* p = dynamic_cast<Mafia::Presentation::Main::CommandoGame::CommadnoGamePage*>(&navigation.Get(mode.page));
            ASSERT_NE(p, nullptr);
            result = p->resultGamePagePanel();
            client->Resolve<Mafia::Services::HubService::ICommandoGameHubService>()->StartHub(nullptr);
        }
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use result
        // without checking it again.
        ASSERT_NE(result, nullptr);
        tablePage = &navigation.Get(mode.page);
        // HubInvoke in Finish needs a connected client to receive the state, so the connection is
        // awaited here and not assumed.
        ASSERT_TRUE(client->StepUntil([&] { return client->server.HubClientCount(mode.hub) == 1; }));
        mainHub->StartHub(nullptr);
        ASSERT_TRUE(client->StepUntil([&] { return client->server.HubClientCount(kMainHub) == 1; }));
        client->t.Step(5);
    }
    // The game ends for the seated player (or a moderator); the history answers `history`.
    void Finish(const std::string& own, const std::string& history) {
        // The route is set before the states go out, so the answer is ready whenever the page asks
        // for its history.
        client->server.AddRoute("GET", GetParam().historyPath, {.status = 200, .body = history});
        // Two states are sent with steps between them, so the client handles the earlier phase
        // before the one with type 32, after which the result page must open. The outer brackets
        // are the hub call's argument list.
        ASSERT_TRUE(client->server.HubInvoke(GetParam().hub, "GameUpdated", "[" + ModeSnapshot(8, own) + "]"));
        client->t.Step(5);
        ASSERT_TRUE(client->server.HubInvoke(GetParam().hub, "GameUpdated", "[" + ModeSnapshot(32, own) + "]"));
        // Opened does not mean filled: tests that read rows wait for setResulted() as well, and
        // the one with the failed history relies on the difference.
        ASSERT_TRUE(client->StepUntil([&] { return result->opened(); })) << client->Screen();
    }
    std::vector<ResultRowView*> Rows() const {
        std::vector<ResultRowView*> rows;
        for (auto* cell : result->gameObject().GetComponentsInChildren<ResultRowView>(false)) rows.push_back(cell);
        // Sorted by data index, so the position in the list is the row's place on the page,
        // whatever order the cells have in the hierarchy. The history lists 1002 first, yet 1001
        // with seat 1 is expected at index 0.
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->dataIndex() < b->dataIndex(); });
        return rows;
    }
    // Searches the current cells on each call, so no cell pointer is kept across steps in which
    // the page may rebuild its rows. Gives null for an id without a row, so callers pass only ids
    // from History.
    ResultRowView* Row(std::int64_t id) const {
        for (auto* row : Rows())
            if (row->userId() == id) return row;
        return nullptr;
    }
    void ExpectHome() {
        // The hub connection closes some steps after the page does, so it is awaited; the page
        // checks after it then look at the settled state.
        EXPECT_TRUE(client->StepUntil([&] { return client->server.HubClientCount(GetParam().hub) == 0; })) << "the game hub";
        auto homes = client->t.scene().FindObjectsOfType<Mafia::Presentation::Main::HomePage::HomePage>(true);
        ASSERT_EQ(homes.size(), 1u);
        EXPECT_TRUE(homes.front()->opened());
        EXPECT_FALSE(tablePage->opened());
    }

    // Declared first and so destroyed last, after the main hub's shared pointer is released. The
    // two raw pointers below point into this client's pages and are not owned here.
    std::unique_ptr<ClientTest::Client> client;
    std::shared_ptr<Mafia::Services::HubService::IMainHubService> mainHub;
    Mafia::Presentation::Main::Game::Result::ResultGamePagePanelBase* result = nullptr;
    Mafia::Services::Navigation::Page* tablePage = nullptr;
};

TEST_P(ModeResult, APlayersResultShowsSignedBadgesTalksWhileHeldAndReportsARow) {
    Finish(R"("player": {"role": 1})", Envelope(History(GetParam().traded)));
    ASSERT_TRUE(client->StepUntil([&] { return result->setResulted(); })) << client->Screen();
    client->t.Step(5);
    EXPECT_EQ(result->winnerText()->persianText(), "تبریک به تیم <color=red>مافیا</color>");

    const auto rows = Rows();
    // Guards the indexing below, which pairs each row with an expected entry by position.
    ASSERT_EQ(rows.size(), 3u) << client->Screen();
    struct Shown {
        std::int64_t id;
        const char* score;
        const char* coin;
    };
    // A gain carries a plus sign, a loss its minus, and a zero score is still shown, without a
    // sign. Player 1003 has no values in the history, so both containers must be hidden.
    const Shown expected[] = {{1001, "+13", "+20"}, {1002, "0", "-5"}, {1003, "", ""}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Adds the player's id to any failure inside this pass of the loop.
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(rows[i]->userId(), expected[i].id);
        EXPECT_EQ(rows[i]->_scoreContainer->activeSelf(), *expected[i].score != '\0');
        // The text of a hidden badge is not compared, since a hidden cell may hold anything.
        if (*expected[i].score) {
            EXPECT_EQ(rows[i]->_scoreText->persianText(), expected[i].score);
        }
        EXPECT_EQ(rows[i]->_coinRewardContainer->activeSelf(), *expected[i].coin != '\0');
        if (*expected[i].coin) {
            EXPECT_EQ(rows[i]->_coinRewardText->persianText(), expected[i].coin);
        }
        EXPECT_FALSE(rows[i]->_canSpeakButton->gameObject().activeSelf()) << "a player is no moderator";
    }
    EXPECT_TRUE(rows[0]->isMyUser()) << "the own row in the own-user colour";
    EXPECT_FALSE(rows[1]->isMyUser());
    EXPECT_EQ(rows[2]->theme(), GetParam().thirdPlayerLook);
    // The history names one moderator, so the first name field shows and the second is hidden.
    EXPECT_TRUE(result->_moderatorsDisplayName[0]->gameObject().activeSelf());
    EXPECT_FALSE(result->_moderatorsDisplayName[1]->gameObject().activeSelf());

    // Push-to-talk: the own row speaks while the microphone is held.
    ASSERT_TRUE(result->microphoneButton()->gameObject().activeInHierarchy()) << "a player of the game has the microphone";
    ASSERT_TRUE(client->Run({"hold _microphoneButton"}, 5)) << client->output();
    // The speaker mark follows the hold: on for the own row only, and off again once the button is
    // released.
    EXPECT_TRUE(Row(kMe)->_speaker->activeSelf());
    EXPECT_FALSE(Row(1002)->_speaker->activeSelf());
    ASSERT_TRUE(client->Run({"release _microphoneButton"}, 5)) << client->output();
    EXPECT_FALSE(Row(kMe)->_speaker->activeSelf());

    // A tap on another row's avatar reports that player with the five reasons of a game.
    ASSERT_TRUE(client->Run({"press _avatarItemView#2"}, 10)) << client->output();
    // The second avatar belongs to the row of 1002, so the report must name p2 with that id.
    auto* dialog = ReportTest::WaitForReport(*client);
    ASSERT_NE(dialog, nullptr);
    ReportTest::ExpectShows(ReportTest::Read(*dialog), "p2", 1002, {0, 1, 2, 3, 4}, false);
}

TEST_P(ModeResult, AModeratorOpensAndClosesThePlayersVoices) {
    Finish(R"("moderator": {})", Envelope(History(GetParam().traded)));
    ASSERT_TRUE(client->StepUntil([&] { return result->setResulted(); })) << client->Screen();
    client->t.Step(5);
    // The same rows hid this button from a player in the test above; here the snapshot's moderator
    // member makes it appear on every row, the own one included.
    for (auto* row : Rows()) EXPECT_TRUE(row->_canSpeakButton->gameObject().activeSelf()) << row->userId();

    // The outer array is the argument list and the inner one the single argument, a list of users.
    // One voice is closed and one open, so the presses below cover both directions of the toggle.
    ASSERT_TRUE(client->server.HubInvoke(kMainHub, "UsersVoiceDataReceived",
                                         R"([[{"isOpen":false,"userId":1002,"voiceId":"v2"},{"isOpen":true,"userId":1003,"voiceId":"v3"}]])"));
    // The voice data closes the second player's voice: its button turns inactive.
    ASSERT_TRUE(client->StepUntil([&] { return Row(1002)->_canSpeakImage->sprite() == "result/microphone-closed"; }));
    // Needs no wait of its own, because both users came in the same message and the first one has
    // already been applied.
    EXPECT_EQ(Row(1003)->_canSpeakImage->sprite(), "result/microphone-open");
    ASSERT_TRUE(client->Run({"press _canSpeakButton#2", "press _canSpeakButton#3"}, 10)) << client->output();
    ASSERT_TRUE(client->StepUntil([&] {
        std::vector<std::string> sent;
        // Keeps only the voice requests, as the main hub's log may hold other messages. Comparing
        // the whole list also fixes the order and rules out a second request from one press: 1002
        // was closed and asks for true, 1003 was open and asks for false.
        for (const auto& m : client->server.hubMessages(kMainHub))
            if (m.target == "SetVoiceStatus") sent.push_back(m.arguments);
        return sent == std::vector<std::string>{"[1002,true]", "[1003,false]"};
    })) << "the toggle asks for the opposite of what the row shows";
}

TEST_P(ModeResult, ClosedBeforeItsHistoryArrivedTheResultGoesHome) {
    // The history answers with code 3 and no model, so the page opens but is never filled.
    Finish(R"("player": {"role": 1})", Envelope("null", 3));
    auto messages = client->Resolve<Mafia::Services::Dialogs::IMessageBoxService>();
    // The failed history brings up a message box, which has to be dismissed before the back
    // command can reach the page.
    ASSERT_TRUE(client->StepUntil([&] { return messages->lastMessageBox() != nullptr; }));
    client->t.Step(30);
    ASSERT_TRUE(client->Run({"press cancel"}, 30)) << client->output();
    // The wait text is still there, which proves the page is left in its unfilled state.
    EXPECT_EQ(result->winnerText()->persianText(), Mafia::Presentation::Main::Game::Result::ResultGamePagePanelBase::kWaitText);
    ASSERT_TRUE(client->Run({"back"}, 30));
    ExpectHome();
    // The game is already over, so going home closes the hub without asking the server to leave.
    EXPECT_EQ(client->RequestsTo("Games/Leave"), 0u);
}

// The mode's name becomes the suffix of each test's name, so it has to be unique and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Modes, ModeResult, ::testing::ValuesIn(kModes), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
