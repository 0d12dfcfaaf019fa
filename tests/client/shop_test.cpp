// The shop panel, its purchases, gifts, daily reward, rewarded video and the video-ad button,
// and the avatar page, on the composed client against the fake game server.

#include "client_support.hpp"
#include "support/Tap.hpp"

#include "Scripts/Presentation/Main/HomePage/MainMenu/MainMenuPage.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Core/Time/DeviceClock.hpp"
#include "Scripts/Core/Time/ManualDeviceClock.hpp"
#include "Scripts/Presentation/Main/AvatarPage/AvatarCellView.hpp"
#include "Scripts/Presentation/Main/AvatarPage/AvatarPage.hpp"
#include "Scripts/Presentation/Main/AvatarPage/AvatarScrollController.hpp"
#include "Scripts/Presentation/Main/Dialogs/BuyAvatarDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/GiftDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/HomePage/AdManager.hpp"
#include "Scripts/Presentation/Main/HomePage/Shop/ShopPage.hpp"
#include "Scripts/Presentation/Main/HomePage/Shop/ShopRowViews.hpp"
#include "Scripts/Presentation/Main/HomePage/Shop/ShopScrollController.hpp"
#include "Scripts/Presentation/Main/HomePage/Shop/ShopView.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Shops/IShopService.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "engine/platform/bridges/RewardedVideoNetwork.hpp"
#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Components/Counter.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"

#include <boost/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Mafia::Core::Time::DateTime;
using Mafia::Core::Time::TimeSpan;
using Mafia::Presentation::Main::AvatarPage::AvatarCellView;
using Mafia::Presentation::Main::Dialogs::BuyAvatarDialogBox;
using Mafia::Presentation::Main::HomePage::ShopHeaderModel;
using Mafia::Presentation::Main::HomePage::ShopModel;
using Mafia::Presentation::Main::HomePage::ShopPage;
using Mafia::Presentation::Main::HomePage::ShopScrollController;
using Mafia::Presentation::Main::HomePage::ShopScrollerType;
using Mafia::Presentation::Main::HomePage::RewardedVideoReady;
using Mafia::Presentation::Main::HomePage::ShopView;
using Account = Mafia::Services::Startup::Models::AccountDetailsServiceOutput;
using engine::platform::RewardedVideoNetwork;

// The limit handed to the waits in this suite. A wait that gives up returns false, which the
// surrounding ASSERT_TRUE turns into a failure, so no test can hang on a step that does not
// happen.
constexpr auto kWait = 15s;
// The device's clock of every test here: the offers and the video's waiting time are set against it.
const DateTime kNow = *DateTime::ParseIso("2026-12-28T10:00:00Z");

// Wraps a model in the reply form the client reads. The model is pasted in as raw JSON, so a
// caller passes an object or the word null, not bare text. The message is the same whatever the
// code: Envelope("null", 40) gives {"code":40,"message":"refused","model":null}, and it is the
// non-zero code that makes it a refusal.
std::string Envelope(const std::string& model, int code = 0) {
    return R"({"code":)" + std::to_string(code) + R"(,"message":"refused","model":)" + model + "}";
}

// The numbers here are what the tests count on. Item ids differ from avatar numbers (item 103
// sells avatar 3), so a request that carries the wrong one is noticed. Offer 2 ended an hour
// before kNow. The list lengths spill over a row: four stickers and five avatars take two rows
// each, and the empty frames list leaves a header with no row under it. Changing a length changes
// the rows expected of the tabs.
std::string Catalogue() {
    return R"({
      "limitedTimeOffers":[
        {"avatarIds":[8,9],"coins":500,"endDate":"2099-01-01T00:00:00Z","gems":null,"id":1,"isPurchased":false,"priority":1,
         "requiredCoins":null,"requiredGems":20,"startDate":"2026-12-01T00:00:00Z","stickerCount":10,"title":"live"},
        {"avatarIds":[],"coins":null,"endDate":"2026-12-28T09:00:00Z","gems":30,"id":2,"isPurchased":false,"priority":2,
         "requiredCoins":900,"requiredGems":null,"startDate":"2026-12-01T00:00:00Z","stickerCount":null,"title":"ended"}],
      "coinGifts":[{"coins":500,"id":51},{"coins":900,"id":52}],
      "gemGifts":[{"gems":5,"id":41},{"gems":10,"id":42},{"gems":20,"id":43},{"gems":40,"id":44}],
      "stickers":[{"id":1,"count":10,"pictureId":1,"requiredGems":5},{"id":2,"count":30,"pictureId":2,"requiredGems":12},
                  {"id":3,"count":80,"pictureId":3,"requiredGems":25},{"id":4,"count":200,"pictureId":4,"requiredGems":55}],
      "dailyRewards":[{"coins":50,"day":1,"pictureId":1},{"coins":100,"day":2,"pictureId":2},{"coins":150,"day":3,"pictureId":3}],
      "dailyRewardClaimableDay":2,"dailyRewardLastClaimedDay":1,
      "avatars":[{"avatar":1,"id":101,"requiredCoins":100},{"avatar":2,"id":102,"requiredCoins":200},
                 {"avatar":3,"id":103,"requiredCoins":300},{"avatar":4,"id":104,"requiredCoins":400},
                 {"avatar":5,"id":105,"requiredGems":60}],
      "frames":[],
      "crowns":[{"crown":4,"id":304,"requiredGems":30}]})";
}

