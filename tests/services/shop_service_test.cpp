// The shop against the fake game server: the mapping of every list in the reply's order, the
// sale-item prices, missing lists, shopData and avatarData replaced only by a reply that
// succeeded, and the purchases: what each sends, and how it changes the account after the
// callback (events in order), only on success.

#include "services_support.hpp"

#include "Scripts/Services/Account/AccountService.hpp"
#include "Scripts/Services/Shops/ShopService.hpp"
#include "Scripts/WebApi/Account/AccountApi.hpp"
#include "Scripts/WebApi/Shops/ShopApi.hpp"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ServicesTest;
using svc::Shops::ShopService;
using svc::Shops::Models::AvatarShopServiceOutput;
using svc::Shops::Models::Currency;
using svc::Shops::Models::GetAvatarsServiceOutput;
using svc::Shops::Models::ShopServiceOutput;
using svc::Startup::Models::AccountDetailsServiceOutput;
using Journal = std::vector<std::string>;

// Checks the shop from the reply's text to the state the game keeps: the catalogue and look items
// that are held, and the account that purchases change. The base fixture joins the shop to a real
// account service and a recording debugger, so balances and log messages can both be read back.
// The purchase fixture adds an account with known numbers and a journal shared by the callback and
// the change events, which makes their order visible. Tables of purchases are run against success,
// failure, missing internet and a missing account, with the account put back or left unchanged
// between rows.
class ShopServiceTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        auto shopApi = std::make_shared<Mafia::WebApi::Shops::ShopApi>(bundle());
        auto accountApi = std::make_shared<Mafia::WebApi::Account::AccountApi>(bundle());
        account = std::make_shared<svc::Account::AccountService>(accountApi, handler, reachability, tokens);
        // The shop gets the same account object the tests hold, so a purchase made through one is
        // visible through the other. The account therefore has to be created first.
        shop = std::make_shared<ShopService>(shopApi, handler, reachability, account, debugger);
    }

    // Returns a copy, because only() refers into the local Answers object. The check inside is an
    // EXPECT since a gtest ASSERT cannot be used in a function that returns a value.
    ServiceResponse<ShopServiceOutput> GetAll() {
        Answers<ShopServiceOutput> answers;
        EXPECT_TRUE(RunToEnd(shop->GetAll(answers.Callback())));
        return answers.only();
    }

    // Created with the fixture object and not in SetUp, so it already exists when SetUp passes it
    // to the shop.
    std::shared_ptr<PersistenceTest::RecordingDebugger> debugger =
        std::make_shared<PersistenceTest::RecordingDebugger>();
    std::shared_ptr<svc::Account::AccountService> account;
    std::shared_ptr<ShopService> shop;
};

// The three avatars cover both prices, coins only and no price at all. The crowns are left out
// altogether, and one end date has an offset other than UTC, so each of these rules can be seen in
// one reply.
const char* const kCatalogue = R"({
  "dailyRewards":[{"coins":50,"day":1,"pictureId":7},{"coins":80,"day":2,"pictureId":8}],
  "stickers":[{"count":10,"id":31,"pictureId":2,"requiredGems":15}],
  "limitedTimeOffers":[{"avatarIds":[4,9],"coins":500,"endDate":"2026-03-05T00:00:00+03:30","id":61,
                        "isPurchased":false,"priority":2,"requiredGems":40,"startDate":"2026-03-01T00:00:00Z",
                        "title":"نوروز"}],
  "avatars":[{"avatar":12,"id":101,"requiredCoins":100,"requiredGems":5},{"avatar":13,"id":102,"requiredCoins":100},
             {"avatar":14,"id":103}],
  "frames":[{"frame":3,"id":201,"requiredGems":9}],
  "dailyRewardClaimableDay":2,"dailyRewardLastClaimedDay":1})";

