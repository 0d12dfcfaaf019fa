// The store platform, group badges, outside links, analytics and the client error report.

#include "bridges_support.hpp"

using namespace bridgestest;
using Badge::BadgeModel;
using Platform::ExternalLinkService;
using PlatformType = Platform::Platform;

// The name is matched exactly and by case: "myket" gives no platform, and neither does
// "CafeBazaar", which is the enumerator's name and not the store's. An unknown or empty name is
// not an error.
TEST_F(Bridges, PlatformComesFromTheStoreName) {
    struct Case {
        const char* name;
        PlatformType platform;
    };
    const std::vector<Case> cases = {
        {"Myket", PlatformType::Myket},      {"Bazaar", PlatformType::CafeBazaar},
        {"Other", PlatformType::NoPlatform}, {"", PlatformType::NoPlatform},
        {"myket", PlatformType::NoPlatform}, {"CafeBazaar", PlatformType::NoPlatform},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Loads a new scene for each name, because the platform service is a single instance per
        // container and takes its store name from the settings bound there.
        Compose(c.name);
        // The service is made by this first Resolve and logs the name then, so the name is the
        // last plain line when back() reads it.
        auto platform = Resolve<Platform::IPlatformService>();
        EXPECT_EQ(platform->GetPlatformType(), c.platform);
        EXPECT_EQ(platform->GetPlatformNumber(), static_cast<std::int32_t>(c.platform));
        EXPECT_EQ(Plain().back(), c.name) << "the store name is logged when the service is made";
    }
}

// Absent or empty text gives the default badge {1, 1}, while text that can't be read gives {0, 0}
// and an error. Keys match whatever the case of their first letter, unknown keys are ignored, and
// a missing number becomes 0, as in {7, 0}. One value of the wrong kind, such as 1.5 or "3",
// rejects the whole text, including its valid number.
TEST_F(Bridges, BadgeTextDecodesByTheBadgeRules) {
    struct Case {
        std::optional<std::string> text;
        BadgeModel model;
        bool logged;
    };
    const std::vector<Case> cases = {
        {std::nullopt, {1, 1}, false},
        {"", {1, 1}, false},
        {R"({"iconId":3,"backgroundId":12})", {3, 12}, false},
        {R"({"BackgroundId":5,"IconId":4,"extra":true})", {4, 5}, false},
        {R"({"iconId":7})", {7, 0}, false},
        {"not json", {0, 0}, true},
        {R"({"iconId":3,"backgroundId":)", {0, 0}, true},
        {"null", {0, 0}, true},
        {"[1,2]", {0, 0}, true},
        {R"({"iconId":"3","backgroundId":1})", {0, 0}, true},
        {R"({"iconId":1.5,"backgroundId":1})", {0, 0}, true},
    };
    Compose();
    auto badges = Resolve<Badge::IBadgeService>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or("<none>"));
        // The checks below compare the complete error list, so the previous case's line must be
        // gone.
        t.engine->log().Clear();
        EXPECT_EQ(badges->GetBadgeModel(c.text), c.model);
        // Every case marked as logged carries a text, so dereferencing it here is valid.
        if (c.logged)
            EXPECT_EQ(Errors(), std::vector<std::string>{*c.text}) << "one error log with the text";
        else
            EXPECT_TRUE(Errors().empty());
    }

    const BadgeModel badge{7, 12};
    // The exact string fixes the written form: camel-case keys, the icon first and no spaces.
    EXPECT_EQ(badges->SetBadgeModel(badge), R"({"iconId":7,"backgroundId":12})");
    EXPECT_EQ(badges->GetBadgeModel(badges->SetBadgeModel(badge)), badge);
}

