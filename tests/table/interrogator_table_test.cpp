// The Interrogator table on the composed client over the fake servers, driven as a person plays
// it: the demo's returning player signs in and is resumed into the running Interrogator game,
// which the fake server plays through its day, its interrogation and its night; the mafia's
// action dialog offers the Godfather the night's actions and shows the server's confirmations;
// the seats follow the states (the speaker's countdown, the votes), take the night's taps and
// send them, and the Nato's role guess goes out for the tapped seat;
// the game's end opens the result page with every player's score, whose info button explains
// one score; closing the result leaves the game and returns home.

#include "client/client_support.hpp"
#include "table_roads.hpp"
#include "support/Tap.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/ScoreDetailsDialogBox.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Components/Timer.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorGamePage.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorNatoChooseDialogBox.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorPlayers.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/NightInterrogatorPlayers.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Table/InterrogatorTable.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Table/NightInterrogatorTable.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/ResultGamePagePanel/InterrogatorResultGamePagePanel.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "engine/ui/Button.hpp"
#include "fakeserver/FakeVoiceServer.hpp"
#include "fakeserver/InterrogatorDemoGame.hpp"
#include "fakeserver/Scenario.hpp"
#include "fakeserver/ScriptedGame.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace std::chrono_literals;
using Mafia::Presentation::Main::InterrogatorGame::InterrogatorGamePage;
using Mafia::Presentation::Main::InterrogatorGame::Table::InterrogatorMafiaActionButton;
using Mafia::Presentation::Main::InterrogatorGame::Players::InterrogatorPlayer;
using Icon = Mafia::Presentation::Main::InterrogatorGame::Players::InterrogatorPlayerActionViewer::Icon;
using Night = Mafia::Services::HubService::Models::InterrogatorNightActionType;
using Mafia::Services::Enums::PageType;
using TableRoads::Journaled;
using TableRoads::kPlayer;