TEST_F(ShopServiceTest, GetAllMapsTheCatalogueAndStoresItBeforeTheCallback) {
    Answer("GET", "Shops/GetAll", 0, std::string(kCatalogue));
    Answers<ShopServiceOutput> answers;
    std::shared_ptr<ShopServiceOutput> heldInCallback;
    // Reads the shop from inside the callback. If the catalogue were stored afterwards, the
    // pointer kept here would be null.
    answers.during = [&](const auto&) { heldInCallback = shop->shopData(); };
    ASSERT_TRUE(RunToEnd(shop->GetAll(answers.Callback())));
    EXPECT_EQ(OnlyRequest().method, "GET");
    EXPECT_EQ(OnlyRequest().path, "/api/v1/Shops/GetAll");

    const auto& r = answers.only();
    ASSERT_TRUE(r.isSucceeded);
    ASSERT_TRUE(r.output.has_value());
    ASSERT_NE(heldInCallback, nullptr) << "stored before the callback";
    // Compares the objects, not their contents: the catalogue must not be replaced a second time
    // once the callback has run.
    EXPECT_EQ(heldInCallback, shop->shopData());

    const ShopServiceOutput& c = *shop->shopData();
    ASSERT_EQ(c.dailyRewards.size(), 2u);
    EXPECT_EQ(c.dailyRewards[1].day, 2);
    EXPECT_EQ(c.dailyRewards[1].coins, 80);
    ASSERT_EQ(c.stickers.size(), 1u);
    EXPECT_EQ(c.stickers[0].requiredGems, 15);
    ASSERT_EQ(c.limitedTimeOffers.size(), 1u);
    EXPECT_EQ(c.limitedTimeOffers[0].avatarIds, (std::vector<std::int32_t>{4, 9}));
    EXPECT_EQ(c.limitedTimeOffers[0].title, "نوروز");
    EXPECT_EQ(c.limitedTimeOffers[0].requiredGems, 40);
    // The 500 in the offer's own coins field must not leak into the price in coins, which the
    // reply does not give.
    EXPECT_FALSE(c.limitedTimeOffers[0].requiredCoins.has_value());
    // Midnight on 5 March at +03:30 is 20:30 on 4 March in UTC, so ignoring the offset would be
    // wrong by three and a half hours.
    EXPECT_EQ(c.limitedTimeOffers[0].endDate, DateTime::ParseIso("2026-03-04T20:30:00Z").value());
    // Gems win over coins; an item with no price cannot be sold and is left out.
    EXPECT_EQ(c.shopAvatars, (std::vector<AvatarShopServiceOutput>{
                                 {.modelId = 12, .cost = 5, .currency = Currency::Gem, .id = 101},
                                 {.modelId = 13, .cost = 100, .currency = Currency::Coin, .id = 102}}));
    EXPECT_EQ(c.shopFrames, (std::vector<AvatarShopServiceOutput>{
                                {.modelId = 3, .cost = 9, .currency = Currency::Gem, .id = 201}}));
    EXPECT_TRUE(c.shopCrowns.empty()) << "a list the reply lacks is empty";
    EXPECT_FALSE(c.specialOffer.has_value());
    EXPECT_TRUE(c.starterPacks.empty() && c.coins.empty() && c.gems.empty());
    EXPECT_EQ(c.dailyRewardClaimableDay, 2);
    EXPECT_EQ(c.dailyRewardLastClaimedDay, 1);
    EXPECT_EQ(r.output->shopAvatars, c.shopAvatars) << "the caller gets the same catalogue";
}

