// The Commando table on the composed client over the fake servers, driven as a person plays
// it: the demo's returning player signs in and is resumed into the running Commando game,
// which the fake server plays through its day and vote (the voted player is the guard, who
// stays), its night (the own Rifleman gives a real gun to seat 3 and a blank to himself through
// the seat taps and the gun dialog), the night's result with the commando's shot, the next day's
// own turn in which the gun button declares the blank, and the shoot turns with the real bullet
// and the own blank, shot through a seat tap; the game's end opens
// the result page, whose info button explains one score; closing it leaves the game and
// returns home. The back key opens the leave box even while navigation is blocked. A friendly
// Commando lobby's start hands the player over into the same table.

#include "client/client_support.hpp"
#include "table_roads.hpp"
#include "support/Tap.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/CommandoGame/CommadnoGamePage.hpp"
#include "Scripts/Presentation/Main/CommandoGame/GamePagePanel/CommandoGamePagePanel.hpp"
#include "Scripts/Presentation/Components/Timer.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Footer/CommandoFooter.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Header/CommandoHeader.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Header/CommandoRoleDetails.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoGunDialogBox.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoPlayers.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/NightCommandoPlayers.hpp"
#include "Scripts/Presentation/Main/Game/PlayerMarks.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/Game/Stickers.hpp"
#include "Scripts/Presentation/Main/Game/TimerButton.hpp"
#include "Scripts/Presentation/Main/Game/TextWriter.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Table/CommandoTable.hpp"
#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/ScoreDetailsDialogBox.hpp"
#include "Scripts/Presentation/Main/CommandoGame/ResultGamePagePanel/CommandoResultGamePagePanel.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "engine/ui/Button.hpp"
#include "engine/platform/bridges/RuntimePermissions.hpp"
#include "fakeserver/CommandoDemoGame.hpp"
#include "fakeserver/DemoFriendlyRoad.hpp"
#include "fakeserver/FakeVoiceServer.hpp"
#include "fakeserver/Scenario.hpp"
#include "fakeserver/ScriptedGame.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace std::chrono_literals;
using Mafia::Presentation::Main::CommandoGame::CommadnoGamePage;
using Mafia::Services::Enums::PageType;
using TableRoads::Journaled;
using TableRoads::kPlayer;