// Web links need a host and open for any store; a store's own scheme opens only in that store's
// build. The scheme's case and the blanks around the link don't matter, but a space in the host or
// a control character refuses it.
TEST_F(Bridges, OnlyWebLinksAndTheStoresOwnLinksAreOpened) {
    struct Case {
        const char* url;
        PlatformType store;
        bool opened;
    };
    const std::vector<Case> cases = {
        {"https://example.com/app.apk", PlatformType::NoPlatform, true},
        {"http://example.com", PlatformType::NoPlatform, true},
        {"HTTPS://Example.com/x?y=1#z", PlatformType::NoPlatform, true},
        {"  https://example.com/update\n", PlatformType::NoPlatform, true},
        {"bazaar://details?id=app.mafia", PlatformType::CafeBazaar, true},
        {"myket://details?id=app.mafia", PlatformType::Myket, true},
        {"myket://details?id=app.mafia", PlatformType::CafeBazaar, false},
        {"bazaar://details?id=app.mafia", PlatformType::NoPlatform, false},
        {"javascript:alert(1)", PlatformType::CafeBazaar, false},
        {"file:///data/data/app.mafia/files/token", PlatformType::Myket, false},
        {"intent://details#Intent;scheme=https;end", PlatformType::Myket, false},
        {"content://contacts/people", PlatformType::NoPlatform, false},
        {"tel:+981234", PlatformType::NoPlatform, false},
        {"https:/example.com", PlatformType::NoPlatform, false},
        {"https:///path", PlatformType::NoPlatform, false},
        {"https://", PlatformType::NoPlatform, false},
        {"https://exa mple.com", PlatformType::NoPlatform, false},
        {"https://example.com/\x01", PlatformType::NoPlatform, false},
        {"example.com", PlatformType::NoPlatform, false},
        {"//example.com", PlatformType::NoPlatform, false},
        {"", PlatformType::NoPlatform, false},
        {"bazaar:", PlatformType::CafeBazaar, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Accept is static and needs no composed services. Here only the presence of a result
        // counts; the trimmed text is checked through the service below.
        EXPECT_EQ(ExternalLinkService::Accept(c.url, c.store).has_value(), c.opened);
    }

    // Through the service: the build's store decides; a refusal is logged, nothing is opened.
    Compose("Myket");
    auto links = Resolve<Platform::IExternalLinkService>();
    // The blanks around this link are missing from the list of opened links below, so it is the
    // accepted form that reaches the opener and not the caller's text.
    EXPECT_TRUE(links->OpenUrl(" myket://details?id=app.mafia "));
    EXPECT_FALSE(links->OpenUrl("bazaar://details?id=app.mafia"));
    EXPECT_FALSE(links->OpenUrl("javascript:alert(1)"));
    EXPECT_EQ(ep::UrlOpener::Instance().opened(), std::vector<std::string>{"myket://details?id=app.mafia"});
    // One warning for each of the two refusals above.
    EXPECT_EQ(t.engine->log().Count(engine::LogLevel::Warning), 2u);
}

TEST_F(Bridges, AnalyticsActivatesWithTheKeyAndThenSuppliesTheInstallationId) {
    Compose();
    // Resolved before activation and used again after it, which shows that the identifier is
    // looked up at each call and not fixed when the service is made.
    auto analytics = Resolve<Analytics::AnalyticsService>();
    auto& platform = ep::AnalyticsPlatform::Instance();
    EXPECT_EQ(analytics->GetInstallationId(), std::nullopt) << "none before the service is activated";

    // The key has to be set before Activate, which passes it on to the platform.
    Analytics::AnalyticsActivator::set_apiKey("123e4567-e89b-12d3-a456-426614174000");
    Analytics::AnalyticsActivator::Activate();
    ASSERT_EQ(platform.activations().size(), 1u);
    EXPECT_EQ(platform.activations()[0].apiKey, "123e4567-e89b-12d3-a456-426614174000");
    // Compared as an optional, so the flag must have been sent explicitly as false and not just
    // left unset.
    EXPECT_EQ(platform.activations()[0].firstActivationAsUpdate, std::optional<bool>(false));

    auto id = analytics->GetInstallationId();
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(id->size(), 32u);
    Analytics::AnalyticsActivator::Activate();
    EXPECT_EQ(analytics->GetInstallationId(), id) << "the same installation keeps its identifier";
}

TEST_F(Bridges, ClientErrorReportEndsAtItsFirstStepAndNeverCallsBack) {
    Compose();
    auto client = Resolve<Client::IClientService>();
    bool called = false;
    // LogError only returns the job; it is started below. The callback writes to a local by
    // reference, so the job has to be done before this test returns.
    engine::Job job = client->LogError("message", "stack", "Exception",
                                       [&](const Infrastructure::ServiceResponse<>&) { called = true; });
    t.engine->jobs().Start(job);
    // No step has run yet, so the job must finish within Start itself.
    EXPECT_EQ(job.status(), engine::JobStatus::Finished);
    // Gives a delayed callback three more steps in which to show up.
    t.Step(3);
    EXPECT_FALSE(called);
}
