// The RolePlaying result page on the whole composed client: the game's end opens it and fills
// it from the fake server's history (rows by seat, signed badges, side looks, moderators that
// fit), post-game voice flags from the main hub, and its ways out, which end like every way
// out of a table whatever the server answers to the leave.

#include "table_support.hpp"
#include "client/report_support.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/ScoreDetailsDialogBox.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/HomePage/HomePage.hpp"
#include "Scripts/Presentation/Main/LobbyPage/MicrophoneButton.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingHistoryItemView.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingResultGamePagePanel.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingResultGameScrollController.hpp"
#include "Scripts/Presentation/Main/User/DisplayName.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Startup/Models/GetGameDataServiceOutput.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"

#include "support/MakeOptional.hpp"

#include <chrono>
#include <gtest/gtest.h>

#include <map>

namespace {

using namespace tabletest;
namespace Result = Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel;
using Mafia::Domain::Enums::RolePlayingSide;
using Result::ResultTheme;

// Brings a table to the end of its game and checks the result page that opens there. Finish sets
// the history answer on the fake server, pushes a running state and then the end, and waits until
// the page has taken the answer in; the tests then read its rows, press their buttons or leave.
// ExpectClosed is the shared check after leaving: no hub connection, home open and the page reset.
// One test needs no client and calls the rules for looks, signs and winner texts directly.
constexpr const char* kHistoryPath = "/api/v1/Games/GetCustomGameHistory";

// The model is pasted in as raw JSON, so it must be valid by itself: Envelope("null", 3) gives
// {"code":3,"model":null}, the failed answer used below.
std::string Envelope(const std::string& model, int code = 0) {
    return R"({"code":)" + std::to_string(code) + R"(,"model":)" + model + "}";
}

// Seats 3, 1, 4, 2 in this order: the page shows them by seat.
std::string History(int moderators = 1) {
    // Names count from 1 and ids from 9000, so four moderators run from m1 with 9000 to m4 with
    // 9003, the id later looked for in the log.
    std::string mods;
    for (int k = 0; k < moderators; ++k)
        mods += std::string(k ? "," : "") + R"({"displayName":"m)" + std::to_string(k + 1) + R"(","id":)" +
                std::to_string(9000 + k) + R"(,"avatarDetails":{"avatar":1}})";
    // Missing fields matter here as much as the values: 1004 has neither coinReward nor score and
    // 1002 has no score, while 1003 has a coinReward of 0. That lets a test tell a hidden badge
    // from one that shows zero.
    return R"({"result":1,"time":"01:02:03","moderators":[)" + mods + R"(],"players":[)"
           R"({"id":1003,"number":3,"displayName":"p3","role":100,"coinReward":0,"score":-3,"points":[]},)"
           R"({"id":1001,"number":1,"displayName":"p1","role":0,"coinReward":5,"score":12,)"
           R"("points":[{"type":0,"value":12},{"type":12,"value":0},{"type":6,"value":-5}]},)"
           R"({"id":1004,"number":4,"displayName":"p4","role":127,"traded":true,"points":[]},)"
           R"({"id":1002,"number":2,"displayName":"p2","role":200,"coinReward":-5,"points":[]}]})";
}

class ResultTest : public TableTest {
public:
    // The base set-up comes first, since everything below uses the client, page and main hub it
    // leaves ready. The setup type is filled in so that a test can see it emptied once the game
    // has ended.
    void SetUp() override {
        TableTest::SetUp();
        startupData = std::make_shared<Mafia::Services::Startup::Models::GetGameDataServiceOutput>();
        startupData->currentGameSetupType = Mafia::Domain::Enums::SetupType::RolePlaying;
        client->Resolve<Mafia::Services::Startup::IStartupService>()->set_data(startupData);
        result = page->resultGamePagePanel();
        ASSERT_NE(result, nullptr);
        // A probe: ExpectClosed fires this event after the page has closed, and the flag must
        // still be false, which holds only if leaving dropped the listener.
        mainHub->voiceConnectionNeeded.Subscribe([this](std::string, std::int32_t) { voiceListenerRan = true; });
    }
    // The game ends (as the seated player, a moderator or a viewer) and its history arrives.
    void Finish(const std::string& own = R"("player": {"role": 1})", const std::string& history = History()) {
        // The route has to stand before the pushes, because the page asks for the history by
        // itself as soon as the game ends.
        client->server.AddRoute("GET", kHistoryPath, {.status = 200, .body = Envelope(history)});
        Push(Snapshot(4, 8, "", own));
        Push(Snapshot(4, 32, "", own));
        // ASSERT ends only Finish, so after a failure here the calling test goes on with a page
        // that has no result; the log is printed to show why.
        ASSERT_TRUE(client->StepUntil([&] { return result->setResulted(); })) << LogText();
        client->t.Step(5);
    }
    std::vector<Result::RolePlayingHistoryItemView*> Rows() const {
        std::vector<Result::RolePlayingHistoryItemView*> rows;
        // Each active cell must be a history row: the cast gives null for another type, and the
        // sort below reads through every pointer.
        for (auto* cell : result->scroll()->scroller()->activeCells())
            rows.push_back(dynamic_cast<Result::RolePlayingHistoryItemView*>(cell));
        // The order in which the scroller holds its cells is not relied on; the data index gives
        // the order of the list.
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->dataIndex() < b->dataIndex(); });
        return rows;
    }
    // Searches the active cells anew on each call and returns null when none belongs to the
    // player, so a caller inside a wait checks the result before using it.
    Result::RolePlayingHistoryItemView* Row(std::int64_t id) const {
        for (auto* row : Rows())
            if (row->userId() == id) return row;
        return nullptr;
    }
    void ExpectClosed() {
        // The server notices a closed connection some time after the client drops it, hence a wait
        // and not a plain check.
        EXPECT_TRUE(client->StepUntil([&] { return client->server.HubClientCount(kHub) == 0; })) << "the game hub";
        auto homes = client->t.scene().FindObjectsOfType<Mafia::Presentation::Main::HomePage::HomePage>(true);
        ASSERT_EQ(homes.size(), 1u);
        EXPECT_TRUE(homes.front()->opened());
        EXPECT_FALSE(page->opened());
        EXPECT_FALSE(result->setResulted());
        // Fired by hand, with no server involved; the flag can turn true only through a listener
        // that is still subscribed.
        mainHub->voiceConnectionNeeded.Invoke("voice.local", 7779);
        EXPECT_FALSE(voiceListenerRan) << "the main hub keeps no voice-server listener";
    }
    std::string LogText() const {
        std::string text;
        for (const auto& entry : client->t.engine->log().Entries()) text += entry.text + "\n";
        return text;
    }
    std::size_t Requests(const std::string& path) { return client->RequestsTo(path); }

    Result::RolePlayingResultGamePagePanel* result = nullptr;
    std::shared_ptr<Mafia::Services::Startup::Models::GetGameDataServiceOutput> startupData;
    bool voiceListenerRan = false;
};