// Builds the JSON the fake server is configured with: the three GETs the client loads from, the
// POSTs the tests send, and the two routes whose replies carry data. A test changes the outcome of
// one route later by adding that route again on the running server.
std::string Scenario() {
    // The server's time is the same instant as the device clock's, so the two agree and a
    // countdown starts from its full length.
    const std::string startup = R"({"minVersion":"1.0.0","targetVersion":"1.0.0","tokenVersion":null,)"
                                R"("tokenPlatform":null,"serverTime":")" + kNow.ToIsoString() + R"("})";
    // The starting balances behind the sums in the tests: 1000 coins, 50 gems, 3 stickers, 12 in
    // coin gifts and 7 in gem gifts. Avatar 2 is worn, 1 and 2 are owned. The null
    // nextValidVideoAdTime means that no waiting time is running, so the video is on offer from
    // the start.
    const std::string gameData =
        R"({"accountDetails":{"userId":5001,"displayName":"بازیکن","isProfileCompleted":true,"rate":false,)"
        R"("coins":1000,"gems":50,"stickerCount":3,"coinGift":12,"gemGift":7,)"
        R"("avatarDetails":{"avatar":2,"crown":0,"frame":1},"avatarInventory":[1,2],"frameInventory":[1],"crownInventory":[],)"
        R"("nextValidVideoAdTime":null},"settings":{"videoSeenCoinsReward":40},"isCafeBazaarOfferActive":false})";
    // The body goes in unquoted, as JSON within JSON, so it must already be valid JSON. The path
    // is given without the /api/v1/ prefix, which is added here.
    auto route = [](const char* method, const char* path, const std::string& body) {
        return std::string(R"({"method":")") + method + R"(","path":"/api/v1/)" + path + R"(","body":)" + body + "}";
    };
    // Success without a model: the reply names no new balance. The balances the tests see after a
    // purchase are therefore worked out by the client from the catalogue's prices.
    const std::string ok = R"({"code":0,"message":null})";
    std::string routes = route("GET", "Startup/GetStartupData", Envelope(startup)) + "," +
                         route("GET", "Shops/GetAll", Envelope(Catalogue())) + "," +
                         route("GET", "Startup/GetGameData", Envelope(gameData));
    // Each of these adds its own leading comma, which works because the three GET routes already
    // stand in the string without a trailing one.
    for (const char* path : {"Shops/BuyAvatar", "Shops/BuyFrame", "Shops/BuyCrown", "Shops/BuySticker", "Shops/BuyLimitedTimeOffer",
                             "Shops/GiveCoinAsGift", "Shops/GiveGemAsGift", "Rewards/ClaimDailyReward", "Accounts/SetAvatar",
                             "Accounts/SetFrame", "Accounts/SetCrown"})
        routes += "," + route("POST", path, ok);
    // The receiver of a gift. The id 777001 has to turn up in the body of the gift request but not
    // on the screen.
    routes += "," + route("GET", "Users/FindByUniqueCode",
                          Envelope(R"({"avatarDetails":{"avatar":3,"crown":1,"frame":2},"displayName":"ماه","level":9,"id":777001})"));
    // The next video is allowed 90 seconds after kNow, which is where the 01:30 of the countdown
    // comes from.
    routes += "," + route("POST", "Ads/RewardedVideoWereSeen",
                          Envelope(R"({"nextValidTime":")" + (kNow + TimeSpan::FromSeconds(90)).ToIsoString() + R"("})"));
    // A path that has no route answers 404, so a request the scenario does not foresee fails
    // instead of passing as a success.
    return R"({"routes":[)" + routes + R"(],"default":{"status":404}})";
}

class Shop : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the clock exists before useClock takes
    // it, and both are in place before SetUp creates the client. They are also destroyed after the
    // client, which may read the time until its end.
    Shop() : clock(kNow), useClock(clock) {}

    void SetUp() override {
        // The video network is one instance shared by the whole process. Without a reset, the
        // zones and open requests of an earlier test would be counted in this one; TearDown does
        // the same for whatever runs next.
        RewardedVideoNetwork::Instance().Reset();
        client = std::make_unique<ClientTest::Client>(ClientTest::ClientConfig{
            .scenarioJson = Scenario(), .seed = [](engine::DiContainer& c) {
                // With a token pair stored at kNow, the client is expected to come up on the home
                // page and not to ask for a login.
                c.Resolve<Mafia::Services::UserToken::IUserTokenService>()->Set("access", "refresh", kNow, 864000);
            }});
        // The account data is fetched from the service only after the home page is up, since it
        // arrives with the game data. A fatal failure here makes gtest skip the test body, so the
        // tests can use account without checking it.
        ASSERT_TRUE(client->WaitForScreen("=== HomePage / panel MainMenuPage ===", kWait)) << client->output();
        account = client->Resolve<Mafia::Services::Account::IAccountService>()->data();
        ASSERT_TRUE(account);
        // From here on, changes to the account are written to events in the order they happen.
        // Loading is already over, so the starting balances leave no entry. Tests compare the
        // whole list: a double charge shows as an extra entry and a wrong order as a mismatch,
        // neither of which a final balance alone would reveal.
        journal.push_back(account->onCoinsChanged.SubscribeScoped([this](int a, int b) { Note("coins", a, b); }));
        journal.push_back(account->onGemsChanged.SubscribeScoped([this](int a, int b) { Note("gems", a, b); }));
        journal.push_back(account->onStickerCountChanged.SubscribeScoped([this](int a, int b) { Note("stickers", a, b); }));
        journal.push_back(account->onCoinGiftChanged.SubscribeScoped([this](int a, int b) { Note("coinGift", a, b); }));
        journal.push_back(account->onGemGiftChanged.SubscribeScoped([this](int a, int b) { Note("gemGift", a, b); }));
        // The order is avatar, frame, crown: "look 3/1/0" is avatar 3 in frame 1 without a crown.
        journal.push_back(account->onAvatarChanged.SubscribeScoped([this](const auto& look) {
            events.push_back("look " + std::to_string(look.avatar) + "/" + std::to_string(look.frame) + "/" + std::to_string(look.crown));
        }));
    }
    void TearDown() override { RewardedVideoNetwork::Instance().Reset(); }

    // Writes old and new value, as in "coins 1000>700", so an entry shows the step that was taken
    // as well as where it ended.
    void Note(const char* what, int from, int to) { events.push_back(std::string(what) + " " + std::to_string(from) + ">" + std::to_string(to)); }

    ShopScrollController& List() { return *client->t.scene().FindObjectOfType<ShopScrollController>(true); }
    // Goes through the shop button each time, so it works from the main menu as well as from
    // another tab. The assertion inside returns from this helper alone; the calling test carries
    // on after a failure, as with the other void helpers here.
    void OpenShopTab(const char* tab) {
        ASSERT_TRUE(client->Run({"press _shop", std::string("press ") + tab})) << client->output();
        client->t.Step(60);  // past the jump's scroll
    }
    // The shown cells of the list, in row order.
    std::vector<ShopView*> Cells() {
        std::vector<ShopView*> out;
        for (auto* cell : List().scroller()->activeCells())
            if (auto* view = dynamic_cast<ShopView*>(cell)) out.push_back(view);
        // Sorted by data index so that the result does not depend on the order in which the
        // scroller keeps its active cells.
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->dataIndex() < b->dataIndex(); });
        return out;
    }
    // The cell of the nth row of that type, scrolled into view.
    ShopView* Row(ShopScrollerType type, int nth = 0) {
        // Returns null when the list has no such row. Callers ask again after a purchase instead
        // of holding on to a cell, because the list may have been rebuilt or scrolled in between.
        const auto& rows = List().models();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // nth is lowered only on rows of the wanted type, because the first condition cuts the
            // second short. With nth = 1, the first match tests 1 > 0 and is skipped, and the
            // second tests 0 > 0 and is taken.
            if (rows[i].shopItemType != type || nth-- > 0) continue;
            // A row outside the visible part has no active cell to find, so the list jumps to it
            // first and gets two steps to lay the cell out.
            List().scroller()->JumpToDataIndex(static_cast<int>(i));
            client->t.Step(2);
            for (auto* cell : Cells())
                if (cell->dataIndex() == static_cast<int>(i)) return cell;
        }
        return nullptr;
    }
    static std::string Shaped(engine::GameObject* object) {
        auto* text = object ? object->GetComponent<Plugins::PersianSupport::PersianText>() : nullptr;
        return text ? text->persianText() : std::string("<none>");
    }
    template <class T>
    std::vector<T*> Shown() { return client->t.scene().FindObjectsOfType<T>(false); }
    // Finds a look among the places on screen, or null when it is not there. The number alone is
    // not enough: the catalogue sells both an avatar 4 and a crown 4, so the type has to match
    // too. Places without a model, such as the unused ones of a row that is not full, are passed
    // over.
    AvatarCellView* Place(int modelId, Mafia::Services::Shops::Models::AvatarType type = Mafia::Services::Shops::Models::AvatarType::Avatar) {
        for (auto* place : Shown<AvatarCellView>())
            if (place->model && place->model->modelId == modelId && place->avatarType == type) return place;
        return nullptr;
    }
    // The service's most recent box. A pointer here does not mean that a box is on screen; BoxUp
    // decides that.
    Mafia::Presentation::Main::Dialogs::MessageBox* Box() {
        return client->Resolve<Mafia::Services::Dialogs::IMessageBoxService>()->lastMessageBox();
    }
    // A box on its way out may still be active in the scene, so one that is hiding counts as gone.
    bool BoxUp() { return Box() && Box()->gameObject().activeInHierarchy() && !Box()->isHiding(); }
    // Tells the two kinds of failure apart: a refusal by the server offers a cancel, a lost reply
    // leaves the retry alone. A cancel button that exists but is switched off counts as not
    // offered.
    bool BoxOffersCancel() { return Box() && Box()->cancellButton() && Box()->cancellButton()->gameObject().activeSelf(); }
    std::string BoxText() { return Box() && Box()->message() ? Box()->message()->persianText() : std::string(); }
    // Looks for a popup of any kind in the screen's text, so unlike BoxUp it also waits for
    // dialogs to go. Tests call it before the next press, because a popup still on screen could
    // take that press.
    void WaitNoPopup() {
        ASSERT_TRUE(client->StepUntil([&] { return client->Screen().find("--- popup") == std::string::npos; }, kWait)) << client->Screen();
    }
    void Press(engine::ui::Button* button) {
        ASSERT_TRUE(TapTest::Tap(client->engine(), button, 2));
    }
    // Makes a POST route refuse from now on, until the test adds the route again. The refusal lies
    // in the envelope's code; the reply itself still arrives as an ordinary one, unlike the status
    // 500 used for a lost reply.
    void Refuse(const char* path, int code) {
        client->server.AddRoute("POST", std::string("/api/v1/") + path, {.body = Envelope("null", code)});
    }
    // The bodies come in the order the server received them, so back() is the latest request and
    // index 1 the second.
    std::vector<std::string> Bodies(const std::string& path) const {
        std::vector<std::string> out;
        for (const auto& r : client->server.requests())
            if (r.path == "/api/v1/" + path) out.push_back(r.body);
        return out;
    }

    Mafia::Core::Time::ManualDeviceClock clock;
    Mafia::Core::Time::ScopedDeviceClock useClock;
    std::unique_ptr<ClientTest::Client> client;
    std::shared_ptr<Account> account;
    // Declared after the client and the account, so it is destroyed before them. The callbacks
    // write to events through this, and none may still be subscribed when the client is torn down.
    std::vector<engine::ScopedSubscription> journal;
    std::vector<std::string> events;
};

