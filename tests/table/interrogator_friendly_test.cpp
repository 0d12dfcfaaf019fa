// A friendly Interrogator game end to end on the composed client over the fake servers: the
// demo player joins the Interrogator lobby, whose mode shows the Interrogator's role card, gets
// ready, and the owner's start hands the room over into the Interrogator table without a fetch. There the player acts through the footer
// as the phases allow and the server answers each call: the own turn ended by next, a
// challenge asked in another's turn, the vote on seat 5, the choice in the interrogation vote;
// the header names every phase. The game's end opens the result page, and the back key
// leaves the game for home.

#include "client/client_support.hpp"
#include "table_roads.hpp"
#include "support/Tap.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/Game/CoverTargetButton.hpp"
#include "Scripts/Presentation/Main/Game/BaseVoteButton.hpp"
#include "Scripts/Presentation/Main/Game/GameButtons.hpp"
#include "Scripts/Presentation/Main/Game/PlayerMarks.hpp"
#include "Scripts/Presentation/Main/Game/Stickers.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/Game/TimerButton.hpp"
#include "Scripts/Presentation/Main/Game/TextWriter.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Footer/InterrogatorFooter.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Header/InterrogatorHeader.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorGamePage.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorPlayers.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Table/InterrogatorTable.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyPagePanel.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/ResultGamePagePanel/InterrogatorResultGamePagePanel.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "engine/platform/bridges/RuntimePermissions.hpp"
#include "engine/ui/Button.hpp"
#include "fakeserver/DemoFriendlyRoad.hpp"
#include "fakeserver/FakeVoiceServer.hpp"
#include "fakeserver/InterrogatorDemoGame.hpp"
#include "fakeserver/ScriptedGame.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace std::chrono_literals;
using Mafia::Presentation::Main::InterrogatorGame::InterrogatorGamePage;
using Mafia::Services::Enums::PageType;
using TableRoads::Journaled;
using TableRoads::kPlayer;
using TableRoads::kHome;

template <class TWidget>
bool Shown(const TWidget* widget) {
    return widget && widget->gameObject().activeInHierarchy();
}

// A tap on the widget's own button.
template <class TWidget>
void Tap(TWidget& widget) {
    auto* button = widget.gameObject().template GetComponentInChildren<engine::ui::Button>(true);
    ASSERT_NE(button, nullptr) << widget.gameObject().name();
    ASSERT_TRUE(TapTest::Tap(button->gameObject().engine(), *button));
}

