// Gifts and stickers on the composed client against the fake game server's hub: the picker's
// slots against the balances (each gift priced in its slot's one currency), a gift sent, charged
// once and flown to its seat when the server reports it, and the stickers' picker and the
// sticker a seat shows for its time.

#include "table_support.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Descriptors/StickerDescriptor.hpp"
#include "Scripts/Presentation/Main/Game/CoverTargetButton.hpp"
#include "Scripts/Presentation/Main/Game/GiftPlayer.hpp"
#include "Scripts/Presentation/Main/Game/GiftThrower.hpp"
#include "Scripts/Presentation/Main/Game/Stickers.hpp"
#include "Scripts/Presentation/Main/Game/TimerButton.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/RolePlayingFooter.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

namespace {

using namespace tabletest;
using Mafia::Presentation::Main::Game::GiftPlayer;
using Mafia::Presentation::Main::Game::GiftVisual;
using Mafia::Presentation::Main::Game::StickerBallonBox;

// Seat 2 speaks: the others may send gifts, like and show stickers.
std::string Turn(const std::string& gifts, const std::string& playerExtra = "") {
    auto s = Snapshot(8, 10, R"("playerTurnStartedEvent": {"playerId": 1002, "challengeAvailableForPlayerIds": []})",
                      R"("player": {"role": 1})", playerExtra);
    s.replace(s.find(R"("gifts": [])"), 11, R"("gifts": )" + gifts);
    return s;
}

std::string TenGifts() {
    std::string out = "[";
    for (int id = 1; id <= 10; ++id)
        out += std::string(id > 1 ? "," : "") + R"({"id": )" + std::to_string(id) +
               (id == 5    ? R"(, "requiredCoins": 10, "requiredGems": 3)"
                : id == 10 ? R"(, "requiredCoins": 50)"
                : id % 2   ? R"(, "requiredCoins": )" + std::to_string(10 * id)
                           : R"(, "requiredGems": 2)") +
               "}";
    return out + "]";
}

class GiftTest : public TableTest {
public:
    void SetUp() override {
        TableTest::SetUp();
        if (HasFatalFailure()) return;
        account = client->Resolve<Mafia::Services::Account::IAccountService>()->data();
        account->set_coins(100);
        account->set_gems(5);
        account->set_stickerCount(2);
    }
    GiftPlayer* Gift(std::int64_t id) { return Seat(id)->giftPlayer(); }
    // The picker's click catcher lingers for a moment once the picker has closed (taps on it
    // are ignored while it goes); a player's next tap comes after it.
    void WaitForTheCatcherToGo() {
        ASSERT_TRUE(client->StepUntil([&] { return client->engine().scene().Find("Canvas/GiftClickCatcher") == nullptr; }));
    }
    std::vector<engine::GameObject*> Flying() {
        std::vector<engine::GameObject*> out;
        for (auto* visual : client->t.scene().FindObjectsOfType<GiftVisual>(false)) out.push_back(&visual->gameObject());
        return out;
    }
    std::shared_ptr<Mafia::Services::Startup::Models::AccountDetailsServiceOutput> account;
};

TEST_F(GiftTest, EachSlotIsPricedInItsOneCurrencyAndOffersOnlyWhatTheBalanceCovers) {
    // Coins at the balance and one above; gems likewise; a gift with both prices costs coins.
    Push(Turn(R"([{"id": 1, "requiredCoins": 100}, {"id": 2, "requiredCoins": 101}, {"id": 3, "requiredGems": 5},
                  {"id": 4, "requiredGems": 6}, {"id": 5, "requiredCoins": 10, "requiredGems": 1000}])"));
    auto* gift = Gift(1003);
    ASSERT_NE(gift, nullptr);
    PressObject(&gift->openButton()->gameObject());
    ASSERT_TRUE(gift->isOpen());
    struct Case {
        std::size_t slot;
        bool clickable;
        const char* price;
    };
    const Case cases[] = {{0, true, "100"}, {1, false, "101"}, {2, true, "5"}, {3, false, "6"}, {4, true, "10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        auto* slot = gift->gifts().at(c.slot);
        EXPECT_TRUE(slot->gameObject().activeSelf());
        EXPECT_EQ(slot->button->interactable(), c.clickable);
        EXPECT_EQ(slot->_deactive->activeSelf(), !c.clickable);
        EXPECT_EQ(slot->valueText->persianText(), c.price);
    }
    EXPECT_EQ(gift->gifts()[4]->currencyIcon->sprite(), gift->gifts()[4]->coinSprite);
    // A list shorter than the slots: the slots it does not reach are hidden, and so is the
    // mystery slot whose gift is not listed; both logged.
    for (std::size_t i = 5; i < gift->gifts().size(); ++i)
        EXPECT_FALSE(gift->gifts()[i]->gameObject().activeSelf()) << i;
    EXPECT_TRUE(LogContains("the slots without a gift are hidden"));
    EXPECT_TRUE(LogContains("no gift for the mystery slot"));
}

TEST_F(GiftTest, AGiftIsSentChargedOnceInItsCurrencyAndFlownToItsSeat) {
    Push(Turn(TenGifts()));
    auto* gift = Gift(1003);
    PressObject(&gift->openButton()->gameObject());
    const auto from = HubCalls().size();
    PressObject(&gift->gifts().at(4)->gameObject());  // gift 5: 10 coins, or 3 gems
    EXPECT_FALSE(gift->isOpen());
    EXPECT_EQ(account->coins(), 90);
    EXPECT_EQ(account->gems(), 5) << "charged in the slot's one currency";
    // The mystery slot sends one of the mystery gifts for the mystery slot's price.
    WaitForTheCatcherToGo();
    PressObject(&gift->openButton()->gameObject());
    PressObject(&gift->gifts().at(9)->gameObject());
    EXPECT_EQ(account->coins(), 40);
    EXPECT_EQ(WaitForHubCalls(from, 2), (std::vector<std::string>{"SendGift [1003,5]", "SendGift [1003,10]"}));

    // The server reports the first: it flies from my seat to 1003's and lands there.
    ASSERT_TRUE(client->server.HubInvoke(kHub, "GiftReceived", "[1001, 1003, 5]"));
    ASSERT_TRUE(client->StepUntil([&] { return Flying().size() == 1; }));
    auto* copy = Flying().front()->GetComponent<engine::ui::RectTransform>();
    const auto start = Seat(kMe)->giftRectTransform()->position();
    const auto end = Seat(1003)->giftRectTransform()->position();
    EXPECT_NEAR(copy->position().x, start.x, 1);
    EXPECT_NEAR(copy->position().y, start.y, 1);
    StepSeconds(0.4);
    EXPECT_NEAR(copy->position().y, start.y, 1) << "it waits before it flies";
    EXPECT_NE(Gift(1003)->giftImage()->sprite(), "gifts/05");
    StepSeconds(1.2);
    EXPECT_NEAR(copy->position().x, end.x, 1);
    EXPECT_NEAR(copy->position().y, end.y, 1);
    EXPECT_TRUE(Flying().front()->GetComponent<GiftVisual>()->played());
    EXPECT_EQ(Gift(1003)->giftImage()->sprite(), "gifts/05");
    // Its animation of one second, the flight of one, the wait and the margin: gone at 3.5 s.
    StepSeconds(1.7);
    EXPECT_EQ(Flying().size(), 1u);
    StepSeconds(0.4);
    EXPECT_TRUE(Flying().empty());

    // A gift from someone who is not at the table lands at once.
    ASSERT_TRUE(client->server.HubInvoke(kHub, "GiftReceived", "[77, 1004, 3]"));
    ASSERT_TRUE(client->StepUntil([&] { return Gift(1004)->giftImage()->sprite() == "gifts/03"; }));
    EXPECT_TRUE(Flying().empty());
}

TEST_F(GiftTest, AnOutPlayerSendsNothingAndABlockedPickerCloses) {
    Push(Turn(TenGifts(), R"(, "isDead": true)"));
    auto* gift = Gift(1003);
    EXPECT_TRUE(gift->iAmDead());
    const auto from = HubCalls().size();
    EXPECT_FALSE(TapTest::Tap(client->engine(), gift->openButton())) << "an out player's gift button is blocked";
    EXPECT_FALSE(gift->isOpen());
    // A picker open when its sender is told he is out sends nothing from its slots and stays.
    Push(Turn(TenGifts()));
    PressObject(&gift->openButton()->gameObject());
    gift->set_iAmDead(true);
    PressObject(&gift->gifts().at(0)->gameObject());
    EXPECT_TRUE(gift->isOpen()) << "the picker stays open";
    EXPECT_EQ(account->coins(), 100);
    EXPECT_TRUE(WaitForHubCalls(from, 0).empty());

    // Alive again: a selected cover toggle blocks the gifts and closes the open picker.
    Push(Turn(TenGifts()));
    EXPECT_TRUE(gift->openButton()->interactable());
    ASSERT_TRUE(gift->isOpen());
    page->footer()->coverButton()->onSelectChanged(true);
    EXPECT_FALSE(gift->isOpen());
    EXPECT_FALSE(gift->openButton()->interactable());
    // The night blocks them too.
    Push(Snapshot(8, 12));
    EXPECT_FALSE(gift->openButton()->interactable());
}

TEST_F(GiftTest, StickersAreSentFromTheFootersPickerAndShownOnTheSendersSeatForTheirTime) {
    Push(Turn("[]"));
    auto* footer = page->footer();
    auto* balloon = footer->gameObject().Find("_stickerBallonBox")->GetComponent<StickerBallonBox>();
    ASSERT_NE(balloon, nullptr);
    PressObject(&footer->_stickerButton->gameObject());
    ASSERT_TRUE(balloon->gameObject().activeSelf());
    const auto catalogue = client->Resolve<Mafia::Presentation::Descriptors::StickerDescriptor>();
    ASSERT_GT(catalogue->stickers.size(), 2u);
    ASSERT_EQ(balloon->viewers().size(), catalogue->stickers.size()) << "one cell per sticker of the catalogue";
    for (auto* viewer : balloon->viewers()) EXPECT_TRUE(viewer->clickable());
    const auto from = HubCalls().size();
    PressObject(&balloon->viewers()[2]->gameObject());
    EXPECT_FALSE(balloon->gameObject().activeSelf());
    EXPECT_EQ(WaitForHubCalls(from, 1),
              std::vector<std::string>{"SendSticker [" + std::to_string(catalogue->stickers[2].id) + "]"});
    EXPECT_FALSE(footer->_likeButton->isActive()) << "a sticker cools the reactions down";

    // No stickers left: the cells follow the next time the picker opens.
    account->set_stickerCount(0);
    balloon->SetActive(true);
    for (auto* viewer : balloon->viewers()) EXPECT_FALSE(viewer->clickable());
    balloon->SetActive(false);

    // A received sticker stays its time; a second within it replaces the first and starts again.
    auto* view = Seat(1003)->stickerItemView();
    ASSERT_TRUE(client->server.HubInvoke(kHub, "StickerReceived", "[1003, 4]"));
    ASSERT_TRUE(client->StepUntil([&] { return view->shown() == 4; }));
    StepSeconds(2);
    ASSERT_TRUE(client->server.HubInvoke(kHub, "StickerReceived", "[1003, 6]"));
    ASSERT_TRUE(client->StepUntil([&] { return view->shown() == 6; }));
    StepSeconds(2);
    EXPECT_EQ(view->shown(), 6);
    StepSeconds(0.7);
    EXPECT_EQ(view->shown(), std::nullopt);
}

}  // namespace