// A header gives its type and title, as in "0:title", and any other row its type number alone. As
// returns null for a row that does not carry a header model.
std::string Describe(const ShopModel& row) {
    std::string out = std::to_string(static_cast<int>(row.shopItemType));
    if (const auto* header = row.As<ShopHeaderModel>()) out += ":" + header->title;
    return out;
}

// The row each tab shows, from the catalogue the server sent, and the one sub-view each shown
// cell lays out.
TEST_F(Shop, EachTabShowsItsSectionsOfTheCatalogueAndEachCellLaysOutItsRowType) {
    struct Case {
        const char* tab;
        std::vector<std::string> rows;  // type, and a header's title
    };
    // The numbers are ShopScrollerType values as Describe prints them: 0 is a header, 7 a gem-gift
    // row, 13 a row of looks. Avatars and crowns share type 13, and the frames header is followed
    // directly by the next header because the catalogue has no frames.
    const Case cases[] = {
        {"_shopTabCoins", {"0:سکه", "1", "11", "7", "7", "0:جایزه روزانه", "3"}},  // two coin-gift packs: one row; four gem-gift packs: two
        {"_shopTabOffers", {"12", "12"}},                                             // the ended offer is listed too
        {"_shopTabEmoji", {"0:ایموجی متحرک", "6", "6"}},
        {"_shopTabAvatars", {"0:آواتارهای امروز", "13", "13", "0:فریمهای امروز", "0:تاجهای امروز", "13"}},
    };
    // Has to cover every row type the tabs can show: the lookup below uses at(), which throws on a
    // type that is missing here.
    const std::map<ShopScrollerType, std::string> subView = {
        {ShopScrollerType::Header, "_header"},          {ShopScrollerType::Coin, "_golditemView"},
        {ShopScrollerType::CoinGift, "_coinGiftitemView"}, {ShopScrollerType::GemGift, "_gemGiftitemView"},
        {ShopScrollerType::DailyReward, "_dailyRewarditemView"}, {ShopScrollerType::Sticker, "_stickeritemView"},
        {ShopScrollerType::LimitedTimeOffer, "_limitedTimeOfferItemView"}, {ShopScrollerType::Avatar, "_avataritemView"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        OpenShopTab(c.tab);
        std::vector<std::string> rows;
        for (const auto& row : List().models()) rows.push_back(Describe(row));
        EXPECT_EQ(rows, c.rows);
        const auto cells = Cells();
        // Without this, a tab that shows no cells would pass, since the loop below would have
        // nothing to check.
        ASSERT_FALSE(cells.empty());
        for (auto* cell : cells) {
            std::vector<std::string> active;
            for (std::size_t i = 0; i < cell->gameObject().childCount(); ++i)
                if (cell->gameObject().child(i).activeSelf()) active.push_back(cell->gameObject().child(i).name());
            // Comparing the whole list of active children with a list of one catches both errors
            // at once: a sub-view that was not switched on, and one left over from the row type
            // the cell showed before.
            EXPECT_EQ(active, std::vector<std::string>{subView.at(cell->shopModel().shopItemType)}) << cell->dataIndex();
        }
    }
    // The first sticker row alone shows the player's count; the second holds the fourth pack.
    OpenShopTab("_shopTabEmoji");
    EXPECT_TRUE(Row(ShopScrollerType::Sticker, 0)->gameObject().Find("_stickeritemView/_stickerContainer")->activeSelf());
    EXPECT_FALSE(Row(ShopScrollerType::Sticker, 1)->gameObject().Find("_stickeritemView/_stickerContainer")->activeSelf());
    // The avatar rows: the fifth avatar alone in the second row; the worn one marked, the owned one selectable.
    OpenShopTab("_shopTabAvatars");
    ASSERT_NE(Place(2), nullptr);
    EXPECT_TRUE(Place(2)->activeContainer()->activeSelf());
    EXPECT_TRUE(Place(1)->selectButton()->gameObject().activeSelf());
    // Avatar 5 has a price in gems and none in coins, so just one of the two buy buttons may show.
    EXPECT_TRUE(Place(5)->gemBuyButton()->gameObject().activeSelf());
    EXPECT_FALSE(Place(5)->coinBuyButton()->gameObject().activeSelf());
}

// An avatar bought with coins: the price comes off the coins once, the number joins the
// inventory and is worn, and the dialog closes; a refusal changes nothing and may be given up.
TEST_F(Shop, AnAvatarIsChargedOnceInItsCurrencyAndWornAndARefusalChangesNothing) {
    OpenShopTab("_shopTabAvatars");
    Press(Place(3)->button());
    auto* dialog = client->t.scene().FindObjectOfType<BuyAvatarDialogBox>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->coinButton()->gameObject().activeSelf());
    EXPECT_FALSE(dialog->gemButton()->gameObject().activeSelf());
    Press(dialog->coinButton());
    // The dialog closes after the purchase has gone through, so its disappearance is the signal
    // that the balances below can be read.
    ASSERT_TRUE(client->StepUntil([&] { return client->t.scene().FindObjectOfType<BuyAvatarDialogBox>() == nullptr; }, kWait));
    // Avatar 3 costs 300 coins: 1000 - 300 = 700, while the 50 gems stay as they were.
    EXPECT_EQ(account->coins(), 700);
    EXPECT_EQ(account->gems(), 50);
    EXPECT_EQ(account->avatarInventory, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(account->avatarDetails().avatar, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"coins 1000>700", "look 3/1/0"}));
    // The request names the shop item, 103, and not the avatar number 3. Wearing the new avatar is
    // a request of its own, counted on the next line.
    EXPECT_EQ(Bodies("Shops/BuyAvatar"), (std::vector<std::string>{R"({"shopItemId":103})"}));
    EXPECT_EQ(client->RequestsTo("Accounts/SetAvatar"), 1u);

    // Refused (not enough coins on the server's books): nothing owned, nothing charged.
    events.clear();
    // The player still has 700 coins and avatar 4 costs 400, so the client's own check of the
    // balance lets the purchase through and the refusal really comes from the server.
    Refuse("Shops/BuyAvatar", 40);
    client->t.Step(30);
    Press(Place(4)->button());
    dialog = client->t.scene().FindObjectOfType<BuyAvatarDialogBox>();
    ASSERT_NE(dialog, nullptr);
    Press(dialog->coinButton());
    ASSERT_TRUE(client->StepUntil([&] { return BoxUp(); }, kWait)) << client->Screen();
    EXPECT_TRUE(BoxOffersCancel());
    // The box's own cancel: the buy dialog under it has one of that name too.
    Press(Box()->cancellButton());
    client->t.Step(30);
    // One successful purchase and one refused: pressing cancel did not send the request again.
    EXPECT_EQ(client->RequestsTo("Shops/BuyAvatar"), 2u);
    EXPECT_EQ(account->coins(), 700);
    EXPECT_EQ(account->avatarInventory, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(account->avatarDetails().avatar, 3);
    EXPECT_TRUE(events.empty());
    EXPECT_NE(Place(4), nullptr);
    EXPECT_TRUE(Place(4)->coinBuyButton()->gameObject().activeSelf());  // still for sale

    // The dialog stays open after the refusal; the player closes it.
    Press(dialog->gameObject().Find("panel/cancel")->GetComponent<engine::ui::Button>());
    ASSERT_TRUE(client->StepUntil([&] { return client->t.scene().FindObjectOfType<BuyAvatarDialogBox>() == nullptr; }, kWait));

    // Too few gems for the gem avatar: said at once, nothing sent.
    account->set_gems(59);
    // 59 is one gem short of avatar 5's price of 60, the closest balance that must still be turned
    // down. The journal is emptied because this balance was set by the test and not by a purchase.
    events.clear();
    Press(Place(5)->button());
    Press(client->t.scene().FindObjectOfType<BuyAvatarDialogBox>()->gemButton());
    EXPECT_TRUE(BoxUp());
    EXPECT_EQ(BoxText(), "الماس کافی نداری");
    // Still the two requests from before: the client found the balance too low by itself.
    EXPECT_EQ(client->RequestsTo("Shops/BuyAvatar"), 2u);
}