TEST(ResultRules, TheLookFollowsTheSideAndTheTwoFlags) {
    struct Case {
        std::optional<RolePlayingSide> side;
        std::optional<bool> traded, nostradamusAsMafia;
        ResultTheme theme;
    };
    // An absent flag is not the same as a false one: an Independent with no nostradamusAsMafia
    // keeps its own look, with false it looks like a Citizen and with true like Mafia. For a
    // Citizen, traded decides, and only true changes the look.
    const Case cases[] = {
        {RolePlayingSide::Mafia, std::nullopt, std::nullopt, ResultTheme::Mafia},
        {RolePlayingSide::Mafia, false, false, ResultTheme::Mafia},
        {RolePlayingSide::Independent, std::nullopt, std::nullopt, ResultTheme::Independent},
        {RolePlayingSide::Independent, std::nullopt, false, ResultTheme::Citizen},
        {RolePlayingSide::Independent, std::nullopt, true, ResultTheme::Mafia},
        {RolePlayingSide::Citizen, true, std::nullopt, ResultTheme::Mafia},
        {RolePlayingSide::Citizen, false, std::nullopt, ResultTheme::Citizen},
        {std::nullopt, std::nullopt, std::nullopt, ResultTheme::Citizen},  // a role without an entry
    };
    for (const auto& c : cases)
        EXPECT_EQ(Result::ThemeFor(c.side, c.traded, c.nostradamusAsMafia), c.theme)
            << (c.side ? static_cast<int>(*c.side) : -1) << " " << c.traded.value_or(false) << " "
            << (c.nostradamusAsMafia ? static_cast<int>(*c.nostradamusAsMafia) : -1);
    EXPECT_EQ(Result::SignedText(5), "+5");
    EXPECT_EQ(Result::SignedText(-5), "-5");
    // Zero gets no sign, so a badge of 0 reads differently from a gain.
    EXPECT_EQ(Result::SignedText(0), "0");
    EXPECT_EQ(Result::WinnerText(Mafia::Domain::Enums::GameResult::timeFinished), "زمان بازی تمام شد");
    // A value without a text gives an empty optional, so the caller must be ready for no winner
    // line.
    EXPECT_FALSE(Result::WinnerText(static_cast<Mafia::Domain::Enums::GameResult>(9)).has_value());
}

