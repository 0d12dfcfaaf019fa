// The Commando game hub's service: every server message raises its own event with its arguments
// decoded, and every call reaches the server as its method with its arguments.

#include "hub_game_support.hpp"

#include "Scripts/Services/HubService/CommandoGameHubService.hpp"

namespace {

using namespace hubtest;
using Mafia::Services::HubService::CommandoGameHubService;
namespace Enums = Mafia::Domain::Enums;
// Passed to Make, Connect, ExpectRaised and ExpectInvoked alike, so the service and the
// expectations about it name the same hub path. The anonymous namespace keeps it local, which lets
// another test source define its own kPath.
constexpr const char* kPath = "/signalr/commandoGame";

// Google Test builds a fresh fixture for each test, so hub starts out empty every time. A test
// calls Open first, then Connect, then ExpectRaised or ExpectInvoked; dereferencing hub before
// Open would be a null dereference.
class CommandoHub : public HubServices {
protected:
    // The service with every event watched; the debug switch decides the received-message lines.
    void Open(bool debug) {
        // Stored in the fixture member and not in a local, so the service outlives Open and is
        // still there for the lambdas that the call test runs later.
        hub = Make<CommandoGameHubService>(kPath, debug);
        auto& h = *hub;
        // The shared events go in through the base interface and the hub's own are added below.
        // Watching happens before Connect, so the listeners are in place before a message can
        // arrive.
        WatchGameHub(journal, h);
        // The text given here is what the expected results start with, as in
        // playerIsReadyToShoot(9007199254740993), so renaming a label means changing its message
        // case too.
        journal.Watch("playerIsReadyToShoot", h.playerIsReadyToShoot);
        journal.Watch("shooted", h.shooted);
        journal.Watch("doingNightActionNotified", h.doingNightActionNotified);
        journal.Watch("gunTaken", h.gunTaken);
        journal.Watch("markedAsCitizenAim", h.markedAsCitizenAim);
        journal.Watch("markedAsGiveGun", h.markedAsGiveGun);
        journal.Watch("markedAsIdentifyTheRole", h.markedAsIdentifyTheRole);
        journal.Watch("markedAsMafiaAim", h.markedAsMafiaAim);
        journal.Watch("markedAsProtectAgainstHostageTaker", h.markedAsProtectAgainstHostageTaker);
        journal.Watch("markedAsProtectAgainstMafiaShoot", h.markedAsProtectAgainstMafiaShoot);
        journal.Watch("markedAsSelectAction", h.markedAsSelectAction);
        journal.Watch("markedAsTakeHostage", h.markedAsTakeHostage);
        journal.Watch("sideInvestigated", h.sideInvestigated);
        journal.Watch("gameUpdated", h.gameUpdated);
        journal.Watch("mafiaIsIdentifyingTheRole", h.mafiaIsIdentifyingTheRole);
        journal.Watch("mafiaTeamIntroduced", h.mafiaTeamIntroduced);
    }
    std::shared_ptr<CommandoGameHubService> hub;
};

TEST_F(CommandoHub, ThreadedEveryMessageRaisesItsOwnEventWithItsArguments) {
    // Debug is on so that the received-message lines are in play when the log is searched for
    // voice tokens at the end.
    Open(true);
    // ASSERT_TRUE leaves the test at once when the connection fails, since the message cases that
    // follow need it.
    ASSERT_TRUE(Connect(*hub, kPath));
    // A case holds the server's method name, its arguments as a JSON array and the expected
    // record. Where an object is passed, the record is given as the event name plus fragments to
    // be found in it. The number 9007199254740993 is 2^53 + 1, which a double can't hold: decoded
    // through one it would come out as 9007199254740992 and the case would fail. Differing values
    // such as 130,3,5 make swapped arguments visible.
    ExpectRaised(kPath, Joined(GameHubMessageCases(), {
        {"PlayerIsReadyToShoot", R"([9007199254740993])", R"(playerIsReadyToShoot(9007199254740993))"},
        {"GameUpdated", R"([{"game":{"players":[{"id":17,"number":3}]},"hostAddress":"10.1.1.1"}])", "gameUpdated", {R"("id":17)", R"("number":3)", R"("hostAddress":"10.1.1.1")"}},
        {"MarkedAsCitizenAim", R"([120,false])", R"(markedAsCitizenAim(120,false))"},
        {"MarkedAsIdentifyTheRole", R"([130,3,5])", R"(markedAsIdentifyTheRole(130,3,5))"},
        {"MarkedAsMafiaAim", R"([140,4,true])", R"(markedAsMafiaAim(140,4,true))"},
        {"MarkedAsProtectAgainstHostageTaker", R"([150,true])", R"(markedAsProtectAgainstHostageTaker(150,true))"},
        {"MarkedAsProtectAgainstMafiaShoot", R"([160,false])", R"(markedAsProtectAgainstMafiaShoot(160,false))"},
        {"MarkedAsSelectAction", R"([1,4])", R"(markedAsSelectAction(1,4))"},
        {"MarkedAsTakeHostage", R"([180,false])", R"(markedAsTakeHostage(180,false))"},
        {"SideInvestigated", R"([190,true])", R"(sideInvestigated(190,true))"},
        {"GunTaken", R"([200])", R"(gunTaken(200))"},
        {"MafiaIsIdentifyingTheRole", R"([])", R"(mafiaIsIdentifyingTheRole())"},
        {"MarkedAsGiveGun", R"([220,false])", R"(markedAsGiveGun(220,false))"},
        {"DoingNightActionNotified", R"([{"remainingSeconds":3,"mafiaIntroduceItSelf":{"teamPlayers":[{"playerId":2,"role":1}],"voiceToken":"vt-night"},"takeHostage":{"takingHostagePlayerId":9}}])", "doingNightActionNotified", {R"("mafiaIntroduceItSelf":{"teamPlayers":[{"playerId":2,"role":1}],"voiceToken":"vt-night"})", R"("takeHostage":{"takingHostagePlayerId":9})"}},
        {"MafiaTeamIntroduced", R"([{"teamPlayers":[{"playerId":2,"role":1}],"voiceToken":"vt-team"}])", "mafiaTeamIntroduced", {R"("teamPlayers":[{"playerId":2,"role":1}],"voiceToken":"vt-team")"}},
        {"Shooted", R"([250,true])", R"(shooted(250,true))"},
    }));
    // The team voice tokens reached their listeners above, and no log line.
    for (auto level : {engine::LogLevel::Plain, engine::LogLevel::Warning, engine::LogLevel::Error})
        for (const auto& line : Lines(level)) EXPECT_EQ(line.find("vt-"), std::string::npos) << line;
}

TEST_F(CommandoHub, ThreadedEveryCallReachesTheServerAsItsMethodWithItsArguments) {
    // Debug is off here, so the SendGift line expected at the end can't be owed to the switch.
    Open(false);
    ASSERT_TRUE(Connect(*hub, kPath));
    // Enum arguments are expected as plain numbers: Guard travels as 3, giving [7,3], and the
    // action IdentifyTheRole as 1, giving [1].
    ExpectInvoked(kPath, Joined(GameHubCallCases(*hub), {
        {"ReadyToShoot", [&] { hub->ReadyToShoot(); }, "ReadyToShoot", "[]"},
        {"CitizenAim", [&] { hub->CitizenAim(11, true); }, "CitizenAim", "[11,true]"},
        {"GiveGun", [&] { hub->GiveGun(11, false); }, "GiveGun", "[11,false]"},
        {"IdentifyTheRole", [&] { hub->IdentifyTheRole(7, Enums::CommandoGameRole::Guard); }, "IdentifyTheRole", "[7,3]"},
        {"InvestigateSide", [&] { hub->InvestigateSide(11); }, "InvestigateSide", "[11]"},
        {"MafiaAim", [&] { hub->MafiaAim(11, true); }, "MafiaAim", "[11,true]"},
        {"ProtectAgainstHostageTaker", [&] { hub->ProtectAgainstHostageTaker(11, false); }, "ProtectAgainstHostageTaker", "[11,false]"},
        {"ProtectAgainstMafiaShoot", [&] { hub->ProtectAgainstMafiaShoot(11, true); }, "ProtectAgainstMafiaShoot", "[11,true]"},
        {"SelectAction", [&] { hub->SelectAction(Enums::CommadnoGameMafiaActionType::IdentifyTheRole); }, "SelectAction", "[1]"},
        {"Shoot", [&] { hub->Shoot(11); }, "Shoot", "[11]"},
        {"TakeGun", [&] { hub->TakeGun(11); }, "TakeGun", "[11]"},
        {"TakeHostage", [&] { hub->TakeHostage(11, true); }, "TakeHostage", "[11,true]"},
    }));
    // The lines written before their calls, whatever the debug switch; no other call writes one.
    const std::vector<std::string> calls = {
        "AcceptChallenge", "CitizenAim", "Cover", "Dislike", "GetNightAction", "GiveGun", "GoNext",
        "IdentifyTheRole", "InvestigateSide", "KillPlayer", "Like", "MafiaAim", "ProtectAgainstHostageTaker",
        "ProtectAgainstMafiaShoot", "ReadyToShoot", "RequestChallenge", "RequestStatusQuery",
        "RequestToPauseTheGame", "RestorePlayer", "ResumeTheGame", "SelectAction", "SendGift", "SendSticker",
        "Shoot", "TakeGun", "TakeHostage", "Target", "VoteToGoOut", "VoteToGoToDefense",
    };
    std::vector<std::string> written;
    // A line counts when it is a listed name alone or that name followed by a colon and a space. A
    // line "Liked: 160" therefore doesn't match Like, and no line can match two names. A new call
    // has to be added to the list for its lines to be noticed here.
    for (const auto& line : Lines(engine::LogLevel::Plain))
        for (const auto& call : calls)
            if (line == call || line.rfind(call + ": ", 0) == 0) written.push_back(line);
    // Comparing whole vectors checks text, order and number at once: a second SendGift line or a
    // line from another listed call fails it. The 12 and 3 come from the SendGift case in
    // GameHubCallCases.
    EXPECT_EQ(written, (std::vector<std::string>{"SendGift: 12 3"}));
}

}  // namespace