// The catalogue held stays unless a reply succeeded with one; the caller always gets a
// catalogue, an empty one when the reply carried none.
TEST_F(ShopServiceTest, OnlyASucceededReplyWithACatalogueReplacesTheOneHeld) {
    Answer("GET", "Shops/GetAll", 0, std::string(kCatalogue));
    GetAll();
    // Keeping this pointer keeps the first catalogue alive, so later checks can tell whether the
    // shop still holds the very same object.
    const std::shared_ptr<ShopServiceOutput> first = shop->shopData();
    ASSERT_NE(first, nullptr);

    struct Case {
        const char* name;
        int status;
        std::string body;
        // Read off the sticker list alone: the refused reply brings one sticker, and the other
        // rows bring no model.
        bool outputEmpty;  // the caller's catalogue has no entries
        bool succeeded;
    };
    // The refused reply is the telling row. Its catalogue reaches the caller but must not become
    // the held one, so having a model is not enough without success.
    const std::vector<Case> cases = {
        {"refused with a catalogue", 200,
         R"({"code":1,"message":"later","model":{"stickers":[{"count":1,"id":1,"pictureId":1,"requiredGems":1}]}})",
         false, false},
        {"succeeded without a catalogue", 200, R"({"code":0})", true, true},
        {"server error", 500, "", true, false},
        {"not an envelope", 200, "{", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.AddRoute("GET", "/api/v1/Shops/GetAll", {.status = c.status, .body = c.body});
        const ServiceResponse<ShopServiceOutput> r = GetAll();
        EXPECT_EQ(r.isSucceeded, c.succeeded);
        ASSERT_TRUE(r.output.has_value()) << "an output, filled or not";
        EXPECT_EQ(r.output->stickers.empty(), c.outputEmpty);
        EXPECT_EQ(shop->shopData(), first) << "the earlier catalogue is kept";
        // The same pointer would not reveal a catalogue changed in place; the two daily rewards
        // from the first reply do.
        EXPECT_EQ(shop->shopData()->dailyRewards.size(), 2u);
    }

    // A model with a single field is still a catalogue and replaces the old one, with its missing
    // lists empty. Only a reply without any model, as in the rows above, leaves the held one
    // alone.
    Answer("GET", "Shops/GetAll", 0, R"({"dailyRewardClaimableDay":0})");
    GetAll();
    ASSERT_NE(shop->shopData(), first) << "a new object for a new catalogue";
    EXPECT_TRUE(shop->shopData()->dailyRewards.empty());
    EXPECT_EQ(first->dailyRewards.size(), 2u) << "whoever kept the old one still sees the old data";
}

TEST_F(ShopServiceTest, WithoutInternetGetAllSendsNothingAndKeepsTheCatalogue) {
    network->reachable = false;
    Answers<ShopServiceOutput> answers;
    engine::Job job = shop->GetAll(answers.Callback());
    engine().jobs().Start(job);
    ASSERT_EQ(answers.responses.size(), 1u);
    EXPECT_TRUE(answers.only().isInternetNotReachable);
    // Offline there is no output at all, unlike a failed reply, for which GetAll hands over an
    // empty catalogue.
    EXPECT_FALSE(answers.only().output.has_value());
    test.Step(3);
    EXPECT_EQ(server.requestCount(), 0u);
    // Nothing was fetched earlier in this test, so keeping the catalogue means that the pointer is
    // still null.
    EXPECT_EQ(shop->shopData(), nullptr);
}

// The account the purchases change, observed by a journal that also notes what the callback saw.
class ShopPurchaseTest : public ShopServiceTest {
protected:
    void SetUp() override {
        // Creates the account service that Fresh() then fills, so the order of the two calls
        // matters.
        ShopServiceTest::SetUp();
        Fresh();
    }
    // A new account object in the known state, observed by the journal.
    void Fresh() {
        // The journal is emptied together with the account, so each row of a table can compare it
        // from its first entry.
        journal.clear();
        data = std::make_shared<AccountDetailsServiceOutput>();
        data->set_coins(500);
        data->set_gems(100);
        data->set_stickerCount(4);
        data->avatarInventory = {1, 2};
        data->frameInventory = {5};
        data->crownInventory = {};
        account->set_data(data);
        // Builds a handler that writes a change as "coins 500>380". It keeps the name as a bare
        // pointer, which is fine for the string literals passed below.
        auto note = [this](const char* name) {
            return [this, name](std::int32_t before, std::int32_t after) {
                journal.push_back(std::string(name) + " " + std::to_string(before) + ">" + std::to_string(after));
            };
        };
        // Subscribed only after the starting values are set, so that setting them leaves no events
        // in the journal.
        data->onCoinsChanged.Subscribe(note("coins"));
        data->onGemsChanged.Subscribe(note("gems"));
        data->onStickerCountChanged.Subscribe(note("stickers"));
    }

    // The comma depends on whether any text is there yet, so {1, 2, 7} gives "[1,2,7]" and an
    // empty list gives "[]".
    static std::string Numbers(const std::vector<std::int32_t>& values) {
        std::string text;
        for (std::int32_t v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
        return "[" + text + "]";
    }
    // The account as a line, to compare whole states.
    std::string State() const {
        // The wording and order have to match kBefore and the expected states in the purchase
        // table, which are compared as plain text.
        return "coins=" + std::to_string(data->coins()) + " gems=" + std::to_string(data->gems()) +
               " stickers=" + std::to_string(data->stickerCount()) + " avatars=" + Numbers(data->avatarInventory) +
               " frames=" + Numbers(data->frameInventory) + " crowns=" + Numbers(data->crownInventory);
    }
    ServiceCallback<> Note() {
        // State() is taken while the callback runs, so the entry is a snapshot of the account at
        // that moment and not of its final state.
        return [this](const ServiceResponse<>& r) {
            journal.push_back(std::string("callback ") + (r.isSucceeded ? "ok " : "failed ") + State());
        };
    }

    // The same object that was handed to the account service. It stays readable here even after a
    // test takes it away from the account.
    std::shared_ptr<AccountDetailsServiceOutput> data;
    Journal journal;
};

// The state Fresh() sets up, written out by hand; a change to one needs the same change in the
// other.
const char* const kBefore = "coins=500 gems=100 stickers=4 avatars=[1,2] frames=[5] crowns=[]";

struct Purchase {
    const char* name;
    const char* path;
    // Takes the shop as an argument, so the table depends on no fixture and can be built in any
    // test.
    std::function<engine::Job(ShopService&, ServiceCallback<>)> start;
    std::string body;         // only the row id travels
    Journal events;           // the change events after a reply that succeeded, in order
    std::string after;        // State() then
};

// The numbers are chosen for their edges. The frame bought is one already owned, so the inventory
// becomes [5,5] without removing the duplicate, and the crown costs all 100 gems and leaves
// exactly 0.
std::vector<Purchase> Purchases() {
    // The order of events is part of the expectation: a coin pack adds its coins before it takes
    // the gems, whereas a sticker pack takes the gems before it adds the stickers.
    return {
        {"avatar for gems", "Shops/BuyAvatar",
         [](ShopService& s, auto cb) { return s.BuyAvatar(101, 7, 30, Currency::Gem, cb); }, R"({"shopItemId":101})",
         {"gems 100>70"}, "coins=500 gems=70 stickers=4 avatars=[1,2,7] frames=[5] crowns=[]"},
        {"frame for coins", "Shops/BuyFrame",
         [](ShopService& s, auto cb) { return s.BuyFrame(201, 5, 120, Currency::Coin, cb); }, R"({"shopItemId":201})",
         {"coins 500>380"}, "coins=380 gems=100 stickers=4 avatars=[1,2] frames=[5,5] crowns=[]"},
        {"crown for gems", "Shops/BuyCrown",
         [](ShopService& s, auto cb) { return s.BuyCrown(301, 2, 100, Currency::Gem, cb); }, R"({"shopItemId":301})",
         {"gems 100>0"}, "coins=500 gems=0 stickers=4 avatars=[1,2] frames=[5] crowns=[2]"},
        {"coin pack", "Shops/BuyCoin", [](ShopService& s, auto cb) { return s.BuyCoin(6, 1000, 40, cb); },
         R"({"shopItemId":6})", {"coins 500>1500", "gems 100>60"},
         "coins=1500 gems=60 stickers=4 avatars=[1,2] frames=[5] crowns=[]"},
        {"sticker pack", "Shops/BuySticker", [](ShopService& s, auto cb) { return s.BuySticker(31, 10, 15, cb); },
         R"({"shopItemId":31})", {"gems 100>85", "stickers 4>14"},
         "coins=500 gems=85 stickers=14 avatars=[1,2] frames=[5] crowns=[]"},
    };
}

TEST_F(ShopPurchaseTest, APurchaseSendsItsRowAndChangesTheAccountAfterTheCallbackWhenItSucceeded) {
    for (const Purchase& p : Purchases()) {
        SCOPED_TRACE(p.name);
        // Without a new account the purchases would add up, and the second row would already start
        // from 70 gems instead of 100.
        Fresh();
        // OnlyRequest() insists on exactly one request, so those of earlier rows have to be
        // forgotten first.
        server.ClearRequests();
        Answer("POST", p.path, 0);
        ASSERT_TRUE(RunToEnd(p.start(*shop, Note())));
        const fakeserver::RecordedRequest request = OnlyRequest();
        EXPECT_EQ(request.path, std::string("/api/v1/") + p.path);
        EXPECT_EQ(request.body, p.body);
        // The first entry carries the unchanged balances and the events come after it. An account
        // changed before the callback would differ in both the snapshot and the order.
        Journal expected{std::string("callback ok ") + kBefore};
        expected.insert(expected.end(), p.events.begin(), p.events.end());
        EXPECT_EQ(journal, expected) << "the callback sees the account before the purchase; the events follow";
        EXPECT_EQ(State(), p.after);
    }
}

TEST_F(ShopPurchaseTest, AFailedPurchaseLeavesTheAccount) {
    struct Failure {
        const char* name;
        int status;
        std::string body;
        bool handled;
    };
    const std::vector<Failure> failures = {
        {"not enough gems", 200, R"({"code":4,"message":"no"})", false},
        {"general error", 200, R"({"code":1,"message":"boom"})", true},
        {"server error", 500, "", false},
        {"not an envelope", 200, "<html>", false},
    };
    // Each purchase meets each failure, five times four runs, so no kind of purchase can skip the
    // test for success unnoticed.
    for (const Purchase& p : Purchases()) {
        for (const Failure& f : failures) {
            SCOPED_TRACE(std::string(p.name) + ", " + f.name);
            Fresh();
            server.AddRoute("POST", std::string("/api/v1/") + p.path, {.status = f.status, .body = f.body});
            ASSERT_TRUE(RunToEnd(p.start(*shop, Note())));
            // The journal is compared as a whole, so a change event that followed the callback
            // would fail this even if the balance were later restored.
            EXPECT_EQ(journal, (Journal{std::string("callback failed ") + kBefore}));
            EXPECT_EQ(State(), kBefore);
        }
    }
}

// A look item priced in anything but coins or gems is a caller's mistake: it is logged, the
// player is neither charged nor given the item, and the job still ends normally.
TEST_F(ShopPurchaseTest, ALookItemInAnotherCurrencyIsLoggedAndChangesNothing) {
    // The server accepts the purchase, so the currency is the only thing that can keep the account
    // from changing.
    Answer("POST", "Shops/BuyAvatar", 0);
    ASSERT_TRUE(RunToEnd(shop->BuyAvatar(101, 7, 30, Currency::GemGift, Note())));
    EXPECT_EQ(journal, (Journal{std::string("callback ok ") + kBefore}));
    EXPECT_EQ(State(), kBefore);
    EXPECT_TRUE(debugger->Contains("Currency Not Exist"));
}

TEST_F(ShopPurchaseTest, GiftsAndOtherPurchasesOnlyPassTheResponseOn) {
    struct Other {
        const char* name;
        const char* path;
        std::function<engine::Job(ShopService&, ServiceCallback<>)> start;
        std::string body;
    };
    // The first two send a single space, the body of a POST without a model. The user id
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: passing through one would send it
    // ending in 992.
    const std::vector<Other> others = {
        {"VIP lobby", "Shops/BuyVipLobby", [](ShopService& s, auto cb) { return s.BuyVip(cb); }, " "},
        {"group capacity", "Shops/BuyGroupMemberCapacity",
         [](ShopService& s, auto cb) { return s.BuyGroupMemberCapacity(cb); }, " "},
        {"gem gift", "Shops/GiveGemAsGift",
         [](ShopService& s, auto cb) { return s.GiveGemAsGift(9007199254740993, 25, cb); },
         R"({"userId":9007199254740993,"amount":25})"},
        {"coin gift", "Shops/GiveCoinAsGift", [](ShopService& s, auto cb) { return s.GiveCoinAsGift(42, 300, cb); },
         R"({"userId":42,"amount":300})"},
        {"limited-time offer", "Shops/BuyLimitedTimeOffer",
         [](ShopService& s, auto cb) { return s.BuyLimitedTimeOffer(61, cb); }, R"({"shopItemId":61})"},
    };
    for (const Other& o : others) {
        SCOPED_TRACE(o.name);
        Fresh();
        server.ClearRequests();
        Answer("POST", o.path, 0);
        ASSERT_TRUE(RunToEnd(o.start(*shop, Note())));
        EXPECT_EQ(OnlyRequest().body, o.body);
        // The callback's line is the only entry: none of these purchases touches the local
        // balances, not even a gift of 25 gems or 300 coins.
        EXPECT_EQ(journal, (Journal{std::string("callback ok ") + kBefore}));
        EXPECT_EQ(State(), kBefore);
    }
}

TEST_F(ShopPurchaseTest, WithoutInternetOrAccountAPurchaseChangesNothing) {
    network->reachable = false;
    for (const Purchase& p : Purchases()) {
        SCOPED_TRACE(p.name);
        // A plain recorder takes the place of Note(), so the journal receives nothing but change
        // events and can be expected empty at the end.
        Answers<> answers;
        ASSERT_TRUE(RunToEnd(p.start(*shop, answers.Callback())));
        EXPECT_TRUE(answers.only().isInternetNotReachable);
    }
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(State(), kBefore);

    network->reachable = true;
    // Only the account service loses its details; the fixture still holds the old object with its
    // subscriptions. A purchase that wrongly changed that object would therefore still appear in
    // the journal.
    account->set_data(nullptr);
    for (const Purchase& p : Purchases()) {
        SCOPED_TRACE(p.name);
        // Each reply is a success, so the step that changes the account is due and has to cope
        // with there being no details to change.
        Answer("POST", p.path, 0);
        Answers<> answers;
        ASSERT_TRUE(RunToEnd(p.start(*shop, answers.Callback())));
        EXPECT_TRUE(answers.only().isSucceeded);
    }
    EXPECT_TRUE(journal.empty());
}

// Optional fields are present in one row and missing in another, such as originalCoins in the two
// coin packs, so a value carried over from a neighbouring row would be noticed.
const char* const kPacks = R"({
  "coins":[{"coins":1200,"id":1,"originalCoins":1000,"pictureId":3,"price":49000,"sku":"coin_1"},
           {"coins":5000,"id":2,"pictureId":4,"price":99000,"sku":"coin_2"}],
  "gems":[{"gems":50,"id":11,"pictureId":5,"price":29000,"sku":"gem_1","isOneTimeOffer":true}],
  "gemGifts":[{"gems":20,"id":21,"pictureId":6,"price":19000,"originalGems":15,"sku":"gift_gem"}],
  "coinGifts":[{"coins":700,"id":22,"pictureId":7,"price":9000,"sku":"gift_coin"}],
  "specialOffer":{"id":40,"avatarIds":[30,31],"gems":10,"coins":900,"price":59000,
                  "pictureUrl":"https://cdn.example/offer.png","stickerCount":5,"sku":"offer",
                  "endDate":"2026-03-10T00:00:00Z"},
  "starterPacks":[{"avatarIds":[8],"badge":"ویژه","coins":300,"endDate":"2026-04-01T00:00:00Z","id":50,
                   "isPurchased":true,"originalPrice":30000,"pictureId":9,"price":15000,"sku":"starter",
                   "title":"شروع"}]})";

