// What the local player's taps may still do, at every table, on the composed client against the
// fake game server's hub: a seat marked dead or whose player left sends no night action, whatever
// order the kill, the state and the night notice come in, and the footer stops asking it to
// choose; the own shoot turn's taps end with the first state that is not that turn; and pushes
// that name nobody at the table (a kill, a shot, a turn) are logged and change nothing.

#include "client/client_support.hpp"
#include "support/Tap.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/CommandoGame/CommadnoGamePage.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Footer/CommandoFooter.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoPlayers.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Table/CommandoTable.hpp"
#include "Scripts/Presentation/Main/Game/PlayerMarks.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Footer/InterrogatorFooter.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorGamePage.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorPlayers.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Table/InterrogatorTable.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/RolePlayingFooter.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayer.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayers.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/RolePlayingGamePage.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Table/RolePlayingTable.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "fakeserver/CommandoDemoGame.hpp"
#include "fakeserver/InterrogatorDemoGame.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Mafia::Services::Enums::PageType;
using Mafia::Services::Game::IGameService;
constexpr std::int64_t kMe = 1001;  // seat 1

// Each table as the tests below drive it: its hub, page and seats, the viewer's own record (a
// role whose night step taps a seat), that step's notice and the call a tap on seat 3 sends.
struct Commando {
    using Page = Mafia::Presentation::Main::CommandoGame::CommadnoGamePage;
    using Hub = Mafia::Services::HubService::ICommandoGameHubService;
    static constexpr const char* kHub = fakeserver::kCommandoHub;
    static constexpr const char* kLayout = "Pages/CommandoGamePage";
    static constexpr PageType kPage = PageType::CommandoGame;
    static constexpr int kSeats = 10;
    static constexpr const char* kOwn = R"("player": {"role": 0})";  // the commando
    static constexpr const char* kNight = R"("type": 7, "citizenAim": {"hostage": false})";
    static constexpr const char* kTapSends = "CitizenAim [1003,true]";
    static constexpr const char* kShot = "Shooted";
    static constexpr const char* kShotArgs = "[99, true]";
    static auto Data(IGameService& games) { return games.commandoData(); }
    static bool ShowsShot(const Mafia::Presentation::Main::CommandoGame::Players::CommandoPlayer& seat) {
        return seat.shooted();
    }
};

struct Interrogator {
    using Page = Mafia::Presentation::Main::InterrogatorGame::InterrogatorGamePage;
    using Hub = Mafia::Services::HubService::IInterrogatorGameHubService;
    static constexpr const char* kHub = fakeserver::kInterrogatorHub;
    static constexpr const char* kLayout = "Pages/InterrogatorGamePage";
    static constexpr PageType kPage = PageType::InterrogatorGame;
    static constexpr int kSeats = 10;
    static constexpr const char* kOwn = R"("player": {"role": 1})";  // the detective
    static constexpr const char* kNight = R"("type": 7)";
    static constexpr const char* kTapSends = "InvestigateSide [1003]";
    static constexpr const char* kShot = nullptr;  // no guns at this table
    static constexpr const char* kShotArgs = nullptr;
    static auto Data(IGameService& games) { return games.interrogatorData(); }
};

struct RolePlaying {
    using Page = Mafia::Presentation::Main::RolePlayingGame::RolePlayingGamePage;
    using Hub = Mafia::Services::HubService::IRolePlayingGameHubService;
    static constexpr const char* kHub = "/signalr/CustomGame";
    static constexpr const char* kLayout = "Pages/RolePlayingGamePage";
    static constexpr PageType kPage = PageType::RolePlayingGame;
    static constexpr int kSeats = 8;
    static constexpr const char* kOwn = R"("player": {"role": 115})";  // the cop
    static constexpr const char* kNight = R"("type": 0, "cop": {"blocked": false})";
    static constexpr const char* kTapSends = "InvestigateByCop [1003]";
    static constexpr const char* kShot = "Shotted";
    static constexpr const char* kShotArgs = "[99, true, false]";
    static auto Data(IGameService& games) { return games.rolePlayingData(); }
    static bool ShowsShot(const Mafia::Presentation::Main::RolePlayingGame::Players::RolePlayingPlayer& seat) {
        return seat.shotted();
    }
};