// Owned looks are worn without a purchase; the worn one does nothing.
TEST_F(Shop, AnOwnedAvatarIsWornAtOnceAndTheWornOneDoesNothing) {
    OpenShopTab("_shopTabAvatars");
    Press(Place(2)->button());
    // Gives a mistaken request time to reach the server before the count is checked for zero.
    client->t.Step(10);
    EXPECT_EQ(client->RequestsTo("Accounts/SetAvatar"), 0u);
    Press(Place(1)->button());
    ASSERT_TRUE(client->StepUntil([&] { return account->avatarDetails().avatar == 1; }, kWait));
    EXPECT_EQ(client->t.scene().FindObjectOfType<BuyAvatarDialogBox>(), nullptr);
    EXPECT_EQ(client->RequestsTo("Shops/BuyAvatar"), 0u);
}

// A sticker pack: gems, then the sticker count; the server's refusal may be given up, and a
// request without a reply keeps its retry.
TEST_F(Shop, AStickerPackChargesGemsAndARefusalOffersCancelWhileALostReplyKeepsItsRetry) {
    OpenShopTab("_shopTabEmoji");
    // The row is looked up again on each press, as a purchase in between may have replaced its
    // cells. stickerCell2 is the second pack of the first row.
    auto press = [&] { Press(Row(ShopScrollerType::Sticker)->gameObject().Find("_stickeritemView/stickerCell2/_button")->GetComponent<engine::ui::Button>()); };
    press();  // the 30-sticker pack for 12 gems
    ASSERT_TRUE(BoxUp());
    EXPECT_NE(BoxText().find("12"), std::string::npos);
    ASSERT_TRUE(client->Run({"press button1"}));
    // 3 + 30 = 33 stickers, and 50 - 12 = 38 gems.
    ASSERT_TRUE(client->StepUntil([&] { return account->stickerCount() == 33; }, kWait));
    EXPECT_EQ(account->gems(), 38);
    // The price is taken before the goods are added, and each happens once.
    EXPECT_EQ(events, (std::vector<std::string>{"gems 50>38", "stickers 3>33"}));
    ASSERT_TRUE(client->StepUntil([&] { return BoxUp() && BoxText() == "خرید بسته ایموجی با موفقیت انجام شد"; }, kWait));
    ASSERT_TRUE(client->Run({"press button1"}));
    WaitNoPopup();

    struct Case {
        const char* what;
        fakeserver::Reply reply;
        bool cancel;
    };
    // The code 14 is an answer the server gave, so the player may give up. After status 500 the
    // client cannot know whether the purchase was booked, so it offers the retry without a cancel.
    const Case cases[] = {{"refused", {.body = Envelope("null", 14)}, true}, {"no reply", {.status = 500}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        client->server.AddRoute("POST", "/api/v1/Shops/BuySticker", c.reply);
        press();
        ASSERT_TRUE(client->Run({"press button1"}));
        ASSERT_TRUE(client->StepUntil([&] { return BoxUp() && BoxText() != "" && client->RequestsTo("Shops/BuySticker") > 0; }, kWait));
        ASSERT_TRUE(client->StepUntil([&] { return BoxUp() && BoxOffersCancel() == c.cancel && Box()->buttons().size() > 0; }, kWait));
        EXPECT_EQ(BoxOffersCancel(), c.cancel);
        // Both failures have to leave the balances where the first purchase put them, with no
        // charge that is taken and then given back, which the empty journal would show.
        EXPECT_EQ(account->gems(), 38);
        EXPECT_EQ(account->stickerCount(), 33);
        EXPECT_TRUE(events.empty());
        // The retry asks again; let it succeed.
        if (!c.cancel) client->server.AddRoute("POST", "/api/v1/Shops/BuySticker", {.body = R"({"code":0,"message":null})"});
        ASSERT_TRUE(client->Run({c.cancel ? "press cancel" : "press button1"}));
        if (!c.cancel) {
            // The retry buys the same pack again: 33 + 30 = 63.
            ASSERT_TRUE(client->StepUntil([&] { return account->stickerCount() == 63; }, kWait));
        }
        // One wait for both cases: after a cancel no box is left, and after the retry the success
        // box comes up and still has to be closed.
        ASSERT_TRUE(client->StepUntil([&] { return !BoxUp() || BoxText() == "خرید بسته ایموجی با موفقیت انجام شد"; }, kWait));
        if (BoxUp()) {
            ASSERT_TRUE(client->Run({"press button1"}));
        }
        WaitNoPopup();
    }
}

// A live offer: its price and its contents applied once, the offer marked bought; the ended
// offer is not sold; a refusal changes nothing and may be given up.
TEST_F(Shop, ALiveOfferIsBoughtOnceTheEndedOneIsNotSoldAndARefusalChangesNothing) {
    OpenShopTab("_shopTabOffers");
    // Finds the row afresh for every press. Row 0 is the live offer and row 1 the ended one.
    auto offerButton = [&](int row) {
        return Row(ShopScrollerType::LimitedTimeOffer, row)->gameObject().Find("_limitedTimeOfferItemView/offerPrices/_gemButton")->GetComponent<engine::ui::Button>();
    };
    // The ended offer shows its finished mark and zeros, and a click only says it has ended.
    auto* ended = Row(ShopScrollerType::LimitedTimeOffer, 1);
    EXPECT_TRUE(ended->gameObject().Find("_limitedTimeOfferItemView/_timeFinishedContainer")->activeSelf());
    // The offer ended at 09:00 and the clock stands at 10:00, so the time left is an hour below
    // zero. It has to be shown as zeros and not as a negative time.
    EXPECT_EQ(Shaped(ended->gameObject().Find("_limitedTimeOfferItemView/offerTimer/_dayText")), "0");
    EXPECT_EQ(Shaped(ended->gameObject().Find("_limitedTimeOfferItemView/offerTimer/_secondsText")), "00");
    Press(offerButton(1));
    ASSERT_TRUE(BoxUp());
    EXPECT_EQ(BoxText(), "زمان این پیشنهاد ویژه به پایان رسیده است");
    ASSERT_TRUE(client->Run({"press button1"}));
    WaitNoPopup();
    // The client itself turns the click down by the end date; the server is not asked.
    EXPECT_EQ(client->RequestsTo("Shops/BuyLimitedTimeOffer"), 0u);

    // Refused: nothing changes, and cancel ends it.
    Refuse("Shops/BuyLimitedTimeOffer", 40);
    // The offer costs 20 of the player's 50 gems, so the client's balance check passes and it is
    // the server that refuses.
    Press(offerButton(0));
    ASSERT_TRUE(client->WaitForScreen("--- popup ColorfulMessageBox", kWait));
    auto* confirm = client->t.scene().FindObjectOfType<Mafia::Presentation::Main::Dialogs::ColorfulMessageBox>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->message()->persianText(), "آیا از خرید این پیشنهاد ویژه به قیمت <color=#d700d7>20 الماس</color> مطمئن هستید؟");
    // In this two-coloured box button2 is the one that confirms, whereas the sticker pack is
    // confirmed with button1.
    ASSERT_TRUE(client->Run({"press button2"}));
    ASSERT_TRUE(client->StepUntil([&] { return BoxUp() && BoxOffersCancel(); }, kWait));
    ASSERT_TRUE(client->Run({"press cancel"}));
    WaitNoPopup();
    EXPECT_EQ(client->RequestsTo("Shops/BuyLimitedTimeOffer"), 1u);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(account->avatarInventory, (std::vector<int>{1, 2}));

    // Bought: gems less the price, then the coins and stickers it gives, its avatars owned.
    client->server.AddRoute("POST", "/api/v1/Shops/BuyLimitedTimeOffer", {.body = R"({"code":0,"message":null})"});
    Press(offerButton(0));
    ASSERT_TRUE(client->WaitForScreen("--- popup ColorfulMessageBox", kWait));
    ASSERT_TRUE(client->Run({"press button2"}));
    ASSERT_TRUE(client->StepUntil([&] { return BoxUp() && BoxText() == "خریدت با موفقیت انجام شد"; }, kWait));
    // 50 - 20 = 30 gems, 1000 + 500 = 1500 coins, 3 + 10 = 13 stickers, price first. There is no
    // "look" entry: the avatars of an offer join the inventory but are not put on, unlike an
    // avatar bought by itself.
    EXPECT_EQ(events, (std::vector<std::string>{"gems 50>30", "coins 1000>1500", "stickers 3>13"}));
    EXPECT_EQ(account->avatarInventory, (std::vector<int>{1, 2, 8, 9}));
    // The mark is set in the shop service's own data. The reply carried no model, so the client
    // does this without loading the catalogue again.
    EXPECT_TRUE(client->Resolve<Mafia::Services::Shops::IShopService>()->shopData()->limitedTimeOffers[0].isPurchased);
    ASSERT_TRUE(client->Run({"press button1"}));
    WaitNoPopup();
    // Bought is bought: a second click sends nothing.
    EXPECT_TRUE(Row(ShopScrollerType::LimitedTimeOffer)->gameObject().Find("_limitedTimeOfferItemView/_isPurchasedContainer")->activeSelf());
    Press(offerButton(0));
    client->t.Step(10);
    // The refused request and the successful one; the click on the bought offer added none.
    EXPECT_EQ(client->RequestsTo("Shops/BuyLimitedTimeOffer"), 2u);
    EXPECT_EQ(client->Screen().find("--- popup"), std::string::npos);
}