TEST_F(ShopServiceTest, GetAllMapsThePacksGiftsAndOffersInTheirOrder) {
    Answer("GET", "Shops/GetAll", 0, std::string(kPacks));
    const ServiceResponse<ShopServiceOutput> r = GetAll();
    ASSERT_TRUE(r.output.has_value());
    const ShopServiceOutput& c = *r.output;
    ASSERT_EQ(c.coins.size(), 2u);
    EXPECT_EQ(c.coins[0].coins, 1200);
    EXPECT_EQ(c.coins[0].originalCoins, 1000);
    EXPECT_EQ(c.coins[0].sku, "coin_1");
    EXPECT_EQ(c.coins[1].id, 2);
    // The second pack has no original amount. It has to stay absent, because a 0 would read as a
    // real number.
    EXPECT_FALSE(c.coins[1].originalCoins.has_value());
    ASSERT_EQ(c.gems.size(), 1u);
    EXPECT_TRUE(c.gems[0].isOneTimeOffer);
    EXPECT_EQ(c.gems[0].price, 29000);
    ASSERT_EQ(c.gemGifts.size(), 1u);
    EXPECT_EQ(c.gemGifts[0].originalGems, 15);
    ASSERT_EQ(c.coinGifts.size(), 1u);
    EXPECT_EQ(c.coinGifts[0].coins, 700);
    ASSERT_TRUE(c.specialOffer.has_value());
    EXPECT_EQ(c.specialOffer->avatarIds, (std::vector<std::int32_t>{30, 31}));
    EXPECT_EQ(c.specialOffer->pictureUrl, "https://cdn.example/offer.png");
    EXPECT_EQ(c.specialOffer->endDate, DateTime::ParseIso("2026-03-10T00:00:00Z").value());
    ASSERT_EQ(c.starterPacks.size(), 1u);
    EXPECT_EQ(c.starterPacks[0].badge, "ویژه");
    EXPECT_EQ(c.starterPacks[0].title, "شروع");
    EXPECT_TRUE(c.starterPacks[0].isPurchased);
    EXPECT_EQ(c.starterPacks[0].coins, 300);
    // The pack brings 300 coins but names no gems, and that too must stay absent instead of
    // turning into 0.
    EXPECT_FALSE(c.starterPacks[0].gems.has_value());
    EXPECT_TRUE(c.dailyRewards.empty() && c.stickers.empty() && c.shopAvatars.empty())
        << "the lists the reply lacks are empty";
}