TEST_F(ResultTest, TheGamesEndOpensTheResultWithItsRowsBySeat) {
    Finish(R"("player": {"role": 1})", History(4));
    EXPECT_TRUE(result->opened());
    // Kept in a local so that the iterator found and the end it is compared with belong to one and
    // the same list.
    const auto requests = client->server.requests();
    const auto asked = std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r.path == kHistoryPath; });
    ASSERT_NE(asked, requests.end());
    EXPECT_EQ(asked->queryValue("id"), std::string(kGameId));
    // SetUp had put RolePlaying here; the finished game must clear it.
    EXPECT_FALSE(startupData->currentGameSetupType.has_value());

    EXPECT_EQ(result->_winnerText->persianText(), "تبریک به تیم <color=green>شهروند</color>");
    // The history's time is 01:02:03, and the parts are shown without their leading zeros.
    EXPECT_EQ(result->_timer->hourText()->persianText(), "1");
    EXPECT_EQ(result->_timer->secondText()->persianText(), "3");

    // Seat order, the badges (shown only with a value, signed) and the looks.
    struct Shown {
        std::int64_t id;
        const char* coin;   // "" hidden
        const char* score;  // "" hidden
        ResultTheme theme;
    };
    const Shown expected[] = {
        {1001, "+5", "+12", ResultTheme::Mafia},        // the godfather
        {1002, "-5", "", ResultTheme::Independent},     // without the mafia flag
        {1003, "0", "-3", ResultTheme::Citizen},
        {1004, "", "", ResultTheme::Mafia},             // a citizen who traded
    };
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    // Seats run from 1 without a gap, so the row at index i must show i + 1, although the history
    // lists them as 3, 1, 4, 2.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        auto* row = rows[i];
        EXPECT_EQ(row->userId(), expected[i].id);
        EXPECT_EQ(row->_numberText->persianText(), std::to_string(i + 1));
        // An empty expected text means a hidden badge, so its first character decides both whether
        // the container is active and whether the text is compared at all.
        EXPECT_EQ(row->_coinRewardContainer->activeSelf(), *expected[i].coin != '\0');
        if (*expected[i].coin) {
            EXPECT_EQ(row->_coinRewardText->persianText(), expected[i].coin);
        }
        EXPECT_EQ(row->_scoreContainer->activeSelf(), *expected[i].score != '\0');
        if (*expected[i].score) {
            EXPECT_EQ(row->_scoreText->persianText(), expected[i].score);
        }
        EXPECT_EQ(row->theme(), expected[i].theme) << row->_roleIconImage->sprite();
        EXPECT_FALSE(row->_canSpeakButton->gameObject().activeSelf()) << "a player is no moderator";
    }
    // This row is 1002's, whose own role in the history is 200; the Godfather is 1001, the local
    // player. Each row thus carries the viewer's role beside that of its player.
    EXPECT_EQ(rows[1]->data.myRole, Mafia::Domain::Enums::RolePlayingGameRole::Godfather);

    // Four moderators, three slots: the first three show, the fourth is logged.
    ASSERT_EQ(result->_moderatorsDisplayName.size(), 3u);
    // The names fill the slots in the order of the history.
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(result->_moderatorsDisplayName[k]->gameObject().activeSelf());
        EXPECT_EQ(result->_moderatorsDisplayName[k]->displayName(), "m" + std::to_string(k + 1));
    }
    EXPECT_TRUE(LogContains("9003"));
}

