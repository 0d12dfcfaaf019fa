// How each of the five hub services reports the end of its connection: a stop asked for by
// the client as closed, a server that drops it as failed, each with the hub gone and ready to
// start again. Only the main hub writes a line for them.

#include "hub_services_support.hpp"

#include "Scripts/Services/HubService/CommandoGameHubService.hpp"
#include "Scripts/Services/HubService/GroupHubService.hpp"
#include "Scripts/Services/HubService/InterrogatorGameHubService.hpp"
#include "Scripts/Services/HubService/MainHubService.hpp"
#include "Scripts/Services/HubService/RolePlayingGameHubService.hpp"

namespace {

using namespace hubtest;
namespace Hubs = Mafia::Services::HubService;

class HubReports : public HubServices {
public:
    template <class T>
    std::shared_ptr<Hubs::IHubService> MakeHub(const char* path) {
        return Make<T>(path);
    }
};

struct Case {
    const char* path;
    std::shared_ptr<Hubs::IHubService> (HubReports::*make)(const char*);
    bool writesLines;
};

TEST_F(HubReports, ThreadedEveryHubReportsAStopAsClosedAndAnyOtherEndAsFailed) {
    const std::vector<Case> cases = {
        {"/signalr/main", &HubReports::MakeHub<Hubs::MainHubService>, true},
        {"/signalr/group", &HubReports::MakeHub<Hubs::GroupHubService>, false},
        {"/signalr/CustomGame", &HubReports::MakeHub<Hubs::RolePlayingGameHubService>, false},
        {"/signalr/interrogatorGame", &HubReports::MakeHub<Hubs::InterrogatorGameHubService>, false},
        {"/signalr/commandoGame", &HubReports::MakeHub<Hubs::CommandoGameHubService>, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto hub = (this->*c.make)(c.path);
        std::vector<std::string> reports;
        hub->onClosedPurposefully().Subscribe([&] { reports.push_back("closed"); });
        hub->onFailedPurposefully().Subscribe([&] { reports.push_back("failed"); });
        int connected = 0;
        hub->onConnected().Subscribe([&] { ++connected; });
        const auto errorsBefore = Lines(engine::LogLevel::Error).size();

        ASSERT_TRUE(Connect(*hub, c.path));
        ASSERT_TRUE(server.HubDrop(c.path));
        ASSERT_TRUE(t.StepUntil([&] { return reports.size() == 1; }));
        // A lost game is not silent, and the next start makes a new connection.
        ASSERT_TRUE(Connect(*hub, c.path));
        bool stopped = false;
        hub->StopHub([&] { stopped = true; });
        ASSERT_TRUE(t.StepUntil([&] { return stopped && reports.size() == 2; }));
        t.Step(3);
        EXPECT_EQ(reports, (std::vector<std::string>{"failed", "closed"}));
        EXPECT_EQ(connected, 2);
        EXPECT_EQ(Lines(engine::LogLevel::Error).size() - errorsBefore, c.writesLines ? 2u : 0u);
    }
}

}  // namespace
