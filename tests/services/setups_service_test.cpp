// The setups service against the fake game server: the requests (a role repeated stays
// repeated), the setups in the reply's order, and an empty list told from no list.

#include "services_support.hpp"

#include "Scripts/Services/Setups/SetupsService.hpp"
#include "Scripts/WebApi/Setups/SetupsApi.hpp"

#include <string>
#include <vector>

namespace {

using namespace ServicesTest;
using Mafia::Domain::Enums::RolePlayingGameRole;
using svc::Setups::SetupsService;
using svc::Setups::Models::SetupServiceOutput;
using Roles = std::vector<RolePlayingGameRole>;

// Runs the setups service through the real transport and compares what was sent and what came
// back. One table of operations feeds two shared checks, one online and one offline, so a new
// operation is covered by adding a row. The last test reads the list through several replies and
// compares whole optional lists, which keeps "empty" and "absent" apart.
class SetupsServiceTest : public ServiceFixture {
protected:
    void SetUp() override {
        // Has to come first: it creates the handler and the reachability checker, which would
        // otherwise be passed on as null pointers.
        ServiceFixture::SetUp();
        auto api = std::make_shared<Mafia::WebApi::Setups::SetupsApi>(bundle());
        setups = std::make_shared<SetupsService>(api, handler, reachability);
    }

    std::shared_ptr<SetupsService> setups;
};

std::vector<ServiceOperation> Operations(SetupsService& s) {
    // The three equal roles would shrink to one if they were treated as a set, and the 0 would
    // vanish if zero were taken for "not set".
    const Roles roles{RolePlayingGameRole(100), RolePlayingGameRole(100), RolePlayingGameRole(100),
                      RolePlayingGameRole(0)};
    // The roles are captured by copy because the local list is gone once the table is returned,
    // while the service is held by reference and has to outlive it. Bodies are compared as text,
    // so field order and unescaped Persian letters count.
    return {
        {"list", "GET", "Setups/GetSetups", "", [&s](auto& seen) { return s.GetSetups(Recorder(seen)); }},
        {"add", "POST", "Setups/Add", R"({"title":"شب","roles":[100,100,100,0]})",
         [&s, roles](auto& seen) { return s.Add("شب", roles, Recorder(seen)); }},
        {"edit", "POST", "Setups/Edit", R"({"id":7,"title":"روز","roles":[100,100,100,0]})",
         [&s, roles](auto& seen) { return s.Edit(7, "روز", roles, Recorder(seen)); }},
    };
}

TEST_F(SetupsServiceTest, EveryOperationSendsItsRequest) { ExpectRequests(Operations(*setups)); }

TEST_F(SetupsServiceTest, WithoutInternetNothingIsSent) { ExpectOfflineAnswers(Operations(*setups)); }

TEST_F(SetupsServiceTest, TheListKeepsTheReplyOrderAndTellsAnEmptyListFromNone) {
    struct Case {
        const char* name;
        std::string body;
        std::optional<std::vector<SetupServiceOutput>> expected;
    };
    // Ids 9 and 3 arrive in descending order, so sorting by id would be noticed. The second setup
    // lacks its flag and roles, which become false and an empty list.
    const std::vector<Case> cases = {
        {"two setups", R"({"code":0,"model":[{"id":9,"title":"ب","isQuorvalenSetup":true,"roles":[0,0,101]},)"
                       R"({"id":3,"title":"الف"}]})",
         std::vector<SetupServiceOutput>{
             {9, "ب", true, {RolePlayingGameRole(0), RolePlayingGameRole(0), RolePlayingGameRole(101)}},
             {3, "الف", false, {}}}},
        {"empty list", R"({"code":0,"model":[]})", std::vector<SetupServiceOutput>{}},
        {"no list", R"({"code":0})", std::nullopt},
        {"not an envelope", "[", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.AddRoute("GET", "/api/v1/Setups/GetSetups", {.status = 200, .body = c.body});
        Answers<std::vector<SetupServiceOutput>> answers;
        ASSERT_TRUE(RunToEnd(setups->GetSetups(answers.Callback())));
        // An optional holding an empty vector is not equal to an empty optional, so mixing up the
        // two cases fails here.
        EXPECT_EQ(answers.only().output, c.expected);
    }
}

}  // namespace