TEST(CommandoTable, ThreadedTheDemoPlayerIsResumedIntoTheGameSeesItsVoteNightAndShotsAndEndsAtHome) {
    fakeserver::FakeVoiceServer voice;
    ASSERT_TRUE(voice.Start());
    ClientTest::Client client;  // the demo scenario, with the returning player in a running Commando game
    ASSERT_TRUE(TableRoads::ApplyResumedGameScenario(client, 0));
    const fakeserver::CommandoDemoOptions options{.ownUserId = kPlayer, .phase = 500ms};
    fakeserver::ScriptedGame game(client.server, &voice, fakeserver::CommandoDemoGame(options));
    fakeserver::ServeDemoTableSnapshot(client.server, game, voice.port(), fakeserver::kCommandoSnapshotPath);
    fakeserver::ServeCommandoDemoResult(client.server, options);
    game.Start();

    ASSERT_TRUE(TableRoads::SignInTheReturningPlayer(client));

    // Signing in resumes the running game into its table.
    auto& navigation = *client.Resolve<Mafia::Services::Navigation::INavigationService>();
    ASSERT_TRUE(client.StepUntil([&] { return navigation.Get(PageType::CommandoGame).opened(); }, 15s)) << client.Screen();
    auto* page = dynamic_cast<CommadnoGamePage*>(&navigation.Get(PageType::CommandoGame));
    ASSERT_NE(page, nullptr);
    auto* table = page->table();
    ASSERT_NE(table, nullptr);
    std::vector<std::string> clips;
    table->play = [&clips](const std::string& clip) { clips.push_back(clip); };
    const auto played = [&clips](const std::string& clip) { return std::count(clips.begin(), clips.end(), clip); };
    EXPECT_EQ(client.RequestsTo("Games/GetCommandoGame"), 1u);

    // The ten seats, numbered and named from the state; the speaker's seat counts down and the
    // next speaker's seat is marked.
    using Icon = Mafia::Presentation::Main::CommandoGame::Players::CommandoPlayerActionViewer::Icon;
    auto* players = page->players();
    ASSERT_NE(players, nullptr);
    const auto seat = [&](int number) { return players->GetPlayer(number == 1 ? kPlayer : 2000 + number); };
    const auto tapSeat = [&](int number) { return TapTest::Tap(client.engine(), seat(number)->gameObject().FindChild("_button")); };
    ASSERT_EQ(players->GetAllPlayers().size(), 10u);
    ASSERT_TRUE(client.StepUntil([&] {
        auto* speaker = seat(4);
        return speaker && speaker->timer()->isRunning() && seat(5)->isNext();
    }, 30s)) << client.Screen();
    for (int n = 1; n <= 10; ++n) {
        ASSERT_NE(seat(n), nullptr) << n;
        EXPECT_EQ(seat(n)->number(), n);
        EXPECT_EQ(seat(n)->playerData()->displayName, "player " + std::to_string(n));
    }
    EXPECT_FALSE(seat(3)->timer()->isRunning()) << "only the speaker counts down";
    EXPECT_FALSE(seat(6)->isNext());

    // The header names the day and the speaker; the footer's like reaches the hub, whose answer
    // marks the own seat.
    auto* header = page->header();
    auto* footer = page->footer();
    ASSERT_NE(header, nullptr);
    ASSERT_NE(footer, nullptr);
    const auto line = [&] { return header->_messageHandler->_messageText->lastText(); };
    const auto title = [&] { return header->_air->_text->persianText(); };
    EXPECT_EQ(line(), "<color=green> بازیکن 4 </color> در حال صحبت است");
    EXPECT_EQ(title(), "روز 1");
    EXPECT_FALSE(header->_air->_night->activeSelf());
    ASSERT_TRUE(footer->_likeButton->gameObject().activeInHierarchy()) << client.Screen();
    auto* likeButton = footer->_likeButton->gameObject().GetComponentInChildren<engine::ui::Button>();
    ASSERT_NE(likeButton, nullptr);
    ASSERT_TRUE(TapTest::Tap(client.engine(), likeButton));
    ASSERT_TRUE(client.StepUntil([&] { return seat(1)->like()->likeValue(); }, 10s)) << client.Screen();
    EXPECT_TRUE(Journaled(game, "call Like []"));
    ASSERT_TRUE(client.StepUntil([&] {
        const auto clients = voice.clients();
        return clients.size() == 1 && clients[0].talkRoom == options.gameId;
    }, 10s)) << "the voice room is the game's";

    // The back key opens the leave box even while navigation is blocked; "خیر" keeps the game.
    auto* panel = dynamic_cast<Mafia::Presentation::Main::CommandoGame::GamePagePanel::CommandoGamePagePanel*>(
        page->activePagePanel);
    ASSERT_NE(panel, nullptr);
    navigation.set_Blocked(true);
    ASSERT_TRUE(client.Run({"back"}, 5)) << client.output();
    ASSERT_NE(panel->messageBox(), nullptr) << client.Screen();
    navigation.set_Blocked(false);
    ASSERT_TRUE(TapTest::Tap(client.engine(), panel->messageBox()->buttons().at(1).button));
    ASSERT_TRUE(client.StepUntil([&] { return panel->messageBox() == nullptr; })) << client.Screen();

    const auto boxShows = [&](const std::string& part) {
        auto* box = table->messageBox();
        return box && box->gameObject().activeInHierarchy() && box->message()->persianText().find(part) != std::string::npos;
    };
    // The vote's seat is the guard: he stays, and the box says so.
    ASSERT_TRUE(client.StepUntil([&] { return boxShows("نگهبان است و همچنان در بازی میماند"); }, 30s)) << client.Screen();
    EXPECT_EQ(table->messageBox()->caption()->persianText(), "نتیجه");
    EXPECT_EQ(played("ThePlayerIsGuardAudio"), 1);

    // The night's marks on the seats: the hostage, then the guns the own Rifleman hands out by
    // tapping a seat and choosing in the gun dialog: a real gun to seat 3 (no gun out yet: real
    // and blank offered, nothing to take back), then the blank to himself (his own seat is never
    // offered the real gun).
    const auto marked = [&](int number, Icon icon) { return seat(number)->actionView()->isActive(icon); };
    ASSERT_TRUE(client.StepUntil([&] { return marked(4, Icon::hostageTaker); }, 30s)) << client.Screen();
    EXPECT_EQ(title(), "شب 1");
    EXPECT_TRUE(header->_air->_night->activeSelf());
    auto* night = players->nightPlayers();
    ASSERT_NE(night, nullptr);
    auto* gunDialog = night->gunDialogBox();
    ASSERT_NE(gunDialog, nullptr);
    using NightType = Mafia::Services::HubService::Models::CommandoNightActionType;
    ASSERT_TRUE(client.StepUntil([&] { return night->nightModel() && night->nightModel()->type == NightType::GiveGuns; }, 30s))
        << client.Screen();
    EXPECT_FALSE(gunDialog->active());
    const auto choose = [&](bool real) {
        auto* choice = gunDialog->Bullet(real);
        ASSERT_NE(choice, nullptr);
        ASSERT_TRUE(choice->clickable());
        ASSERT_TRUE(TapTest::Tap(client.engine(), choice->gameObject().GetComponent<engine::ui::Button>()));
    };
    ASSERT_TRUE(tapSeat(3));
    ASSERT_TRUE(gunDialog->active()) << client.Screen();
    EXPECT_TRUE(gunDialog->Bullet(true)->clickable());
    EXPECT_TRUE(gunDialog->Bullet(false)->clickable());
    EXPECT_FALSE(gunDialog->cancellOffered());
    choose(true);
    EXPECT_FALSE(gunDialog->active()) << "a choice closes the dialog";
    ASSERT_TRUE(tapSeat(1));
    ASSERT_TRUE(gunDialog->active()) << client.Screen();
    EXPECT_FALSE(gunDialog->Bullet(true)->clickable());
    choose(false);
    ASSERT_TRUE(client.StepUntil([&] { return marked(3, Icon::realBullet) && marked(1, Icon::fakeBullet); }, 30s))
        << client.Screen();
    EXPECT_TRUE(Journaled(game, "call GiveGun [2003,true]"));
    EXPECT_TRUE(Journaled(game, "call GiveGun [" + std::to_string(kPlayer) + ",false]"));
    EXPECT_FALSE(marked(3, Icon::fakeBullet));
    EXPECT_FALSE(marked(1, Icon::realBullet));
    EXPECT_FALSE(marked(5, Icon::hostageTaker));

    // The night: the own Rifleman is told to give the guns, once before and once after the
    // server took them; the night's result names the dead and congratulates the city.
    ASSERT_TRUE(client.StepUntil([&] { return boxShows("تبریک به شهر با این تکاورش!"); }, 30s)) << client.Screen();
    EXPECT_EQ(played("RiflemanActionAudio"), 2);
    // The night's music comes with its states; under a slow frame two consecutive states may be
    // taken in as one (the later replaces the earlier), so it is counted at least once.
    EXPECT_GE(played("AudioCommandoBackgroundNightMusic"), 1);
    EXPECT_EQ(played("SuccessCommandoActionAudio") + played("SuccessCommando2ActionAudio"), 1);
    EXPECT_EQ(played("DeadOfTheNightAudio"), 0);
    EXPECT_TRUE(boxShows("بازیکن 7"));

    // The guns in use: in the own turn the gun button shows to the own gun holder, and a press
    // declares him ready to shoot (the button goes); seat 3 declares too.
    auto* gunButton = players->gunButton();
    ASSERT_NE(gunButton, nullptr);
    ASSERT_TRUE(client.StepUntil([&] { return gunButton->gameObject().activeInHierarchy(); }, 30s)) << client.Screen();
    ASSERT_TRUE(TapTest::Tap(client.engine(), gunButton->button()));
    ASSERT_TRUE(client.StepUntil([&] { return seat(1)->readyToShoot(); }, 10s)) << client.Screen();
    EXPECT_TRUE(Journaled(game, "call ReadyToShoot []"));
    EXPECT_FALSE(gunButton->gameObject().activeSelf());
    // The real bullet, then the own blank, each with its box (closed when its shoot turn ends)
    // and sound.
    ASSERT_TRUE(client.StepUntil([&] { return boxShows("تیر <color=red>جنگی</color> بود"); }, 30s)) << client.Screen();
    EXPECT_TRUE(boxShows("بازیکن 8"));
    EXPECT_EQ(played("AudioPlayerIsReadyToShoot"), 2);
    EXPECT_FALSE(gunButton->gameObject().activeSelf()) << "a declared holder has no gun button";
    // Both holders show ready to shoot; the shot seat shows its mark until the shoot turn ends,
    // which the shooter's seat counts down.
    EXPECT_TRUE(seat(3)->readyToShoot());
    EXPECT_TRUE(seat(1)->readyToShoot());
    EXPECT_FALSE(seat(2)->readyToShoot());
    EXPECT_TRUE(seat(8)->shooted());
    EXPECT_TRUE(seat(3)->timer()->isRunning());
    EXPECT_EQ(line(), "نوبت شلیک <color=green> بازیکن 3 </color>");
    ASSERT_TRUE(client.StepUntil([&] { return !seat(8)->shooted(); }, 30s)) << client.Screen();
    EXPECT_EQ(played("AudioRealBullet"), 1);

    // My own shoot turn: the footer asks for a target and a tap on a seat shoots the blank at
    // it; once the turn ends a tap shoots no more.
    ASSERT_TRUE(client.StepUntil([&] { return players->shooting(); }, 30s)) << client.Screen();
    EXPECT_EQ(footer->flags().Names(), std::vector<std::string>{"footerText"});
    ASSERT_TRUE(tapSeat(9));
    ASSERT_TRUE(client.StepUntil([&] { return seat(9)->shooted(); }, 10s)) << client.Screen();
    EXPECT_TRUE(Journaled(game, "call Shoot [2009]"));
    ASSERT_TRUE(client.StepUntil([&] { return boxShows("تیر <color=yellow>مشقی</color> بود"); }, 10s)) << client.Screen();
    EXPECT_TRUE(boxShows("بازیکن 9"));
    EXPECT_EQ(table->rememberedBoxCount(), 1u) << "the real bullet's box closed with its shoot turn";
    EXPECT_EQ(played("AudioFakeBullet"), 1);
    ASSERT_TRUE(client.StepUntil([&] { return !players->shooting(); }, 10s)) << client.Screen();
    EXPECT_FALSE(seat(9)->shooted());
    // The blank's box goes with the turn; a tap once it has gone shoots nobody.
    ASSERT_TRUE(client.StepUntil([&] {
        return client.t.scene().FindObjectsOfType<Mafia::Presentation::Main::Dialogs::MessageBox>(false).empty();
    })) << client.Screen();
    ASSERT_TRUE(tapSeat(10));
    client.t.Step(5);

    // The end: the result page with every player, one score explained.
    auto* result = page->resultGamePagePanel();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(client.StepUntil([&] { return result->setResulted(); }, 30s)) << client.Screen();
    EXPECT_EQ(table->rememberedBoxCount(), 0u);
    EXPECT_FALSE(client.Resolve<Mafia::Services::Startup::IStartupService>()->data()->currentGameSetupType.has_value());
    client.t.Step(10);
    ASSERT_NE(result->scroll(), nullptr);
    // One score explained; closing the result leaves the game and ends the table at home.
    ASSERT_NO_FATAL_FAILURE(TableRoads::ExplainAScoreAndLeaveForHome<Mafia::Presentation::Main::Dialogs::CommandoScoreDetailsDialogbox>(
        client, *page, fakeserver::kCommandoHub));
    EXPECT_TRUE(Journaled(game, "step game finished"));
    EXPECT_FALSE(Journaled(game, "call Shoot [2010]")) << "a tap after the shoot turn shoots nobody";
}