// Gifts: the receiver found by code, the gift balance of the dialog's own kind lowered once
// by the amount; a refusal leaves it and the dialog open; a code nobody has is said so.
TEST_F(Shop, AGiftLowersItsOwnBalanceOnceAndARefusalLeavesItAndTheDialog) {
    OpenShopTab("_shopTabCoins");
    auto* gemRow = Row(ShopScrollerType::GemGift);
    ASSERT_NE(gemRow, nullptr);
    // Fills in both fields and presses the give button, as a player would. What follows depends on
    // the values: bad ones stop here, good ones start the lookup of the receiver.
    auto give = [&](const std::string& code, const std::string& amount) {
        gemRow->gameObject().Find("_gemGiftitemView/_gemGiftContainer/_uniqCodeInputField")->GetComponent<engine::ui::InputField>()->set_text(code);
        gemRow->gameObject().Find("_gemGiftitemView/_gemGiftContainer/_amountInputField")->GetComponent<engine::ui::InputField>()->set_text(amount);
        Press(gemRow->gameObject().Find("_gemGiftitemView/_gemGiftContainer/_giveAsGemButton")->GetComponent<engine::ui::Button>());
    };
    // Nothing is looked up without a code, or with an amount that is not a whole number above 0.
    for (const auto& [code, amount] : std::vector<std::pair<std::string, std::string>>{{"", "5"}, {"MF-1", ""}, {"MF-1", "پنج"}, {"MF-1", "0"}})
        give(code, amount);
    client->t.Step(10);
    EXPECT_EQ(client->RequestsTo("Users/FindByUniqueCode"), 0u);

    give("MF-1", "5");
    ASSERT_TRUE(client->StepUntil([&] { return client->t.scene().FindObjectOfType<Mafia::Presentation::Main::Dialogs::GemGiftDialogBox>() != nullptr; }, kWait));
    auto* dialog = client->t.scene().FindObjectOfType<Mafia::Presentation::Main::Dialogs::GemGiftDialogBox>();
    // The id comes from the reply to the lookup and not from the code that was typed, and it is
    // what the gift request sends.
    EXPECT_EQ(dialog->output().id, 777001);
    EXPECT_NE(client->Screen().find("ماه"), std::string::npos);
    EXPECT_EQ(client->Screen().find("777001"), std::string::npos);  // never with an id
    // Refused first: balance and dialog stay.
    Refuse("Shops/GiveGemAsGift", 40);
    Press(dialog->gameObject().Find("panel/_button")->GetComponent<engine::ui::Button>());
    ASSERT_TRUE(client->StepUntil([&] { return BoxUp() && BoxOffersCancel(); }, kWait));
    EXPECT_EQ(account->gemGift(), 7);
    EXPECT_TRUE(events.empty());
    client->server.AddRoute("POST", "/api/v1/Shops/GiveGemAsGift", {.body = R"({"code":0,"message":null})"});
    ASSERT_TRUE(client->Run({"press button1"}));  // retry
    ASSERT_TRUE(client->StepUntil([&] { return client->t.scene().FindObjectOfType<Mafia::Presentation::Main::Dialogs::GemGiftDialogBox>() == nullptr; }, kWait));
    // 7 - 5 = 2. The coin-gift balance keeps its 12, and the journal shows that the player's own
    // gems were not touched either.
    EXPECT_EQ(account->gemGift(), 2);
    EXPECT_EQ(account->coinGift(), 12);
    EXPECT_EQ(events, (std::vector<std::string>{"gemGift 7>2"}));
    const auto gifts = Bodies("Shops/GiveGemAsGift");
    // Fatal on purpose: gifts[1] below exists only if both the refused request and its retry
    // arrived.
    ASSERT_EQ(gifts.size(), 2u);
    // Compared as parsed JSON, so the order of the keys and the spacing do not matter.
    EXPECT_EQ(boost::json::parse(gifts[1]), boost::json::parse(R"({"userId":777001,"amount":5})"));
    // The rebuilt row shows the new balance.
    ASSERT_TRUE(client->StepUntil([&] { return client->Screen().find("_gemGiftCount: ۲") != std::string::npos || client->Screen().find("_gemGiftCount: 2") != std::string::npos; }, kWait)) << client->Screen();

    // A code nobody has.
    client->server.AddRoute("GET", "/api/v1/Users/FindByUniqueCode", {.body = Envelope("null", 2)});
    // The amount of 1 is within the 2 that are left, so the lookup of the receiver is the step
    // that fails.
    give("MF-NONE", "1");
    ASSERT_TRUE(client->StepUntil([&] { return BoxUp() && BoxText() == "کاربر مورد نظر یافت نشد"; }, kWait));
}

