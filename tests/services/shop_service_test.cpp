// The shop catalogue against the fake game server: the mapping of every list in the reply's
// order, the sale-item prices, missing lists, and shopData replaced only by a reply that
// succeeded with a catalogue.

#include "services_support.hpp"

#include "Scripts/Services/Account/AccountService.hpp"
#include "Scripts/Services/Shops/ShopService.hpp"
#include "Scripts/WebApi/Account/AccountApi.hpp"
#include "Scripts/WebApi/Shops/ShopApi.hpp"

#include <string>
#include <vector>

namespace {

using namespace ServicesTest;
using svc::Shops::ShopService;
using svc::Shops::Models::AvatarShopServiceOutput;
using svc::Shops::Models::Currency;
using svc::Shops::Models::ShopServiceOutput;

class ShopServiceTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        std::shared_ptr<engine::net::HttpClient> http(std::shared_ptr<void>(), &engine().http());
        auto shopApi = std::make_shared<Mafia::WebApi::Shops::ShopApi>(requests, urls, responses, serializer, http);
        auto accountApi = std::make_shared<Mafia::WebApi::Account::AccountApi>(requests, urls, responses, serializer, http);
        account = std::make_shared<svc::Account::AccountService>(accountApi, handler, reachability, tokens);
        shop = std::make_shared<ShopService>(shopApi, handler, reachability, account);
    }

    ServiceResponse<ShopServiceOutput> GetAll() {
        Answers<ShopServiceOutput> answers;
        EXPECT_TRUE(RunToEnd(shop->GetAll(answers.Callback())));
        return answers.only();
    }

    std::shared_ptr<svc::Account::AccountService> account;
    std::shared_ptr<ShopService> shop;
};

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
    answers.during = [&](const auto&) { heldInCallback = shop->shopData(); };
    ASSERT_TRUE(RunToEnd(shop->GetAll(answers.Callback())));
    EXPECT_EQ(OnlyRequest().method, "GET");
    EXPECT_EQ(OnlyRequest().path, "/api/v1/Shops/GetAll");

    const auto& r = answers.only();
    ASSERT_TRUE(r.isSucceeded);
    ASSERT_TRUE(r.output.has_value());
    ASSERT_NE(heldInCallback, nullptr) << "stored before the callback";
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
    EXPECT_FALSE(c.limitedTimeOffers[0].requiredCoins.has_value());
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
    const std::shared_ptr<ShopServiceOutput> first = shop->shopData();
    ASSERT_NE(first, nullptr);

    struct Case {
        const char* name;
        int status;
        std::string body;
        bool outputEmpty;  // the caller's catalogue has no entries
        bool succeeded;
    };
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
        EXPECT_EQ(shop->shopData()->dailyRewards.size(), 2u);
    }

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
    EXPECT_FALSE(answers.only().output.has_value());
    test.Step(3);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(shop->shopData(), nullptr);
}

}  // namespace