template <class TMode>
class OwnSeatActions : public ::testing::Test {
public:
    void SetUp() override {
        ClientTest::ClientConfig config;
        config.pages = std::vector<std::string>{"Pages/HomePage", TMode::kLayout};
        config.startPage = PageType::HomePage;
        client = std::make_unique<ClientTest::Client>(config);
        client->server.AddHub(TMode::kHub, {.pingInterval = std::chrono::seconds(15)});
        ClientTest::SignInAs(*client, kMe);
        games = client->Resolve<IGameService>();
        auto& navigation = *client->Resolve<Mafia::Services::Navigation::INavigationService>();
        navigation.OpenAsPrimary(TMode::kPage);
        client->t.Step(2);
        client->Resolve<typename TMode::Hub>()->StartHub(nullptr);
        ASSERT_TRUE(client->StepUntil([&] { return client->server.HubClientCount(TMode::kHub) == 1; }));
        page = dynamic_cast<typename TMode::Page*>(&navigation.Get(TMode::kPage));
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->players(), nullptr);
    }

    // A state of the table's seats (ids 1001.., numbers 1..) in the phase `type` with its record
    // `event`; `mine` adds members to the own seat's row.
    void State(int type, const std::string& mine = "", const std::string& event = "") {
        std::string seats;
        for (int n = 1; n <= TMode::kSeats; ++n)
            seats += std::string(n > 1 ? "," : "") + R"({"id": )" + std::to_string(kMe + n - 1) + R"(, "number": )" +
                     std::to_string(n) + R"(, "isConnected": true)" + (n == 1 ? mine : "") + "}";
        const auto before = TMode::Data(*games);
        const std::string state = "[{" + std::string(TMode::kOwn) + R"(, "game": {"id": "g", "dayNumber": 1, "players": [)" +
                                  seats + R"(], "moderators": [], "event": {"type": )" + std::to_string(type) +
                                  R"(, "remainingSeconds": )" + std::to_string(20 + ++_states) + R"(, "totalSeconds": 30)" +
                                  (event.empty() ? "" : ", " + event) + "}}}]";
        ASSERT_TRUE(client->server.HubInvoke(TMode::kHub, "GameUpdated", state));
        ASSERT_TRUE(client->StepUntil([&] { return TMode::Data(*games) != before; })) << state;
    }
    // A hub message, taken once the client has drawn what follows it (messages of one hub
    // arrive in order): seat 2 goes offline and comes back.
    void Message(const std::string& target, const std::string& arguments) {
        ASSERT_TRUE(client->server.HubInvoke(TMode::kHub, target, arguments));
        auto* marker = Seat(2);
        ASSERT_TRUE(client->server.HubInvoke(TMode::kHub, "Disconnected", "[1002]"));
        ASSERT_TRUE(client->StepUntil([&] { return !marker->isConnected(); })) << target;
        ASSERT_TRUE(client->server.HubInvoke(TMode::kHub, "Connected", "[1002]"));
        ASSERT_TRUE(client->StepUntil([&] { return marker->isConnected(); })) << target;
    }
    void NightNotice() {
        Message("DoingNightActionNotified", "[{" + std::string(TMode::kNight) + R"(, "remainingSeconds": 25, "totalSeconds": 30}])");
    }
    auto* Seat(int number) const { return page->players()->GetPlayer(kMe + number - 1); }
    // Taps the seats as a finger does and returns the calls that reached the server, waited for
    // a little so that a late one shows.
    std::vector<std::string> TapAndRead(const std::vector<int>& numbers) {
        const auto from = ClientTest::HubCalls(*client, TMode::kHub).size();
        for (int n : numbers) EXPECT_TRUE(TapTest::Tap(client->engine(), *Seat(n)->gameObject().Find("_button"), 2)) << "seat " << n;
        client->StepUntil([&] { return ClientTest::HubCalls(*client, TMode::kHub, from).size() > numbers.size(); }, 300ms);
        return ClientTest::HubCalls(*client, TMode::kHub, from);
    }
    std::string FooterText() {
        auto* text = page->footer()->_footerText;
        return text && text->gameObject().activeInHierarchy() ? text->text()->persianText() : std::string();
    }
    std::size_t Logged(const std::string& fragment) {
        std::size_t n = 0;
        for (const auto& text : client->engine().log().Texts(engine::LogLevel::Error))
            if (text.find(fragment) != std::string::npos) ++n;
        return n;
    }

    std::unique_ptr<ClientTest::Client> client;
    std::shared_ptr<IGameService> games;
    typename TMode::Page* page = nullptr;

private:
    int _states = 0;  // each state's time tells it apart from the one before
};

using Modes = ::testing::Types<Commando, Interrogator, RolePlaying>;
TYPED_TEST_SUITE(OwnSeatActions, Modes);

constexpr int kNight = 12, kVoting = 16, kPlayerTurn = 10, kShootTurn = 33;