TEST_F(ShopServiceTest, GetAvatarsKeepsTheLookItemsOfASucceededReply) {
    // The avatar has both prices and is expected at 5 gems, the crown has only coins, and the
    // frames are missing: the pricing rules of the full catalogue apply to this smaller reply as
    // well.
    Answer("GET", "Shops/GetAvatars", 0,
           R"({"shopAvatars":[{"avatar":12,"id":101,"requiredCoins":100,"requiredGems":5}],
               "shopCrowns":[{"crown":4,"id":301,"requiredCoins":250}]})");
    Answers<GetAvatarsServiceOutput> answers;
    std::shared_ptr<GetAvatarsServiceOutput> heldInCallback;
    // Taken during the callback, as with the catalogue, to prove that the look items are already
    // stored by then.
    answers.during = [&](const auto&) { heldInCallback = shop->avatarData(); };
    ASSERT_TRUE(RunToEnd(shop->GetAvatars(answers.Callback())));
    ASSERT_NE(heldInCallback, nullptr) << "stored before the callback";
    const GetAvatarsServiceOutput& held = *shop->avatarData();
    EXPECT_EQ(held.shopAvatars, (std::vector<AvatarShopServiceOutput>{
                                    {.modelId = 12, .cost = 5, .currency = Currency::Gem, .id = 101}}));
    EXPECT_TRUE(held.shopFrames.empty());
    EXPECT_EQ(held.shopCrowns, (std::vector<AvatarShopServiceOutput>{
                                   {.modelId = 4, .cost = 250, .currency = Currency::Coin, .id = 301}}));
    const std::shared_ptr<GetAvatarsServiceOutput> first = shop->avatarData();

    // One reply succeeds without a model and one fails with status 500. Neither may replace the
    // items held, and here the caller gets no output, where GetAll would give an empty catalogue.
    for (const auto& [status, body] : std::vector<std::pair<int, std::string>>{{200, R"({"code":0})"}, {500, ""}}) {
        SCOPED_TRACE(status);
        server.AddRoute("GET", "/api/v1/Shops/GetAvatars", {.status = status, .body = body});
        Answers<GetAvatarsServiceOutput> again;
        ASSERT_TRUE(RunToEnd(shop->GetAvatars(again.Callback())));
        EXPECT_FALSE(again.only().output.has_value()) << "no lists, no output";
        EXPECT_EQ(shop->avatarData(), first);
    }
}

}  // namespace

