// The RolePlaying table page's ways out on the whole composed client: the server's removal of
// the game, and the back key's leave with its success, its failure and a game already gone.
// Each way ends in the same state: the home page alone, no game hub, no voice-server listener
// on the main hub, no current game in the start-up data.

#include "table_support.hpp"

#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/Game/Table/GameTablePagePanel.hpp"
#include "Scripts/Presentation/Main/HomePage/HomePage.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/GamePagePanel/RolePlayingGamePagePanel.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Startup/Models/GetGameDataServiceOutput.hpp"

#include <chrono>
#include <gtest/gtest.h>

namespace {

using namespace tabletest;
using Mafia::Presentation::Main::Dialogs::ColorfulMessageBox;
using Mafia::Presentation::Main::RolePlayingGame::GamePagePanel::RolePlayingGamePagePanel;
namespace Table = Mafia::Presentation::Main::Game::Table;

class TableExitTest : public TableTest {
public:
    void SetUp() override {
        TableTest::SetUp();
        auto data = std::make_shared<Mafia::Services::Startup::Models::GetGameDataServiceOutput>();
        data->currentGameSetupType = Mafia::Domain::Enums::SetupType::RolePlaying;
        client->Resolve<Mafia::Services::Startup::IStartupService>()->set_data(data);
        startupData = data;
        mainHub->voiceConnectionNeeded.Subscribe([this](std::string, std::int32_t) { voiceListenerRan = true; });
        Push(Snapshot(8, 8));
    }
    // Closed as every way out closes the table. After a leave the game data is fetched again,
    // and then the server's reply says which game is current.
    void ExpectClosed(bool gameDataRefreshed = false) {
        EXPECT_TRUE(client->StepUntil([&] { return client->server.HubClientCount(kHub) == 0; })) << "the game hub";
        auto homes = client->t.scene().FindObjectsOfType<Mafia::Presentation::Main::HomePage::HomePage>(true);
        ASSERT_EQ(homes.size(), 1u);
        EXPECT_TRUE(homes.front()->opened());
        EXPECT_FALSE(page->opened());
        if (!gameDataRefreshed) {
            EXPECT_FALSE(startupData->currentGameSetupType.has_value());
        }
        mainHub->voiceConnectionNeeded.Invoke("voice.local", 7779);
        EXPECT_FALSE(voiceListenerRan) << "the main hub keeps no voice-server listener";
    }
    std::size_t LeaveBoxes() { return client->t.scene().FindObjectsOfType<ColorfulMessageBox>(false).size(); }
    void AnswerLeave(std::vector<fakeserver::Reply> replies) {
        client->server.AddSequence("POST", "/api/v1/Games/Leave", std::move(replies));
    }