TYPED_TEST(OwnSeatActions, ASeatThatCannotActSendsNoNightActionWhateverTheOrder) {
    enum Step { Alive, Notice, Kill, Dead, Left };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // A living seat's notice prompts and its tap sends: what the other orders must take away.
    this->State(kNight);
    this->NightNotice();
    const auto prompt = this->FooterText();
    ASSERT_FALSE(prompt.empty());
    ASSERT_EQ(this->TapAndRead({3}), std::vector<std::string>{TypeParam::kTapSends});

    const Case cases[] = {
        {"a kill, then the notice", {Alive, Kill, Notice}},
        {"a state marking the own seat dead, then the notice", {Alive, Dead, Notice}},
        {"the notice, then a kill", {Alive, Notice, Kill}},
        {"the notice, then a state marking the own seat dead", {Alive, Notice, Dead}},
        {"a state where the own player left, then the notice", {Alive, Left, Notice}},
        {"the notice, then a state where the own player left", {Alive, Notice, Left}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto step : c.steps) switch (step) {
                case Alive: this->State(kNight); break;
                case Notice: this->NightNotice(); break;
                case Kill: this->Message("PlayerKilled", "[1001]"); break;
                case Dead: this->State(kNight, R"(, "isDead": true)"); break;
                case Left: this->State(kNight, R"(, "hasLeftTheGame": true)"); break;
            }
        EXPECT_NE(this->FooterText(), prompt) << "the footer still asks the seat to choose";
        EXPECT_EQ(this->TapAndRead({3, 4}), std::vector<std::string>{});
    }
}

TYPED_TEST(OwnSeatActions, PushesNamingNobodyAtTheTableAreLoggedAndChangeNothing) {
    this->State(kNight);
    this->Message("PlayerKilled", "[99]");
    EXPECT_EQ(this->Logged("A kill: player 99 has no seat"), 1u);
    for (int n = 1; n <= TypeParam::kSeats; ++n) EXPECT_FALSE(this->Seat(n)->isDead()) << n;

    // A turn for nobody starts no seat's countdown.
    this->State(kPlayerTurn, "", R"("playerTurnStartedEvent": {"playerId": 99})");
    EXPECT_EQ(this->Logged("A turn: player 99 has no seat"), 1u);
    for (int n = 1; n <= TypeParam::kSeats; ++n) EXPECT_FALSE(this->Seat(n)->speakingShown()) << n;

    if constexpr (TypeParam::kShot != nullptr) {
        this->State(kPlayerTurn, "", R"("playerTurnStartedEvent": {"playerId": 1002})");
        this->Message(TypeParam::kShot, TypeParam::kShotArgs);
        EXPECT_EQ(this->Logged("A shot: player 99 has no seat"), 2u) << "the seats and the centre table each log it";
        EXPECT_EQ(this->page->table()->messageBox(), nullptr) << "no box naming a blank player";
        for (int n = 1; n <= TypeParam::kSeats; ++n) EXPECT_FALSE(TypeParam::ShowsShot(*this->Seat(n))) << n;
    }
}

// The tables with shoot turns.
template <class TMode>
using ShootTurnTaps = OwnSeatActions<TMode>;
using ShootingModes = ::testing::Types<Commando, RolePlaying>;
TYPED_TEST_SUITE(ShootTurnTaps, ShootingModes);

TYPED_TEST(ShootTurnTaps, TheOwnShootTurnsTapsEndWithTheFirstStateThatIsNotThatTurn) {
    const std::string mine = R"("shootTurnStartedEvent": {"playerId": 1001})";
    this->State(kShootTurn, "", mine);
    EXPECT_EQ(this->TapAndRead({3}), std::vector<std::string>{"Shoot [1003]"});
    // The same turn told again keeps shooting.
    this->State(kShootTurn, "", mine);
    EXPECT_EQ(this->TapAndRead({4}), std::vector<std::string>{"Shoot [1004]"});
    // A vote and then a night come without the turn's end: neither shoots.
    this->State(kVoting, "", R"("votingStartedEvent": {"playerId": 1002})");
    EXPECT_EQ(this->TapAndRead({3}), std::vector<std::string>{});
    this->State(kNight);
    EXPECT_EQ(this->TapAndRead({3}), std::vector<std::string>{});
    // Another player's turn, and a turn for nobody, give my taps nothing to shoot.
    this->State(kShootTurn, "", R"("shootTurnStartedEvent": {"playerId": 1002})");
    EXPECT_EQ(this->TapAndRead({3}), std::vector<std::string>{});
    this->State(kShootTurn, "", R"("shootTurnStartedEvent": {"playerId": 99})");
    EXPECT_EQ(this->Logged("player 99 has no seat"), 1u);
    EXPECT_EQ(this->TapAndRead({3}), std::vector<std::string>{});
}

}  // namespace