TEST(InterrogatorTable, ThreadedTheDemoPlayerIsResumedIntoTheGamePlaysItsNightAndEndsAtHome) {
    fakeserver::FakeVoiceServer voice;
    ASSERT_TRUE(voice.Start());
    ClientTest::Client client;  // the demo scenario, with the returning player in a running Interrogator game
    ASSERT_TRUE(TableRoads::ApplyResumedGameScenario(client, 1));
    const fakeserver::InterrogatorDemoOptions options{.ownUserId = kPlayer, .phase = 500ms};
    fakeserver::ScriptedGame game(client.server, &voice, fakeserver::InterrogatorDemoGame(options));
    fakeserver::ServeDemoTableSnapshot(client.server, game, voice.port(), fakeserver::kInterrogatorSnapshotPath);
    fakeserver::ServeInterrogatorDemoResult(client.server, options);
    game.Start();

    ASSERT_TRUE(TableRoads::SignInTheReturningPlayer(client));

    // Signing in resumes the running game into its table.
    auto& navigation = *client.Resolve<Mafia::Services::Navigation::INavigationService>();
    ASSERT_TRUE(client.StepUntil([&] { return navigation.Get(PageType::InterrogatorGame).opened(); }, 15s)) << client.Screen();
    auto* page = dynamic_cast<InterrogatorGamePage*>(&navigation.Get(PageType::InterrogatorGame));
    ASSERT_NE(page, nullptr);
    auto* table = page->table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(client.RequestsTo("Games/GetInterrogatorGame"), 1u);
    ASSERT_TRUE(client.StepUntil([&] {
        const auto clients = voice.clients();
        return clients.size() == 1 && clients[0].talkRoom == options.gameId;
    }, 10s)) << "the voice room is the game's";

    // The seats: ten, filled from every state; only the speaker's seat counts down its turn.
    auto* players = page->players();
    ASSERT_NE(players, nullptr);
    ASSERT_EQ(players->GetAllPlayers().size(), 10u);
    const auto seat = [&](std::int64_t id) { return players->GetPlayer(id); };
    const auto running = [&] {
        std::vector<std::int64_t> ids;
        for (auto* s : players->GetAllPlayers())
            if (s->playerData() && s->timer() && s->timer()->isRunning()) ids.push_back(s->playerData()->id);
        return ids;
    };
    ASSERT_TRUE(client.StepUntil([&] { return Journaled(game, "step turn of seat 3") && running() == std::vector<std::int64_t>{1003}; }, 15s))
        << "the speaker's seat is marked by its countdown";
    ASSERT_NE(seat(kPlayer), nullptr);
    EXPECT_EQ(seat(kPlayer)->playerData()->number, 1);
    // The vote: the player votes, and the server's echo marks the player's own seat.
    ASSERT_TRUE(client.StepUntil([&] { return seat(1005) && seat(1005)->candidate(); }, 15s)) << "seat 5 is the candidate";
    client.Resolve<Mafia::Services::HubService::IInterrogatorGameHubService>()->VoteToGoOut(1005);
    ASSERT_TRUE(client.StepUntil([&] { return seat(kPlayer)->voteActive(); }, 5s)) << "the own vote by the own seat";
    EXPECT_TRUE(seat(1006)->voteActive()) << "another voter's mark";

    // The day and its interrogation go by on the table; the vote's seat leaves as the mafia.
    ASSERT_TRUE(client.StepUntil([&] { return Journaled(game, "step exit result"); }, 30s));
    ASSERT_TRUE(client.StepUntil([&] {
        auto* box = table->messageBox();
        return box && box->gameObject().activeInHierarchy();
    })) << client.Screen();

    // The night: the Godfather's action dialog, every listed action open to it.
    auto* dialog = table->_nightTable->_mafiaActionDialogBox;
    ASSERT_TRUE(client.StepUntil([&] { return dialog->gameObject().activeInHierarchy(); }, 15s)) << client.Screen();
    ASSERT_EQ(dialog->buttons().size(), 3u);
    for (auto* button : dialog->buttons()) EXPECT_TRUE(button->isActive());
    // The Nato's choice (rank 2) is marked; the Godfather chooses the aim, which the server confirms.
    const auto button = [&](int type) {
        for (auto* b : dialog->buttons())
            if (static_cast<int>(b->mafiaActionType()) == type) return b;
        return static_cast<InterrogatorMafiaActionButton*>(nullptr);
    };
    ASSERT_TRUE(client.StepUntil([&] { return button(1)->natoSelected(); })) << "the Nato's choice";
    ASSERT_TRUE(TapTest::Tap(client.engine(), button(0)->_button));
    ASSERT_TRUE(client.StepUntil([&] { return button(0)->godFatherSelected(); })) << "the Godfather's confirmed choice";
    EXPECT_TRUE(Journaled(game, "call SelectAction [0]"));

    // The aim: a tap on a living seat sends the Godfather's aim, and the server's mark shows on it.
    auto* night = players->nightPlayers();
    ASSERT_NE(night, nullptr);
    const auto tap = [&](std::int64_t id) { ASSERT_TRUE(TapTest::Tap(client.engine(), seat(id)->gameObject().FindChild("_button"))); };
    ASSERT_TRUE(client.StepUntil([&] { return night->nightModel() && night->nightModel()->type == Night::MafiaAim; }, 10s));
    tap(1004);
    ASSERT_TRUE(client.StepUntil([&] { return seat(1004)->actionView()->isActive(Icon::firstShoot); }, 5s));
    EXPECT_TRUE(Journaled(game, "call MafiaAim [1004,true]"));
    // The role guess: a tap opens the Nato's choice on that seat; the choice goes out for it.
    ASSERT_TRUE(client.StepUntil([&] { return night->nightModel() && night->nightModel()->type == Night::IdentifyTheRole; }, 10s));
    auto* nato = night->natoDialogBox();
    ASSERT_NE(nato, nullptr);
    tap(kPlayer);
    EXPECT_FALSE(nato->active()) << "not on the own seat";
    tap(1005);
    ASSERT_TRUE(nato->active());
    EXPECT_EQ(nato->playerId(), 1005);
    ASSERT_EQ(nato->arrows().size(), 10u);
    EXPECT_TRUE(nato->arrows()[4]->activeSelf() && !nato->arrows()[0]->activeSelf()) << "it points at seat 5";
    ASSERT_EQ(nato->natoButtons().size(), 5u);
    auto* doctor = nato->natoButtons()[2];
    ASSERT_EQ(doctor->setupTypeRole(), Mafia::Domain::Enums::InterrogatorGameRole::Doctor);
    ASSERT_TRUE(TapTest::Tap(client.engine(), doctor->button()));
    EXPECT_FALSE(nato->active()) << "a choice closes it";
    EXPECT_TRUE(doctor->selected());
    ASSERT_TRUE(client.StepUntil([&] {
        auto* view = seat(1005)->actionView()->natoView();
        return view && view->role(1) == Mafia::Domain::Enums::InterrogatorGameRole::Doctor;
    }, 5s));
    EXPECT_TRUE(Journaled(game, "call IdentifyTheRole [1005,2]"));
    // The dialog closes by itself when the step's time is over.
    ASSERT_TRUE(client.StepUntil([&] { return !dialog->gameObject().activeInHierarchy(); }, 10s));

    // The end: the result page with every player, one score explained.
    auto* result = page->resultGamePagePanel();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(client.StepUntil([&] { return result->setResulted(); }, 30s)) << client.Screen();
    EXPECT_FALSE(client.Resolve<Mafia::Services::Startup::IStartupService>()->data()->currentGameSetupType.has_value());
    client.t.Step(10);
    // One score explained; closing the result leaves the game and ends the table at home.
    ASSERT_NO_FATAL_FAILURE(TableRoads::ExplainAScoreAndLeaveForHome<Mafia::Presentation::Main::Dialogs::InterrogatorScoreDetailsDialogbox>(
        client, *page, fakeserver::kInterrogatorHub));
}

}  // namespace