TEST_F(ResultTest, AModeratorOpensAndClosesThePlayersMicrophones) {
    // Voice flags arrive on the main hub, not on the game's, so it has to be connected before the
    // server can send them.
    mainHub->StartHub(nullptr);
    ASSERT_TRUE(client->StepUntil([&] { return client->server.HubClientCount(kMainHub) == 1; }));
    Finish(R"("moderator": {"playerRoles": []})");
    // Before any voice data every player counts as able to speak.
    for (auto* row : Rows()) EXPECT_EQ(row->data.canSpeak, std::optional<bool>(true)) << row->userId();

    // The outer brackets are the message's argument list and the inner ones its single argument, a
    // list of users.
    ASSERT_TRUE(client->server.HubInvoke(
        kMainHub, "UsersVoiceDataReceived",
        R"([[{"isOpen":false,"userId":1002,"voiceId":"v2"},{"isOpen":true,"userId":1003,"voiceId":"v3"}]])"));
    // An empty optional does not equal false, so this waits for a real false from the message. It
    // also shows that the message was handled, which the two checks below depend on.
    ASSERT_TRUE(client->StepUntil([&] { return Row(1002) && Row(1002)->data.canSpeak == false; }));
    EXPECT_EQ(Row(1003)->data.canSpeak, std::optional<bool>(true));
    EXPECT_EQ(Row(1001)->data.canSpeak, std::optional<bool>(true)) << "no voice data for this one";

    // The toggle asks the server for the opposite of what the row shows.
    ASSERT_TRUE(TapTest::Tap(client->engine(), Row(1002)->_canSpeakButton));
    ASSERT_TRUE(TapTest::Tap(client->engine(), Row(1003)->_canSpeakButton));
    // The whole list is compared, so both order and number count: 1002 was closed and asks for
    // true, 1003 was open and asks for false.
    ASSERT_TRUE(client->StepUntil([&] {
        std::vector<std::string> sent;
        for (const auto& m : client->server.hubMessages(kMainHub))
            if (m.target == "SetVoiceStatus") sent.push_back(m.arguments);
        return sent == std::vector<std::string>{"[1002,true]", "[1003,false]"};
    }));
}

TEST_F(ResultTest, TheMicrophoneIsForThoseWhoTookPartAndTheAdministrator) {
    // The history is requested directly in this test, without Finish, so the route must be set
    // here.
    client->server.AddRoute("GET", kHistoryPath, {.status = 200, .body = Envelope(History())});
    // The pointer leads to the service's own data, so writing userId below changes who is signed
    // in for the next case.
    auto account = client->Resolve<Mafia::Services::Account::IAccountService>()->data();
    using Model = Mafia::Services::Game::Models::RolePlayingGameModelService;
    struct Case {
        const char* name;
        std::int64_t userId;
        bool player, moderator, shown;
    };
    // The first three cases share one user id and differ only in the model's player and moderator
    // parts; the last has neither part and gets the button through its id, 2.
    for (const auto& c : {Case{"a player", kMe, true, false, true}, Case{"a moderator", kMe, false, true, true},
                          Case{"a viewer", kMe, false, false, false}, Case{"the administrator", 2, false, false, true}}) {
        SCOPED_TRACE(c.name);
        account->userId = c.userId;
        auto model = std::make_shared<Model>();
        model->id = kGameId;
        if (c.player) testsupport::Make(model->player);
        if (c.moderator) testsupport::Make(model->moderator);
        result->GetRolePlayingGameHistory(model);
        // No frame is stepped after the call, so the button must be set within it and not when the
        // history arrives.
        EXPECT_EQ(result->microphoneButton()->gameObject().activeSelf(), c.shown);
    }
}

