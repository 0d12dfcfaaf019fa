// The start-up chain through the start page and its controller, with the real services
// against the fake game server: the replies the chain cannot go on with. The roads a person
// walks through the whole client are in tests/client/startup_roads_test.cpp.

#include "startpage_support.hpp"

namespace {

using namespace StartPageTest;
constexpr std::int32_t kOneDay = 86400;

TEST_F(StartChain, AGeneralErrorStopsTheChainBehindTheServersMessage) {
    Serve({});
    Route("GET", "Startup/GetStartupData", {.body = R"({"code":1,"message":"سرور در حال تعمیر است","model":null})"});
    Launch();
    auto* box = WaitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Text(*box), "سرور در حال تعمیر است");
    EXPECT_EQ(Caption(*box), "خطا ");
    Click("Canvas/MessageBox/button1");
    Settle();
    EXPECT_EQ(navigation().popupCount(), 0u);
    EXPECT_EQ(topPage(), PageType::StartPage);
    EXPECT_EQ(RequestsTo("Startup/GetStartupData"), 1u);
}

// Replies the chain cannot go on with are failed steps: the retry prompt, then the same step
// again, never a crash.
TEST_F(StartChain, UnusableRepliesAreRetriedSteps) {
    struct Case {
        const char* name;
        const char* path;
        std::string unusable;
        std::string usable;
        int compositions = 1;  // the shop's retry restarts the client
    };
    StartupData badVersion;
    badVersion.minVersion = "2.x";
    const Case cases[] = {
        {"start-up data without its document", "Startup/GetStartupData", Envelope("null"), Envelope(StartupData{}.Json())},
        {"a minimum version that does not parse", "Startup/GetStartupData", Envelope(badVersion.Json()),
         Envelope(StartupData{}.Json())},
        {"game data without its document", "Startup/GetGameData", Envelope("null"), GameData(true)},
        {"a server that cannot answer", "Startup/GetGameData", "", GameData(true)},
        {"a shop without its catalogue", "Shops/GetAll", Envelope("null"), kShop, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearRequests();
        Serve({});
        const fakeserver::Reply first =
            c.unusable.empty() ? fakeserver::Reply{.status = 503} : fakeserver::Reply{.body = c.unusable};
        server.AddSequence("GET", std::string("/api/v1/") + c.path, {first, {.body = c.usable}});
        SeedPair("access", "refresh", 3 * kOneDay);
        Launch();
        auto* box = WaitForBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Caption(*box), "خطا ");
        EXPECT_NE(Text(*box).find("تلاش مجدد؟"), std::string::npos);
        EXPECT_EQ(topPage(), PageType::StartPage);
        Click("Canvas/MessageBox/button1");
        ASSERT_TRUE(WaitForPage(PageType::HomePage));
        EXPECT_EQ(RequestsTo(c.path), 2u);
        EXPECT_EQ(hooks.compositions, c.compositions) << "only the shop's retry restarts";
        hooks.compositions = 0;
    }
}

}  // namespace