// The daily reward: the active day claims its coins once and the ladder is rebuilt with it
// claimed; a refusal changes nothing.
TEST_F(Shop, TheActiveDayClaimsItsCoinsOnceAndARefusalChangesNothing) {
    auto* page = client->t.scene().FindObjectOfType<ShopPage>(true);
    // The counter stands at 1 while a reward waits to be claimed and has to be 0 at the end. It is
    // read before the shop is opened, which is why the page is searched for with true.
    EXPECT_EQ(page->_shopCounter->intValue(), 1);
    OpenShopTab("_shopTabCoins");
    // Looks the row up on each call, because a claim rebuilds the ladder and a kept object could
    // belong to the old one. Gives null when the list has no daily reward row.
    auto day = [&](int n) {
        auto* cell = Row(ShopScrollerType::DailyReward);
        return cell ? cell->gameObject().Find("_dailyRewarditemView/day" + std::to_string(n)) : nullptr;
    };
    // The catalogue says day 1 was the last one claimed and day 2 can be claimed, so day 1 has to
    // show its claimed mark and day 2 its active one.
    ASSERT_NE(day(2), nullptr);
    EXPECT_TRUE(day(1)->Find("_claimedObject")->activeSelf());
    EXPECT_TRUE(day(2)->Find("_activeObject")->activeSelf());
    // Another day does nothing.
    Press(day(3)->Find("_button")->GetComponent<engine::ui::Button>());
    client->t.Step(10);
    EXPECT_EQ(client->RequestsTo("Rewards/ClaimDailyReward"), 0u);

    Refuse("Rewards/ClaimDailyReward", 37);
    Press(day(2)->Find("_button")->GetComponent<engine::ui::Button>());
    ASSERT_TRUE(client->StepUntil([&] { return BoxUp() && BoxOffersCancel(); }, kWait));
    ASSERT_TRUE(client->Run({"press cancel"}));
    WaitNoPopup();
    EXPECT_TRUE(events.empty());

    client->server.AddRoute("POST", "/api/v1/Rewards/ClaimDailyReward", {.body = R"({"code":0,"message":null})"});
    Press(day(2)->Find("_button")->GetComponent<engine::ui::Button>());
    // The catalogue gives 100 coins for day 2, so the balance goes from 1000 to 1100.
    ASSERT_TRUE(client->StepUntil([&] { return BoxUp() && BoxText() == "<color=yellow>100 سکه</color> دریافت کردی"; }, kWait));
    EXPECT_EQ(events, (std::vector<std::string>{"coins 1000>1100"}));
    // The reply to the claim brought no new ladder, so the client has moved day 2 from active to
    // claimed by itself.
    EXPECT_TRUE(day(2)->Find("_claimedObject")->activeSelf());
    EXPECT_FALSE(day(2)->Find("_activeObject")->activeSelf());
    EXPECT_EQ(page->_shopCounter->intValue(), 0);
}