TEST_F(ResultTest, LeavingTheResultEndsLikeEveryWayOutWhateverTheServerAnswers) {
    struct Case {
        const char* name;
        std::vector<fakeserver::Reply> leave;
        const char* press;  // on the retry box; "" none
        std::size_t leaves;
    };
    // Codes 0 and 2 both close the page without asking. Code 3 brings up the retry box: cancelling
    // leaves after the one request, while retrying sends a second, answered with 0 from the
    // sequence.
    const std::vector<Case> cases = {
        {"the leave succeeds", {{.status = 200, .body = R"({"code":0})"}}, "", 1},
        {"the game is already gone", {{.status = 200, .body = R"({"code":2})"}}, "", 1},
        {"a failure, cancelled", {{.status = 200, .body = R"({"code":3})"}}, "press cancel", 1},
        {"a failure, retried", {{.status = 200, .body = R"({"code":3})"}, {.status = 200, .body = R"({"code":0})"}},
         "press button1", 2},
    };
    // The cases share one client, so from the second on the table has to be connected and opened
    // again after the leave before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!page->opened()) {
            // The last case's leave stopped the hub; the server sees that connection close on
            // its own time, which a loaded machine stretches, before the new one counts alone.
            ASSERT_TRUE(client->StepUntil([&] { return client->server.HubClientCount(kHub) == 0; }, std::chrono::seconds(10)))
                << "the left game's hub connection was never closed";
            hub->StartHub(nullptr);
            ASSERT_TRUE(client->StepUntil([&] { return client->server.HubClientCount(kHub) == 1; }));
            client->Resolve<Mafia::Services::Navigation::INavigationService>()->OpenAsPrimary(PageType::RolePlayingGame);
            client->t.Step(5);
            // ExpectClosed has just shown that the old listener is gone, so the flag is reset and
            // a new one subscribed; otherwise its check would pass without proving anything.
            voiceListenerRan = false;
            mainHub->voiceConnectionNeeded.Subscribe([this](std::string, std::int32_t) { voiceListenerRan = true; });
        }
        Finish();
        // Requests add up over all cases, so each case counts from the numbers it started with.
        const auto before = Requests("Games/Leave");
        const auto gameData = Requests("Startup/GetGameData");
        client->server.AddSequence("POST", "/api/v1/Games/Leave", c.leave);
        ASSERT_TRUE(client->Run({"back"}, 30));
        ASSERT_TRUE(client->StepUntil([&] { return Requests("Games/Leave") == before + 1; }));
        // Time for the answer to be handled and for a box to open before the page is looked at.
        client->t.Step(30);
        if (*c.press) {
            EXPECT_TRUE(result->gameObject().activeSelf()) << "the page stays until the player chooses";
            EXPECT_EQ(client->t.scene().FindObjectsOfType<Mafia::Presentation::Main::Dialogs::ColorfulMessageBox>(false).size(),
                      0u) << "the table's own leave box stays shut";
            ASSERT_TRUE(client->Run({c.press}, 30));
        }
        // For the retried case this is before + 2; for the others it is the request already seen
        // above, so the check holds at once unless a further one was sent.
        ASSERT_TRUE(client->StepUntil([&] { return Requests("Games/Leave") == before + c.leaves; }));
        ExpectClosed();
        // Leaving also loads the game data again; more than one such request is allowed.
        EXPECT_TRUE(client->StepUntil([&] { return Requests("Startup/GetGameData") > gameData; }));
    }
}