    std::shared_ptr<Mafia::Services::Startup::Models::GetGameDataServiceOutput> startupData;
    bool voiceListenerRan = false;
};

TEST_F(TableExitTest, ARemovedGameShowsTheServersTextAndItsButtonClosesTheTable) {
    const std::string text = "بازی توسط گرداننده بسته شد";
    ASSERT_TRUE(client->server.HubInvoke(kHub, "GameRemoved", "[\"" + text + "\"]"));
    auto messages = client->Resolve<Mafia::Services::Dialogs::IMessageBoxService>();
    ASSERT_TRUE(client->StepUntil([&] { return messages->lastMessageBox() != nullptr; }));
    EXPECT_TRUE(page->opened()) << "nothing closes before the button";
    ASSERT_TRUE(client->Run({"press button1"}, 30));
    ExpectClosed();
}

TEST_F(TableExitTest, TheLeaveBoxWarnsPlayersAndModeratorsButNotViewers) {
    auto* panel = client->t.scene().FindObjectsOfType<RolePlayingGamePagePanel>(true).front();
    const std::string warning = std::string(Table::kLeaveQuestion) + "\n" + Table::kLeaveWarning;
    struct Case {
        const char* name;
        std::string own;
        std::string text;
    };
    const Case cases[] = {
        {"a player", R"("player": {"role": 1})", warning},
        {"a moderator", R"("moderator": {"playerRoles": []})", warning},
        {"a viewer", "", Table::kLeaveQuestion},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Push(Snapshot(8, 8, "", c.own));
        EXPECT_EQ(panel->LeaveText(), c.text);
    }
    // The back key opens the box once; "no" closes it and the table stays.
    ASSERT_TRUE(client->Run({"back"}, 10));
    EXPECT_EQ(LeaveBoxes(), 1u);
    ASSERT_TRUE(client->Run({"press button2"}, 30));
    EXPECT_EQ(LeaveBoxes(), 0u);
    EXPECT_TRUE(page->opened());
    EXPECT_EQ(client->RequestsTo("Games/Leave"), 0u);
}

TEST_F(TableExitTest, AConfirmedLeaveGoesHomeAndRefreshesTheGameData) {
    AnswerLeave({{.status = 200, .body = R"({"code":0})"}});
    const auto gameData = client->RequestsTo("Startup/GetGameData");
    ASSERT_TRUE(client->Run({"back", "press button1"}, 30));
    ASSERT_TRUE(client->StepUntil([&] { return client->RequestsTo("Games/Leave") == 1; }));
    ExpectClosed(true);
    EXPECT_TRUE(client->StepUntil([&] { return client->RequestsTo("Startup/GetGameData") > gameData; }));
}

TEST_F(TableExitTest, AFailedLeaveRetriesOrClosesTheTableHere) {
    // The first attempt fails: retry asks again, and the second succeeds.
    AnswerLeave({{.status = 200, .body = R"({"code":3})"}, {.status = 200, .body = R"({"code":0})"}});
    ASSERT_TRUE(client->Run({"back", "press button1"}, 30));
    auto messages = client->Resolve<Mafia::Services::Dialogs::IMessageBoxService>();
    ASSERT_TRUE(client->StepUntil([&] { return client->RequestsTo("Games/Leave") == 1 && messages->lastMessageBox(); }));
    client->t.Step(30);
    EXPECT_TRUE(page->opened());
    ASSERT_TRUE(client->Run({"press button1"}, 30));
    ASSERT_TRUE(client->StepUntil([&] { return client->RequestsTo("Games/Leave") == 2; }));
    ExpectClosed(true);
}

TEST_F(TableExitTest, CancellingAFailedLeaveOrAGameAlreadyGoneClosesTheTableHere) {
    struct Case {
        const char* name;
        int code;
        bool cancel;  // the retry box is cancelled
    };
    for (const Case c : {Case{"cancel after a failure", 3, true}, Case{"the game is already gone", 2, false}}) {
        SCOPED_TRACE(c.name);
        if (!page->opened()) {
            // The server sees the left game's connection close on its own time first.
            ASSERT_TRUE(client->StepUntil([&] { return client->server.HubClientCount(kHub) == 0; }, std::chrono::seconds(10)))
                << "the left game's hub connection was never closed";
            hub->StartHub(nullptr);
            ASSERT_TRUE(client->StepUntil([&] { return client->server.HubClientCount(kHub) == 1; }));
            client->Resolve<Mafia::Services::Navigation::INavigationService>()->OpenAsPrimary(PageType::RolePlayingGame);
            startupData->currentGameSetupType = Mafia::Domain::Enums::SetupType::RolePlaying;
            client->t.Step(5);
        }
        const auto before = client->RequestsTo("Games/Leave");
        AnswerLeave({{.status = 200, .body = R"({"code":)" + std::to_string(c.code) + "}"}});
        ASSERT_TRUE(client->Run({"back", "press button1"}, 30));
        ASSERT_TRUE(client->StepUntil([&] { return client->RequestsTo("Games/Leave") == before + 1; }));
        client->t.Step(30);
        if (c.cancel) {
            ASSERT_TRUE(client->Run({"press cancel"}, 30));
        }
        ExpectClosed(true);
        voiceListenerRan = false;
        mainHub->voiceConnectionNeeded.Subscribe([this](std::string, std::int32_t) { voiceListenerRan = true; });
    }
}

}  // namespace
