// The ranked-games service against the fake game server: the requests, the running search
// kept from a search started with a success (its mode as asked), kept through a stop and
// through failures, and the ranked setups with their optional ids.

#include "services_support.hpp"

#include "Scripts/Services/RankedGames/RankedGamesService.hpp"
#include "Scripts/WebApi/RankedGames/RankedGamesApi.hpp"

#include <string>
#include <vector>

namespace {

using namespace ServicesTest;
using Mafia::Domain::Enums::RolePlayingGameRole;
using Mafia::Domain::Enums::SetupType;
using svc::RankedGames::RankedGamesService;
namespace out = svc::RankedGames::Models;

// Gives each test its own ranked-games service, so searchingData() starts out null and a search
// held in one test cannot leak into another.
class RankedGamesServiceTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        auto api = std::make_shared<Mafia::WebApi::RankedGames::RankedGamesApi>(bundle());
        ranked = std::make_shared<RankedGamesService>(api, handler, reachability);
    }

    std::shared_ptr<RankedGamesService> ranked;
};

// One table for two tests: online each row must send its verb, path and body, and offline the same
// rows must send nothing. The lambdas hold the service by reference, so it has to outlive the
// returned table; the fixture keeps it.
std::vector<ServiceOperation> Operations(RankedGamesService& s) {
    // A search without a custom setup leaves out customSetupId instead of sending null. Operations
    // without parameters expect a single space as the POST body, and the GET expects an empty one.
    return {
        {"search with a setup", "POST", "RankedGames/StartSearchingBySetupType", R"({"setupType":2,"customSetupId":12})",
         [&s](auto& seen) { return s.StartSearch(SetupType::RolePlaying, 12, Recorder(seen)); }},
        {"search without a setup", "POST", "RankedGames/StartSearchingBySetupType", R"({"setupType":0})",
         [&s](auto& seen) { return s.StartSearch(SetupType::Commando, std::nullopt, Recorder(seen)); }},
        {"setups", "GET", "RankedGames/GetSetups", "", [&s](auto& seen) { return s.GetSetups(Recorder(seen)); }},
        {"stop", "POST", "RankedGames/StopSearchingBySetupType", " ",
         [&s](auto& seen) { return s.StopSearch(Recorder(seen)); }},
        {"moderate", "POST", "RankedGames/JoinAsModerator", R"({"gameId":"g-1"})",
         [&s](auto& seen) { return s.JoinAsModerator("g-1", Recorder(seen)); }},
    };
}

TEST_F(RankedGamesServiceTest, EveryOperationSendsItsRequest) { ExpectRequests(Operations(*ranked)); }

TEST_F(RankedGamesServiceTest, WithoutInternetNothingIsSentOrKept) {
    ExpectOfflineAnswers(Operations(*ranked));
    // Both search rows were started above, yet no search may be held, since neither got a
    // successful reply.
    EXPECT_EQ(ranked->searchingData(), nullptr);
}