namespace {

// Rows the server prices below zero are no price a player pays: they are left out of the
// catalogue (and named in the log), whatever their other price.
TEST_F(ShopServiceTest, RowsPricedBelowZeroAreNotOffered) {
    // One price below zero is enough to drop a row: avatar 102 costs a valid 100 coins but also -1
    // gems, and the offer has 3 gems beside -1000 coins. Zero is still allowed, so sticker 32
    // stays, and so does the largest 32-bit price.
    Answer("GET", "Shops/GetAll", 0, R"({
      "stickers":[{"count":10,"id":31,"pictureId":2,"requiredGems":-5},{"count":5,"id":32,"pictureId":2,"requiredGems":0}],
      "limitedTimeOffers":[{"avatarIds":[],"id":61,"isPurchased":false,"requiredCoins":-1000,"requiredGems":3,
                            "endDate":"2026-03-05T00:00:00Z","startDate":"2026-03-01T00:00:00Z","title":"x"}],
      "avatars":[{"avatar":12,"id":101,"requiredCoins":-1000},{"avatar":13,"id":102,"requiredCoins":100,"requiredGems":-1},
                 {"avatar":14,"id":103,"requiredCoins":2147483647}],
      "frames":[{"frame":3,"id":201,"requiredGems":-2147483648}]})");
    const ServiceResponse<ShopServiceOutput> r = GetAll();
    ASSERT_TRUE(r.isSucceeded);
    const ShopServiceOutput& c = *shop->shopData();
    EXPECT_EQ(c.shopAvatars, (std::vector<AvatarShopServiceOutput>{
                                 {.modelId = 14, .cost = 2147483647, .currency = Currency::Coin, .id = 103}}));
    EXPECT_TRUE(c.shopFrames.empty());
    ASSERT_EQ(c.stickers.size(), 1U);
    EXPECT_EQ(c.stickers[0].id, 32);
    EXPECT_TRUE(c.limitedTimeOffers.empty());
    // The log names the kind, the id and the price at fault, here at -1000 and below at the
    // smallest 32-bit value, which has to be printed in full.
    EXPECT_TRUE(debugger->Contains("Not offered, a price below zero: avatar 101 priced -1000"));
    EXPECT_TRUE(debugger->Contains("Not offered, a price below zero: frame 201 priced -2147483648"));
}