TEST_F(ResultTest, ClosingBeforeTheHistoryArrivedLeavesNothing) {
    // The history fails and the player cancels: the page waits with an empty list.
    client->server.AddRoute("GET", kHistoryPath, {.status = 200, .body = Envelope("null", 3)});
    // Finish cannot be used, as it waits for a result that never comes after this failed answer.
    Push(Snapshot(4, 32));
    auto messages = client->Resolve<Mafia::Services::Dialogs::IMessageBoxService>();
    ASSERT_TRUE(client->StepUntil([&] { return messages->lastMessageBox() != nullptr; }));
    client->t.Step(30);
    ASSERT_TRUE(client->Run({"press cancel"}, 30));
    // The waiting text still stands because no history has replaced it.
    EXPECT_EQ(result->_winnerText->persianText(), Result::RolePlayingResultGamePagePanel::kWaitText);
    EXPECT_TRUE(result->scroll()->playerModels().empty());
    ASSERT_TRUE(client->Run({"back"}, 30));
    ExpectClosed();
    // Unlike the leaves above, going back from a page without a result closes it without telling
    // the server.
    EXPECT_EQ(Requests("Games/Leave"), 0u);
}

TEST_F(ResultTest, AGameRemovedWhileTheResultShowsClosesThePageThroughItsLeave) {
    Finish();
    // Code 2 is the answer for a game that is already gone; it must count as a successful leave,
    // or the retry box would hold the page open.
    client->server.AddRoute("POST", "/api/v1/Games/Leave", {.status = 200, .body = R"({"code":2})"});
    ASSERT_TRUE(client->server.HubInvoke(kHub, "GameRemoved", R"(["بازی حذف شد"])"));
    ASSERT_TRUE(client->StepUntil([&] { return Requests("Games/Leave") == 1; }));
    ExpectClosed();
    auto messages = client->Resolve<Mafia::Services::Dialogs::IMessageBoxService>();
    // The removal also leaves a message box behind, which outlasts the closing of the page.
    ASSERT_NE(messages->lastMessageBox(), nullptr);
}