TEST(CommandoTable, ThreadedAFriendlyCommandoLobbysStartHandsThePlayerOverIntoTheTable) {
    fakeserver::FakeVoiceServer voice;
    ASSERT_TRUE(voice.Start());
    ClientTest::Client client;  // the demo scenario
    const fakeserver::CommandoDemoOptions options{.ownUserId = kPlayer, .phase = 600ms};
    fakeserver::ScriptedGame game(client.server, &voice, fakeserver::CommandoDemoGame(options));
    fakeserver::DemoFriendlyRoad road(client.server, &voice,
                                      {.ownUserId = kPlayer, .seats = 10, .setupType = 0, .ownerStartsAfter = 300ms});
    road.Start();
    game.Start();

    ASSERT_TRUE(TableRoads::SignInTheReturningPlayer(client));
    ASSERT_TRUE(TableRoads::JoinTheDemoLobby(client));
    ASSERT_TRUE(road.WaitForJournal("joined", 5s));
    ASSERT_TRUE(client.StepUntil([&] {
        const auto clients = voice.clients();
        return clients.size() == 1 && clients[0].accepted;
    }, 10s)) << client.Screen();

    ASSERT_TRUE(client.Run({"press _readyButton"})) << client.output();
    ASSERT_TRUE(road.WaitForJournal("game started", 10s));
    ASSERT_TRUE(client.WaitForScreen("=== CommandoGame / panel CommandoGamePagePanel ===", 10s)) << client.Screen();
    EXPECT_EQ(client.RequestsTo("Games/GetCommandoGame"), 0u) << "the hand-over fetches no snapshot";
    // The hub's states reach the table: the vote's guard box.
    auto& navigation = *client.Resolve<Mafia::Services::Navigation::INavigationService>();
    auto* table = dynamic_cast<CommadnoGamePage*>(&navigation.Get(PageType::CommandoGame))->table();
    ASSERT_TRUE(client.StepUntil([&] {
        auto* box = table->messageBox();
        return box && box->message()->persianText().find("نگهبان است") != std::string::npos;
    }, 40s)) << client.Screen();
}

