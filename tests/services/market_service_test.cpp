// The store-review opener: the deep link of the build's store for its package, and nothing
// opened for a build without a store or with an identifier that is not a plain dotted name.

#include "services_support.hpp"

#include "Scripts/Services/Platform/ExternalLinkService.hpp"
#include "Scripts/Services/Support/MarketService.hpp"
#include "engine/platform/bridges/UrlOpener.hpp"

#include <string>
#include <vector>

namespace {

using namespace ServicesTest;
using Mafia::Presentation::Settings::MarketSettings;
using svc::Platform::Platform;

// A platform service that reports whichever store it was built with, so each case can choose the
// store of the build.
class Store final : public svc::Platform::IPlatformService {
public:
    explicit Store(Platform store) : store(store) {}
    Platform store;
    Platform GetPlatformType() override { return store; }
    std::int32_t GetPlatformNumber() override { return static_cast<std::int32_t>(store); }
};

TEST(MarketService, TheReviewPageOpensInTheBuildsStore) {
    struct Case {
        const char* name;
        Platform store;
        std::string package;
        std::vector<std::string> opened;
    };
    // The two stores differ in both scheme and path. The package with "&id=other" would add a
    // second id to the link if it were pasted in unchecked, so it must open nothing; digits and
    // underscores are accepted.
    const std::vector<Case> cases = {
        {"first store", Platform::CafeBazaar, "com.example.mafia", {"bazaar://details?id=com.example.mafia"}},
        {"second store", Platform::Myket, "com.example.mafia_2", {"myket://comment?id=com.example.mafia_2"}},
        {"no store", Platform::NoPlatform, "com.example.mafia", {}},
        {"no package", Platform::Myket, "", {}},
        {"a query in the package", Platform::Myket, "com.example&id=other", {}},
        {"a trailing dot", Platform::CafeBazaar, "com.example.", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::EngineLog log;
        // A shared_ptr with an empty owner only points at the local log and never deletes it. The
        // log is declared before the services that use it and so outlives them.
        std::shared_ptr<engine::EngineLog> sharedLog(std::shared_ptr<void>(), &log);
        auto store = std::make_shared<Store>(c.store);
        auto links = std::make_shared<svc::Platform::ExternalLinkService>(store, sharedLog);
        auto settings = std::make_shared<MarketSettings>(MarketSettings{.packageIdentifier = c.package});
        svc::Support::MarketService market(store, links, settings, sharedLog);
        // The opener is a single instance for the whole process and keeps its list of opened
        // links, so each case has to start by emptying it.
        engine::platform::UrlOpener::Instance().Reset();
        market.ShowReviewDialogBox();
        EXPECT_EQ(engine::platform::UrlOpener::Instance().opened(), c.opened);
        // Exactly one of the two happens: a link is opened without a warning, or nothing is opened
        // and at least one warning is logged.
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning).empty(), !c.opened.empty()) << "nothing opened is said";
    }
    // Leaves no opened link behind for other tests in the same process.
    engine::platform::UrlOpener::Instance().Reset();
}

}  // namespace