// A sequence of replies -> the search held afterwards and what the callback saw.
TEST_F(RankedGamesServiceTest, TheRunningSearchIsKeptFromAStartThatSucceededBeforeItsCallback) {
    // One request and the search expected to be held after it. The steps share one service and run
    // in order, so the expected search often comes from an earlier step, and moving a row changes
    // what the later ones must expect.
    struct Step {
        const char* name;
        SetupType mode;
        bool stop;  // StopSearch instead of StartSearch
        int status;
        std::string body;
        bool outputExpected;
        SetupType heldMode;  // searchingData afterwards
        std::vector<std::string> heldGuides;
    };
    // The first start stores RolePlaying with two guides. That search survives a successful stop,
    // a success without a model, a refusal and a server error. The refusal still hands its model
    // to the caller as output but does not store it. Only the last step replaces the search, and
    // its empty model gives an empty guide list, not the old guides.
    const std::vector<Step> steps = {
        {"started", SetupType::RolePlaying, false, 200, R"({"code":0,"model":{"guides":["صبر","کمی دیگر"]}})", true,
         SetupType::RolePlaying, {"صبر", "کمی دیگر"}},
        {"stopped", SetupType::RolePlaying, true, 200, R"({"code":0})", false, SetupType::RolePlaying,
         {"صبر", "کمی دیگر"}},
        {"started without a model", SetupType::Interrogator, false, 200, R"({"code":0})", false,
         SetupType::RolePlaying, {"صبر", "کمی دیگر"}},
        {"refused with a model", SetupType::Commando, false, 200, R"({"code":40,"model":{"guides":["x"]}})", true,
         SetupType::RolePlaying, {"صبر", "کمی دیگر"}},
        {"server error", SetupType::Commando, false, 500, "", false, SetupType::RolePlaying, {"صبر", "کمی دیگر"}},
        {"started again without guides", SetupType::Commando, false, 200, R"({"code":0,"model":{}})", true,
         SetupType::Commando, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const char* path = step.stop ? "/api/v1/RankedGames/StopSearchingBySetupType"
                                     : "/api/v1/RankedGames/StartSearchingBySetupType";
        server.AddRoute("POST", path, {.status = step.status, .body = step.body});
        // Keeps the pointer seen during the callback. Comparing it with the one held at the end
        // shows that the search was not replaced after the callback.
        std::shared_ptr<out::StartSearchServiceOutput> heldInCallback;
        std::vector<Seen> seen;
        auto note = [&](const auto& r) {
            heldInCallback = ranked->searchingData();
            Recorder(seen)(r);
        };
        // The replies name no mode, so the setupType checked below can only come from the request
        // that started the search.
        ASSERT_TRUE(RunToEnd(step.stop ? ranked->StopSearch(note) : ranked->StartSearch(step.mode, 3, note)));
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].hasOutput, step.outputExpected);
        // The first step already stores a search and no later step may drop it, so null is wrong
        // after every step; the checks below also dereference it.
        ASSERT_NE(ranked->searchingData(), nullptr);
        EXPECT_EQ(heldInCallback, ranked->searchingData()) << "changed, if at all, before the callback";
        EXPECT_EQ(ranked->searchingData()->setupType, step.heldMode);
        EXPECT_EQ(ranked->searchingData()->guides, step.heldGuides);
    }
}

// Covers one setup with every field and one with only the two that the second JSON object names.
TEST_F(RankedGamesServiceTest, SetupsKeepTheirOrderAndTheirOptionalIds) {
    // The two raw strings are joined by the compiler into one JSON array.
    Answer("GET", "RankedGames/GetSetups", 0,
           R"([{"setupType":2,"requiredLevel":10,"id":12,"customSetupTitle":"کلاسیک","customSetupRoles":[0,100,100],)"
           R"("onlineCount":31},{"setupType":0,"requiredLevel":1}])");
    Answers<std::vector<out::RankedGameSetupServiceOutput>> answers;
    ASSERT_TRUE(RunToEnd(ranked->GetSetups(answers.Callback())));
    ASSERT_TRUE(answers.only().output.has_value());
    // The second setup leaves out its id, title, roles and online count, which become no id, an
    // empty string, an empty list and 0. In the first, the repeated role 100 must stay twice,
    // since the list says how many players get each role.
    EXPECT_EQ(*answers.only().output,
              (std::vector<out::RankedGameSetupServiceOutput>{
                  {SetupType::RolePlaying, 10, 12, "کلاسیک",
                   {RolePlayingGameRole(0), RolePlayingGameRole(100), RolePlayingGameRole(100)}, 31},
                  {SetupType::Commando, 1, std::nullopt, "", {}, 0}}));

    // No model and an empty list are different answers: the first gives no output, the second an
    // output with no setups in it.
    for (const auto& [body, hasOutput] : std::vector<std::pair<std::string, bool>>{{R"({"code":0})", false},
                                                                                  {R"({"code":0,"model":[]})", true}}) {
        SCOPED_TRACE(body);
        server.AddRoute("GET", "/api/v1/RankedGames/GetSetups", {.status = 200, .body = body});
        Answers<std::vector<out::RankedGameSetupServiceOutput>> again;
        ASSERT_TRUE(RunToEnd(ranked->GetSetups(again.Callback())));
        EXPECT_EQ(again.only().output.has_value(), hasOutput);
        if (again.only().output) {
            EXPECT_TRUE(again.only().output->empty());
        }
    }
}

}  // namespace