// As a finger plays it: the role card is dealt after the roles and leaves at the introduction
// day; in his own turn the speaker ends it with the footer's next button; at night the seat and
// the gun dialog take the taps that give a real gun.
TEST(CommandoTable, ThreadedTheSpeakerTapsNextInHisTurnAndTheNightsGunDialogTakesTaps) {
    fakeserver::FakeVoiceServer voice;
    ASSERT_TRUE(voice.Start());
    ClientTest::Client client;
    ASSERT_TRUE(TableRoads::ApplyResumedGameScenario(client, 0));
    const fakeserver::CommandoDemoOptions options{.ownUserId = kPlayer, .phase = 500ms};
    fakeserver::ScriptedGame game(client.server, &voice, fakeserver::CommandoDemoGame(options));
    fakeserver::ServeDemoTableSnapshot(client.server, game, voice.port(), fakeserver::kCommandoSnapshotPath);
    fakeserver::ServeCommandoDemoResult(client.server, options);
    game.Start();
    ASSERT_TRUE(TableRoads::SignInTheReturningPlayer(client));
    auto& navigation = *client.Resolve<Mafia::Services::Navigation::INavigationService>();
    ASSERT_TRUE(client.StepUntil([&] { return navigation.Get(PageType::CommandoGame).opened(); }, 15s)) << client.Screen();
    auto* page = dynamic_cast<CommadnoGamePage*>(&navigation.Get(PageType::CommandoGame));
    ASSERT_NE(page, nullptr);

    // The card: dealt 2.5 s (engine time, stepped ahead of the clock here) after the roles.
    using Mafia::Presentation::Main::CommandoGame::Header::CommandoRoleDetails;
    const auto cards = [&] { return client.t.scene().FindObjectsOfType<CommandoRoleDetails>(false).size(); };
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (cards() == 0 && !Journaled(game, "step introduction day") && std::chrono::steady_clock::now() < deadline) {
        client.t.Step(1, 0.1);
        client.engine().http().WaitForActivity(5);
    }
    ASSERT_EQ(cards(), 1u) << "dealt while the roles are shown";
    ASSERT_TRUE(client.StepUntil([&] { return Journaled(game, "step introduction day") && cards() == 0; }, 10s));

    // The own turn: a tap on next ends it.
    auto* footer = page->footer();
    ASSERT_NE(footer, nullptr);
    ASSERT_TRUE(client.StepUntil([&] { return footer->_nextButton->gameObject().activeInHierarchy(); }, 30s)) << client.Screen();
    EXPECT_TRUE(Journaled(game, "step turn of seat 1"));
    ASSERT_TRUE(client.Run({"press Canvas/CommadnoGamePage/_footer/_nextButton"})) << client.output();
    ASSERT_TRUE(client.StepUntil([&] { return Journaled(game, "call GoNext []"); }, 10s));
    // Another's turn: the sticker button under its count opens the stickers, and closes them.
    ASSERT_TRUE(client.StepUntil([&] { return footer->_stickerButton->gameObject().activeInHierarchy(); }, 10s))
        << client.Screen();
    ASSERT_TRUE(TapTest::Tap(client.engine(), *footer->_stickerButton, 2));
    ASSERT_TRUE(footer->_stickerBallonBox->gameObject().activeInHierarchy());
    ASSERT_TRUE(TapTest::Tap(client.engine(), *footer->_stickerBallonBox->gameObject().Find("_button"), 2));
    EXPECT_FALSE(footer->_stickerBallonBox->gameObject().activeInHierarchy());

    // The night: a tap on seat 3 opens the gun dialog, a tap on its real bullet gives the gun.
    auto* players = page->players();
    auto* night = players->nightPlayers();
    ASSERT_NE(night, nullptr);
    using NightType = Mafia::Services::HubService::Models::CommandoNightActionType;
    ASSERT_TRUE(client.StepUntil([&] { return night->nightModel() && night->nightModel()->type == NightType::GiveGuns; }, 40s))
        << client.Screen();
    auto* seat3 = players->GetPlayer(2003);
    ASSERT_NE(seat3, nullptr);
    ASSERT_TRUE(TapTest::Tap(client.engine(), *seat3->gameObject().Find("_button"), 2));
    auto* gunDialog = night->gunDialogBox();
    ASSERT_TRUE(gunDialog->active()) << client.Screen();
    ASSERT_TRUE(TapTest::Tap(client.engine(), gunDialog->Bullet(true)->gameObject(), 2));
    ASSERT_TRUE(client.StepUntil([&] { return Journaled(game, "call GiveGun [2003,true]"); }, 10s));
}

}  // namespace