TEST(InterrogatorFriendlyGame, ThreadedTheLobbyHandsOverToTheTableWhoseFooterCallsAreAnswered) {
    fakeserver::FakeVoiceServer voice;
    ASSERT_TRUE(voice.Start());
    ClientTest::Client client;  // the demo scenario
    const fakeserver::InterrogatorDemoOptions options{.ownUserId = kPlayer, .phase = 700ms};
    fakeserver::ScriptedGame game(client.server, &voice, fakeserver::InterrogatorDemoGame(options));
    fakeserver::DemoFriendlyRoad road(client.server, &voice,
                                      {.gameId = options.gameId, .ownUserId = kPlayer, .seats = 10, .setupType = 1,
                                       .ownerStartsAfter = 300ms});
    road.Start();
    game.Start();

    ASSERT_TRUE(TableRoads::SignInTheReturningPlayer(client));
    ASSERT_TRUE(TableRoads::JoinTheDemoLobby(client));

    // The room's mode shows the Interrogator's role card, whose arrows step through the roles
    // and which a tap closes.
    auto* room = client.t.scene().FindObjectsOfType<Mafia::Presentation::Main::LobbyPage::LobbyPagePanel>(true).front();
    room->SelectSetupType();
    using Mafia::Presentation::Main::InterrogatorGame::Header::InterrogatorRoleDetails;
    auto* card = room->roleParent()->GetComponentInChildren<InterrogatorRoleDetails>();
    ASSERT_NE(card, nullptr) << client.Screen();
    EXPECT_EQ(card->role(), Mafia::Domain::Enums::InterrogatorGameRole::Godfather);
    ASSERT_TRUE(TapTest::Tap(client.engine(), card->_nextButton));
    EXPECT_EQ(card->role(), Mafia::Domain::Enums::InterrogatorGameRole::Nato);
    ASSERT_TRUE(TapTest::Tap(client.engine(), card->_button));
    EXPECT_EQ(room->roleParent()->GetComponentInChildren<InterrogatorRoleDetails>(), nullptr);

    ASSERT_TRUE(client.Run({"press _readyButton"})) << client.output();
    ASSERT_TRUE(road.WaitForJournal("game started", 10s));

    // The owner's start hands the room over into the Interrogator table; its states come from the hub.
    auto& navigation = *client.Resolve<Mafia::Services::Navigation::INavigationService>();
    ASSERT_TRUE(client.StepUntil([&] { return navigation.Get(PageType::InterrogatorGame).opened(); }, 10s))
        << client.Screen();
    EXPECT_EQ(client.RequestsTo("Games/GetInterrogatorGame"), 0u) << "the hand-over fetches no snapshot";
    auto* page = dynamic_cast<InterrogatorGamePage*>(&navigation.Get(PageType::InterrogatorGame));
    ASSERT_NE(page, nullptr);
    auto* footer = page->footer();
    auto* header = page->header();
    ASSERT_NE(footer, nullptr);
    ASSERT_NE(header, nullptr);
    const auto line = [&] { return header->_messageHandler->_messageText->lastText(); };

    ASSERT_TRUE(client.StepUntil([&] { return Journaled(game, "step day started"); }, 15s));
    ASSERT_TRUE(client.StepUntil([&] { return line() == "آغاز روز"; })) << line();
    EXPECT_EQ(header->_air->_text->persianText(), "روز 1");

    // The own turn: next, cover and target, no reactions; next ends the turn at the server.
    ASSERT_TRUE(client.StepUntil([&] { return Shown(footer->_nextButton); }, 10s)) << client.Screen();
    EXPECT_EQ(line(), "<color=green> بازیکن 1 </color> در حال صحبت است");
    EXPECT_TRUE(Shown(footer->_coverButton) && Shown(footer->_targetButton));
    EXPECT_FALSE(Shown(footer->_likeButton) || Shown(footer->_challengeButton));
    // The cover toggle over the seats: a seat tapped while it is on is covered, at the server.
    auto* seats = page->players();
    ASSERT_NE(seats, nullptr);
    ASSERT_GE(seats->GetAllPlayers().size(), 3u);
    auto* third = seats->GetAllPlayers()[2];
    ASSERT_NE(third->playerData(), nullptr);
    Tap(*footer->_coverButton);
    ASSERT_TRUE(footer->_coverButton->isActive());
    ASSERT_TRUE(TapTest::Tap(client.engine(), third->gameObject().FindChild("_button")));
    ASSERT_TRUE(client.StepUntil(
        [&] { return Journaled(game, "call Cover [" + std::to_string(third->playerData()->id) + "]"); }));
    Tap(*footer->_nextButton);
    ASSERT_TRUE(client.StepUntil([&] { return Journaled(game, "call GoNext []"); }));

    // Seat 2's turn: the player may ask for a challenge; the server's receipt greys the button.
    ASSERT_TRUE(client.StepUntil([&] { return Journaled(game, "step turn of seat 2"); }, 5s))
        << "next ended the own turn early";
    ASSERT_TRUE(client.StepUntil([&] { return Shown(footer->_challengeButton); })) << client.Screen();
    EXPECT_FALSE(Shown(footer->_nextButton));
    EXPECT_TRUE(Shown(footer->_likeButton) && Shown(footer->_dislikeButton) && Shown(footer->_stickerButton));
    Tap(*footer->_challengeButton);
    ASSERT_TRUE(client.StepUntil([&] { return Journaled(game, "call RequestChallenge [1002]"); }));
    EXPECT_TRUE(client.StepUntil([&] { return !footer->_challengeButton->clickable(); }));

    // The vote on seat 5: the player votes once; the receipt of the own vote greys the button.
    ASSERT_TRUE(client.StepUntil([&] { return Shown(footer->_voteButton); }, 15s)) << client.Screen();
    EXPECT_EQ(line(), "رای\u200cگیری برای <color=green> بازیکن 5 </color>");
    ASSERT_TRUE(footer->_voteButton->clickable());
    Tap(*footer->_voteButton);
    ASSERT_TRUE(client.StepUntil([&] { return Journaled(game, "call VoteToGoOut [1005]"); }));
    EXPECT_TRUE(client.StepUntil([&] { return !footer->_voteButton->clickable(); }));

    // The Interrogator's decision is not the Godfather's; the interrogation vote is: both
    // interrogated seats are offered, and the receipt greys only the one voted for.
    ASSERT_TRUE(client.StepUntil([&] { return line() == "منتظر تصمیم بازپرس"; }, 10s)) << line();
    EXPECT_FALSE(Shown(footer->_interrogation._acceptToInterrogatedButton));
    auto* first = footer->_interrogation._firstPlayerInVotingButton;
    auto* second = footer->_interrogation._secondPlayerInVotingButton;
    ASSERT_TRUE(client.StepUntil([&] { return Shown(first) && Shown(second); }, 15s)) << client.Screen();
    EXPECT_EQ(line(), "رای\u200cگیری بازپرسی");
    EXPECT_EQ(first->playerId(), 1002);
    EXPECT_EQ(second->playerId(), 1006);
    // The Interrogator's decision box stands over the footer until the player dismisses it.
    auto* table = page->table();
    ASSERT_NE(table, nullptr);
    auto* decision = table->messageBox();
    ASSERT_NE(decision, nullptr) << client.Screen();
    EXPECT_EQ(decision->caption()->persianText(), "نتیجه بازپرسی");
    ASSERT_TRUE(TapTest::Tap(client.engine(), decision->buttons().at(0).button));
    ASSERT_TRUE(client.StepUntil([&] {
        return client.t.scene().FindObjectsOfType<Mafia::Presentation::Main::Dialogs::MessageBox>(false).empty();
    })) << client.Screen();
    Tap(*first);
    ASSERT_TRUE(client.StepUntil([&] { return Journaled(game, "call VoteForInterrogatedPlayerToGoOut [1002]"); }));
    ASSERT_TRUE(client.StepUntil([&] { return !first->clickable(); }));
    EXPECT_TRUE(second->clickable());

    // The night: only the prompt line, with the mafia's choice of action.
    ASSERT_TRUE(client.StepUntil([&] { return Journaled(game, "step night started"); }, 15s));
    ASSERT_TRUE(client.StepUntil([&] { return Shown(footer->_footerText) && !Shown(first); }));
    EXPECT_EQ(line(), "آغاز شب");
    EXPECT_EQ(header->_air->_text->persianText(), "شب 1");

    // The end: the result page; the back key leaves the game for home.
    auto* result = page->resultGamePagePanel();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(client.StepUntil([&] { return result->setResulted(); }, 30s)) << client.Screen();
    ASSERT_TRUE(client.Run({"back"}, 10)) << client.output();
    ASSERT_TRUE(client.WaitForScreen(kHome, 10s)) << client.Screen();
    EXPECT_TRUE(road.WaitForJournal("left", 2s));
    EXPECT_TRUE(client.StepUntil([&] { return client.server.HubClientCount(fakeserver::kInterrogatorHub) == 0; }));
}

}  // namespace