// A tap on a row's avatar reports that row's player with the five reasons of a finished game.
TEST_F(ResultTest, ARowsAvatarReportsItsPlayer) {
    Finish();
    auto* row = Row(1004);
    ASSERT_NE(row, nullptr);
    PressObject(row->gameObject().FindDescendant("_avatarItemView"));
    auto* dialog = ReportTest::WaitForReport(*client);
    ASSERT_NE(dialog, nullptr);
    ReportTest::ExpectShows(ReportTest::Read(*dialog), "p4", 1004, {0, 1, 2, 3, 4}, false);
    // Only the first reason is picked, so the sent list must hold just its index, 0, with the user
    // id taken from the row and not from the local player.
    const auto body = ReportTest::Send(*client, *dialog, {0});
    EXPECT_NE(body.find(R"("types":[0])"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("userId":1004)"), std::string::npos) << body;
}

// A row's info button explains the player's score: the role's name and one line per point
// entry in the server's order, signed, a Godfather reading the Yakuza's trade as cooperation.
TEST_F(ResultTest, ARowsInfoButtonOpensItsPlayersScoreDetails) {
    using Mafia::Presentation::Main::Dialogs::RolePlayingScoreDetailsDialogbox;
    Finish();
    auto* row = Row(1001);
    ASSERT_NE(row, nullptr);
    PressObject(row->gameObject().FindDescendant("_infoButton"));
    RolePlayingScoreDetailsDialogbox* dialog = nullptr;
    // The dialog pointer is set inside the wait, so it is valid once the wait has succeeded.
    ASSERT_TRUE(client->StepUntil([&] {
        const auto all = client->t.scene().FindObjectsOfType<RolePlayingScoreDetailsDialogbox>(false);
        dialog = all.empty() ? nullptr : all.front();
        return dialog != nullptr;
    }));
    EXPECT_FALSE(dialog->_captionText->persianText().empty());
    std::vector<std::pair<std::string, std::string>> lines;
    for (auto* point : dialog->points()) lines.emplace_back(point->_titleText->persianText(), point->_scoreText->persianText());
    // One line for each of 1001's points in the history: type 0 with 12, type 12 with 0 and type 6
    // with -5. The zero entry keeps its line and is shown without a sign.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"پیروزی", "+12"}, {"همکاری در یاکوزایی موفق", "0"}, {"شلیک موفق", "-5"}};
    EXPECT_EQ(lines, expected);
}

// The report button closes the dialog at once and sends only a report that names a reason or an
// age; the age is the number in its field, also after its toggle was switched off again. The
// server's failure is not shown.
TEST_F(ResultTest, AReportIsSentOnlyWithAReasonOrAnAgeAndNeverWaits) {
    struct Case {
        std::vector<int> reasons;
        bool ageOn;
        std::string ageText;
        bool sent;
        std::string body;  // a part of the sent body
    };
    // An age counts only when its text is a number: empty and "abc" send nothing, even with the
    // toggle on. In the fifth case the toggle is off again, yet the 16 still goes out.
    const Case cases[] = {
        {{}, false, "", false, ""},
        {{}, true, "", false, ""},
        {{}, true, "abc", false, ""},
        {{}, true, "16", true, R"("types":[],"userId":1004,"age":16)"},
        {{3}, false, "16", true, R"("types":[3],"userId":1004,"age":16)"},
        {{0, 4}, false, "", true, R"("types":[0,4],"userId":1004})"},
    };
    client->server.AddRoute("POST", "/api/v1/Supports/ReportUser", {.status = 500, .body = "{}"});
    client->Resolve<Mafia::Services::Account::IAccountService>()->data()->isModerator = true;
    Finish();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ageText + (c.ageOn ? " age on" : " age off") + " reasons " + std::to_string(c.reasons.size()));
        PressObject(Row(1004)->gameObject().FindDescendant("_avatarItemView"));
        auto* dialog = ReportTest::WaitForReport(*client);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->_ageInputField->gameObject().activeSelf()) << "the age field waits for its toggle";
        for (int r : c.reasons) dialog->_reasonToggles[static_cast<std::size_t>(r)]->set_isOn(true);
        // Switched on in every case, since the field appears only then; the case's own setting
        // follows once the text is in.
        dialog->_ageToggle->set_isOn(true);
        EXPECT_TRUE(dialog->_ageInputField->gameObject().activeSelf());
        dialog->_ageInputField->set_text(c.ageText);
        dialog->_ageToggle->set_isOn(c.ageOn);
        const auto before = Requests("Supports/ReportUser");
        ASSERT_TRUE(TapTest::Tap(client->engine(), dialog->_sendButton));
        EXPECT_TRUE(dialog->isHiding()) << "closes without waiting for the answer";
        ASSERT_TRUE(client->StepUntil([&] { return ReportTest::CurrentReport(*client) == nullptr; }));
        // Gives a report that should not go out time to reach the server, so that an unchanged
        // count means something.
        client->t.Step(30);
        ASSERT_EQ(Requests("Supports/ReportUser"), before + (c.sent ? 1 : 0));
        if (c.sent) {
            // The loop overwrites the body on each match and so ends with the latest report, the
            // one of this case.
            std::string body;
            for (const auto& r : client->server.requests())
                if (r.path == "/api/v1/Supports/ReportUser") body = r.body;
            // The last case's expected part ends with the closing brace right after the user id,
            // so it also proves that no age was sent.
            EXPECT_NE(body.find(c.body), std::string::npos) << body;
        }
        EXPECT_EQ(client->Resolve<Mafia::Services::Dialogs::IMessageBoxService>()->lastMessageBox(), nullptr)
            << "a failed report is not shown";
    }
}

}  // namespace