// The rewarded video from the video-ad button: it opens the shop's coin section; the watched
// video pays its coins once and starts the waiting time, during which the button is hidden
// and the cell counts down on the device's clock; the first frame after it shows the button.
TEST_F(Shop, TheVideoPaysOnceAndTheButtonWaitsOutTheServersTimeOnTheDevicesClock) {
    auto* ads = client->t.scene().FindObjectOfType<Mafia::Presentation::Main::HomePage::AdManager>(true);
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->showAddButton()->gameObject().activeSelf());
    EXPECT_FALSE(RewardedVideoNetwork::Instance().initializedKeys().empty());
    ASSERT_TRUE(client->Run({"press _showAddButton"}));
    client->t.Step(60);
    // A find result of 0 means that the screen's text begins with this line, so the shop is the
    // panel in front and not just mentioned somewhere.
    EXPECT_EQ(client->Screen().find("=== HomePage / panel ShopPage ==="), 0u) << client->Screen();
    auto* page = client->t.scene().FindObjectOfType<ShopPage>(true);
    // The section asked for has been used up by the scroll. If it stayed set, the page would still
    // hold a request that has been served.
    EXPECT_FALSE(page->shopTypeForScroll.has_value());
    // The list stands exactly at the start of the coin section, so the button led there and not
    // merely to the shop.
    EXPECT_EQ(List().scroller()->ScrollPosition(), List().scroller()->GetCellOffset(List().GetSectionStartIndex(ShopScrollerType::Coin)));

    auto* video = Row(ShopScrollerType::Coin)->gameObject().Find("_golditemView/goldCell1");
    auto* timer = video->Find("_timerText")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(timer->text(), "رایگان");
    Press(video->Find("_button")->GetComponent<engine::ui::Button>());
    ASSERT_TRUE(client->StepUntil([&] { return RewardedVideoNetwork::Instance().openRequests() == 1; }, kWait));
    EXPECT_EQ(RewardedVideoNetwork::Instance().requestedZones(), (std::vector<std::string>{"0123456789abcdef01234567"}));
    // A second click while the video is under way starts nothing.
    Press(video->Find("_button")->GetComponent<engine::ui::Button>());
    // The test plays the network's part: Load answers the open request and Complete reports the
    // video as watched. The order matters, and both are asserted because the payment below depends
    // on them.
    ASSERT_TRUE(RewardedVideoNetwork::Instance().Load());
    ASSERT_TRUE(RewardedVideoNetwork::Instance().Complete());
    ASSERT_TRUE(client->StepUntil([&] { return BoxUp() && BoxText() == "<color=yellow>40 سکه</color> دریافت کردی"; }, kWait));
    // The 40 coins are videoSeenCoinsReward from the game data, paid once for one report to the
    // server.
    EXPECT_EQ(events, (std::vector<std::string>{"coins 1000>1040"}));
    EXPECT_EQ(client->RequestsTo("Ads/RewardedVideoWereSeen"), 1u);
    // One zone requested in all: the second click made while the video was under way did not ask
    // for another.
    EXPECT_EQ(RewardedVideoNetwork::Instance().requestedZones().size(), 1u);

    struct Step {
        int advanceSeconds;
        bool buttonShown;
        const char* timer;
    };
    // The seconds add up from step to step: 0, 89 and 90 after the video, against a wait of 90.
    // One second before the end the cell reads 00:01, and at exactly 90 the video is ready again,
    // so the end of the wait already counts as ready.
    const Step steps[] = {{0, false, "۰۱:۳۰"}, {89, false, "۰۰:۰۱"}, {1, true, "رایگان"}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.advanceSeconds);
        clock.Advance(TimeSpan::FromSeconds(s.advanceSeconds));
        // A single step has to be enough: the timer follows the device clock on the next frame and
        // not some slower interval.
        client->t.Step();
        video = Row(ShopScrollerType::Coin)->gameObject().Find("_golditemView/goldCell1");
        EXPECT_FALSE(ads->showAddButton()->gameObject().activeSelf()) << "over the shop its own cell stands for it";
        // Asks the readiness rule directly, because the button is hidden over the shop in all
        // three steps and cannot show whether the wait is over.
        EXPECT_EQ(RewardedVideoReady(client->Resolve<Mafia::Services::Startup::IStartupService>().get()), s.buttonShown);
        EXPECT_EQ(video->Find("_timerText")->GetComponent<engine::ui::Text>()->text(), s.timer);
    }
    // Back over the main menu, the time past: the button shows.
    auto* menu = client->t.scene().FindObjectOfType<Mafia::Presentation::Main::HomePage::MainMenuPage>(true);
    ASSERT_NE(menu, nullptr);
    // The time has passed already, so the page is the one thing that changes here. The button
    // coming back shows that it was the shop that kept it hidden.
    client->Resolve<Mafia::Services::Navigation::INavigationService>()->OpenPagePanel(*menu);
    EXPECT_TRUE(client->StepUntil([&] { return ads->showAddButton()->gameObject().activeSelf(); }, kWait)) << client->Screen();
}

// The avatar page: an owned look worn from the inventory, a refused wear changing nothing;
// a bought look leaving the shop grid, worn, the large avatar following.
TEST_F(Shop, TheAvatarPageWearsOwnedLooksAndBuysNewOnesAndARefusalChangesNothing) {
    auto navigation = client->Resolve<Mafia::Services::Navigation::INavigationService>();
    navigation->Open(Mafia::Services::Enums::PageType::Avatar);
    client->t.Step(5);
    auto* page = client->t.scene().FindObjectOfType<Mafia::Presentation::Main::AvatarPage::AvatarPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->mainAvatar()->avatarDetails().avatar, 2);
    ASSERT_NE(Place(1), nullptr);
    EXPECT_TRUE(Place(2)->activeContainer()->activeSelf());

    // Refused: the look stays.
    Refuse("Accounts/SetAvatar", 13);
    Press(Place(1)->button());
    ASSERT_TRUE(client->StepUntil([&] { return BoxUp() && BoxOffersCancel(); }, kWait));
    ASSERT_TRUE(client->Run({"press cancel"}));
    WaitNoPopup();
    EXPECT_EQ(account->avatarDetails().avatar, 2);
    // The large picture must not run ahead of the server: a refused look shows up neither in the
    // account nor on the page.
    EXPECT_EQ(page->mainAvatar()->avatarDetails().avatar, 2);
    EXPECT_TRUE(events.empty());

    // Saved: worn, the grid and the large avatar follow.
    client->server.AddRoute("POST", "/api/v1/Accounts/SetAvatar", {.body = R"({"code":0,"message":null})"});
    Press(Place(1)->button());
    ASSERT_TRUE(client->StepUntil([&] { return account->avatarDetails().avatar == 1; }, kWait));
    client->t.Step(2);
    EXPECT_EQ(page->mainAvatar()->avatarDetails().avatar, 1);
    EXPECT_TRUE(Place(1)->activeContainer()->activeSelf());
    // Wearing sends the avatar number, 1, where buying sends the shop item's id.
    EXPECT_EQ(boost::json::parse(Bodies("Accounts/SetAvatar").back()), boost::json::parse(R"({"avatar":1})"));

    // The shop's avatars: the ones not owned; the bought one leaves the grid and is worn.
    ASSERT_TRUE(client->Run({"press _shopAvatarsButton"}));
    std::vector<int> forSale;
    for (auto* place : Shown<AvatarCellView>()) forSale.push_back(place->model->modelId);
    std::sort(forSale.begin(), forSale.end());
    // Avatars 1 and 2 are owned and therefore missing. The numbers were sorted first, so this
    // checks which avatars are offered and not how they are arranged.
    EXPECT_EQ(forSale, (std::vector<int>{3, 4, 5}));
    events.clear();
    Press(Place(4)->button());
    Press(client->t.scene().FindObjectOfType<BuyAvatarDialogBox>()->coinButton());
    ASSERT_TRUE(client->StepUntil([&] { return client->t.scene().FindObjectOfType<BuyAvatarDialogBox>() == nullptr; }, kWait));
    // Avatar 4 costs 400: 1000 - 400 = 600. The earlier change to avatar 1 is not in the list
    // because the journal was cleared just before the purchase.
    EXPECT_EQ(events, (std::vector<std::string>{"coins 1000>600", "look 4/1/0"}));
    // Place finds looks on screen, so null means that the bought avatar has left the grid of those
    // for sale.
    EXPECT_EQ(Place(4), nullptr);
    EXPECT_EQ(page->mainAvatar()->avatarDetails().avatar, 4);
}