// A purchase at the ends of the range moves the balance to the end and no further, and says so.
TEST_F(ShopPurchaseTest, APurchaseAtTheEndsOfTheRangeNeverWraps) {
    // 2147483000 plus 1000 would be 353 above the largest 32-bit value, and 10 gems minus a price
    // of 2147483647 would be far below zero. One purchase thus passes both ends, and the balances
    // stop at 2147483647 and 0.
    data->set_coins(2'147'483'000);
    data->set_gems(10);
    Answer("POST", "Shops/BuyCoin", 0);
    ASSERT_TRUE(RunToEnd(shop->BuyCoin(6, 1000, 2147483647, Note())));
    EXPECT_EQ(data->coins(), 2147483647);
    EXPECT_EQ(data->gems(), 0);
    EXPECT_TRUE(debugger->Contains("A purchase took the coins balance past an end of its range"));
    EXPECT_TRUE(debugger->Contains("A purchase took the gems balance past an end of its range"));
    data->set_coins(500);
    Answer("POST", "Shops/BuyFrame", 0);
    // The smallest 32-bit value is written as a subtraction because 2147483648 does not fit an int
    // before the minus sign is applied. Subtracting such a price from 500 would add to the balance
    // and overflow.
    ASSERT_TRUE(RunToEnd(shop->BuyFrame(201, 5, -2147483647 - 1, Currency::Coin, Note())));
    EXPECT_EQ(data->coins(), 500) << "a price below zero pays nothing out";
}

}  // namespace