// A finger on a cell's picture, price or select button reaches the cell.
class ShopTaps : public Shop {
protected:
    // For objects that are buttons themselves: the tap is aimed at this very object, and a tap
    // that fails ends the helper with an error.
    void TapButton(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(TapTest::Tap(client->engine(), *object, 2));
    }
    // A finger on a picture: whatever takes the tap at its middle gets it.
    void TapOn(engine::GameObject* picture) {
        ASSERT_NE(picture, nullptr);
        // Aims at a point on the screen, not at an object, so whatever lies there gets the tap. If
        // the picture swallowed it, the cell would not react and the test's next check would fail.
        engine::ui::InputDriver(client->engine()).Tap(engine::ui::InputDriver::CenterOf(*picture));
        client->t.Step(2);
    }
    BuyAvatarDialogBox* BuyDialog() { return client->t.scene().FindObjectOfType<BuyAvatarDialogBox>(); }
    // Expects an open buy dialog. It has to be gone before the next tap, which would otherwise
    // land on the dialog and not on the shop behind it.
    void CloseBuyDialog() {
        ASSERT_NE(BuyDialog(), nullptr);
        TapButton(BuyDialog()->gameObject().Find("panel/cancel"));
        ASSERT_TRUE(client->StepUntil([&] { return BuyDialog() == nullptr; }, kWait));
    }
};

// The avatar page: an owned look is worn by a tap on its picture and by its select button; a
// look for sale is bought by a tap on its picture and worn.
TEST_F(ShopTaps, TheAvatarPageWearsAndBuysALookByItsPicture) {
    client->Resolve<Mafia::Services::Navigation::INavigationService>()->Open(Mafia::Services::Enums::PageType::Avatar);
    client->t.Step(5);
    auto* page = client->t.scene().FindObjectOfType<Mafia::Presentation::Main::AvatarPage::AvatarPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(Place(1), nullptr);
    TapOn(&Place(1)->avatarItemView()->gameObject());
    ASSERT_TRUE(client->StepUntil([&] { return account->avatarDetails().avatar == 1; }, kWait));
    client->t.Step(2);
    // Avatar 2 was worn a moment ago. Now that 1 is worn, 2 is merely owned and has to offer its
    // select button again.
    ASSERT_TRUE(Place(2)->selectButton()->gameObject().activeSelf());
    TapButton(&Place(2)->selectButton()->gameObject());
    ASSERT_TRUE(client->StepUntil([&] { return account->avatarDetails().avatar == 2; }, kWait));
    // One request for the tap on the picture and one for the select button, so neither way of
    // choosing a look sends it twice.
    EXPECT_EQ(client->RequestsTo("Accounts/SetAvatar"), 2u);

    ASSERT_TRUE(client->Run({"press _shopAvatarsButton"}));
    events.clear();
    ASSERT_NE(Place(4), nullptr);
    TapOn(&Place(4)->avatarItemView()->gameObject());
    ASSERT_NE(BuyDialog(), nullptr);
    TapButton(&BuyDialog()->coinButton()->gameObject());
    ASSERT_TRUE(client->StepUntil([&] { return BuyDialog() == nullptr; }, kWait));
    // The same result as buying through the cell's button: 400 coins once, then the new look.
    EXPECT_EQ(events, (std::vector<std::string>{"coins 1000>600", "look 4/1/0"}));
    EXPECT_EQ(page->mainAvatar()->avatarDetails().avatar, 4);
}

// The shop: an avatar row's picture and price open the buy dialog, the free video starts from
// its picture and a sticker pack is offered from its picture.
TEST_F(ShopTaps, ShopCellsTakeATapOnTheirPictures) {
    OpenShopTab("_shopTabAvatars");
    ASSERT_NE(Place(3), nullptr);
    TapOn(&Place(3)->avatarItemView()->gameObject());
    ASSERT_NE(BuyDialog(), nullptr);
    EXPECT_TRUE(BuyDialog()->coinButton()->gameObject().activeSelf());
    CloseBuyDialog();
    // The other way in: the price button and not the picture. Avatar 5 is priced in gems, so the
    // dialog has to offer the gem button.
    TapButton(&Place(5)->gemBuyButton()->gameObject());
    ASSERT_NE(BuyDialog(), nullptr);
    EXPECT_TRUE(BuyDialog()->gemButton()->gameObject().activeSelf());
    CloseBuyDialog();

    OpenShopTab("_shopTabCoins");
    auto* coins = Row(ShopScrollerType::Coin);
    ASSERT_NE(coins, nullptr);
    TapOn(coins->gameObject().Find("_golditemView/goldCell1/_iconImage"));
    // An open request at the network proves that the tap on the picture started the video, without
    // the cell's own button being pressed.
    ASSERT_TRUE(client->StepUntil([&] { return RewardedVideoNetwork::Instance().openRequests() == 1; }, kWait));
    // The video it asked for plays over the shop; closed early, it gives nothing.
    ASSERT_TRUE(client->Run({"press _closeAdButton"}, 30)) << client->Screen();

    OpenShopTab("_shopTabEmoji");
    auto* stickers = Row(ShopScrollerType::Sticker);
    ASSERT_NE(stickers, nullptr);
    TapOn(stickers->gameObject().Find("_stickeritemView/stickerCell2/_iconImage"));
    // The confirmation has to be up within the two steps that TapOn takes; nothing is bought, as
    // the test ends at the question.
    ASSERT_TRUE(BoxUp()) << client->Screen();
    EXPECT_NE(BoxText().find("12"), std::string::npos) << "the 30-sticker pack for 12 gems";
}

}  // namespace
