// The Interrogator game hub's service: every server message raises its own event with its arguments
// decoded, and every call reaches the server as its method with its arguments.

#include "hub_game_support.hpp"

#include "Scripts/Services/HubService/InterrogatorGameHubService.hpp"

namespace {

using namespace hubtest;
using Mafia::Services::HubService::InterrogatorGameHubService;
namespace Enums = Mafia::Domain::Enums;
// One constant serves the service, the connection and the expectations, so they can't drift apart.
// It has internal linkage and doesn't clash with a kPath defined in another test source.
constexpr const char* kPath = "/signalr/interrogatorGame";

// Holds the service for a single test. Open fills hub and hooks up the journal, and only then may
// a test connect and exchange messages or calls.
class InterrogatorHub : public HubServices {
protected:
    // The service with every event watched; the debug switch decides the received-message lines.
    void Open(bool debug) {
        hub = Make<InterrogatorGameHubService>(kPath, debug);
        auto& h = *hub;
        // Registers the events declared by the interface; the lines after it cover those belonging
        // to this hub. An event needs both its Watch line and a message case below to be checked.
        WatchGameHub(journal, h);
        journal.Watch("markedAsTrade", h.markedAsTrade);
        // The label follows the spelling of the event member, while the server's message is
        // MarkedAsFraud. The expected text is therefore markedAsFraude(210,true), and the two
        // spellings must not be evened out on one side only.
        journal.Watch("markedAsFraude", h.markedAsFraude);
        journal.Watch("markedAsResearch", h.markedAsResearch);
        journal.Watch("markedAsInterrogate", h.markedAsInterrogate);
        journal.Watch("markedAsIdentifyTheRole", h.markedAsIdentifyTheRole);
        journal.Watch("markedAsMafiaAim", h.markedAsMafiaAim);
        journal.Watch("markedAsProtectAgainstMafiaShoot", h.markedAsProtectAgainstMafiaShoot);
        journal.Watch("markedAsSelectAction", h.markedAsSelectAction);
        journal.Watch("sideInvestigated", h.sideInvestigated);
        journal.Watch("gameUpdated", h.gameUpdated);
        journal.Watch("doingNightActionNotified", h.doingNightActionNotified);
        journal.Watch("votedForInterrogatedPlayerToGoOut", h.votedForInterrogatedPlayerToGoOut);
        journal.Watch("mafiaIsIdentifyingTheRole", h.mafiaIsIdentifyingTheRole);
        journal.Watch("mafiaIsTrading", h.mafiaIsTrading);
        journal.Watch("mafiaTeamIntroduced", h.mafiaTeamIntroduced);
    }
    // Shared ownership keeps the service alive until the fixture goes away, which covers the
    // lambdas that refer to it while ExpectInvoked runs.
    std::shared_ptr<InterrogatorGameHubService> hub;
};

TEST_F(InterrogatorHub, ThreadedEveryMessageRaisesItsOwnEventWithItsArguments) {
    // With debug on, the lines about received messages are part of what the closing token search
    // looks through, including those for the two messages that carry a token.
    Open(true);
    // A failed connection stops the test here, so the log isn't filled with failures that merely
    // follow from it.
    ASSERT_TRUE(Connect(*hub, kPath));
    // Simple arguments are compared as one full text, objects through fragments of their recorded
    // JSON. MarkedAsTrade sends 200,false,true with two different flags, so exchanging them would
    // give markedAsTrade(200,true,false) and fail. The messages with an empty array check events
    // that carry no arguments and expect empty parentheses.
    ExpectRaised(kPath, Joined(GameHubMessageCases(), {
        {"GameUpdated", R"([{"game":{"players":[{"id":17,"number":3,"interrogated":true}]},"hostAddress":"10.1.1.1"}])", "gameUpdated", {R"("id":17)", R"("interrogated":true)", R"("hostAddress":"10.1.1.1")"}},
        {"MarkedAsIdentifyTheRole", R"([110,6,5])", R"(markedAsIdentifyTheRole(110,6,5))"},
        {"MarkedAsMafiaAim", R"([120,4,true])", R"(markedAsMafiaAim(120,4,true))"},
        {"MarkedAsProtectAgainstMafiaShoot", R"([130,true])", R"(markedAsProtectAgainstMafiaShoot(130,true))"},
        {"MarkedAsSelectAction", R"([2,4])", R"(markedAsSelectAction(2,4))"},
        {"SideInvestigated", R"([150,true])", R"(sideInvestigated(150,true))"},
        {"MafiaIsIdentifyingTheRole", R"([])", R"(mafiaIsIdentifyingTheRole())"},
        {"MafiaIsTrading", R"([])", R"(mafiaIsTrading())"},
        {"DoingNightActionNotified", R"([{"remainingSeconds":3,"mafiaIntroduceItSelf":{"teamPlayers":[{"playerId":2,"role":1}],"voiceToken":"vt-night"}}])", "doingNightActionNotified", {R"("mafiaIntroduceItSelf":{"teamPlayers":[{"playerId":2,"role":1}],"voiceToken":"vt-night"})", R"("remainingSeconds":3)"}},
        {"MafiaTeamIntroduced", R"([{"teamPlayers":[{"playerId":2,"role":1},{"playerId":4,"role":2}],"voiceToken":"vt-team"}])", "mafiaTeamIntroduced", {R"("teamPlayers":[{"playerId":2,"role":1},{"playerId":4,"role":2}],"voiceToken":"vt-team")"}},
        {"MarkedAsTrade", R"([200,false,true])", R"(markedAsTrade(200,false,true))"},
        {"MarkedAsFraud", R"([210,true])", R"(markedAsFraude(210,true))"},
        {"MarkedAsResearch", R"([220,false])", R"(markedAsResearch(220,false))"},
        {"MarkedAsInterrogate", R"([230,true])", R"(markedAsInterrogate(230,true))"},
        {"VotedForInterrogatedPlayerToGoOut", R"([240])", R"(votedForInterrogatedPlayerToGoOut(240))"},
    }));
    // The team voice tokens reached their listeners above, and no log line.
    for (auto level : {engine::LogLevel::Plain, engine::LogLevel::Warning, engine::LogLevel::Error})
        for (const auto& line : Lines(level)) EXPECT_EQ(line.find("vt-"), std::string::npos) << line;
}

TEST_F(InterrogatorHub, ThreadedEveryCallReachesTheServerAsItsMethodWithItsArguments) {
    // The switch is off to show that the line written for SendGift doesn't depend on it.
    Open(false);
    ASSERT_TRUE(Connect(*hub, kPath));
    // The first field labels the case and the third is the method the server must see; they differ
    // for the voting pair. AcceptDoingInterrogateVoting and RejectDoingInterrogateVoting both
    // arrive as SetDoingInterrogateVoting, told apart only by [true] and [false]. Enum values
    // travel as numbers: Nato as 6, giving [7,6], and Trade as 2, giving [2].
    ExpectInvoked(kPath, Joined(GameHubCallCases(*hub), {
        {"IdentifyTheRole", [&] { hub->IdentifyTheRole(7, Enums::InterrogatorGameRole::Nato); }, "IdentifyTheRole", "[7,6]"},
        {"InvestigateSide", [&] { hub->InvestigateSide(11); }, "InvestigateSide", "[11]"},
        {"MafiaAim", [&] { hub->MafiaAim(11, false); }, "MafiaAim", "[11,false]"},
        {"ProtectAgainstMafiaShoot", [&] { hub->ProtectAgainstMafiaShoot(11, true); }, "ProtectAgainstMafiaShoot", "[11,true]"},
        {"Interrogate", [&] { hub->Interrogate(11, false); }, "Interrogate", "[11,false]"},
        {"Trade", [&] { hub->Trade(11, true); }, "Trade", "[11,true]"},
        {"Fraud", [&] { hub->Fraud(11, false); }, "Fraud", "[11,false]"},
        {"SelectAction", [&] { hub->SelectAction(Enums::InterrogatorGameMafiaActionType::Trade); }, "SelectAction", "[2]"},
        {"Research", [&] { hub->Research(11, false); }, "Research", "[11,false]"},
        {"AcceptDoingInterrogateVoting", [&] { hub->AcceptDoingInterrogateVoting(); }, "SetDoingInterrogateVoting", "[true]"},
        {"RejectDoingInterrogateVoting", [&] { hub->RejectDoingInterrogateVoting(); }, "SetDoingInterrogateVoting", "[false]"},
        {"VoteForInterrogatedPlayerToGoOut", [&] { hub->VoteForInterrogatedPlayerToGoOut(11); }, "VoteForInterrogatedPlayerToGoOut", "[11]"},
    }));
    // The lines written before their calls, whatever the debug switch; no other call writes one.
    const std::vector<std::string> calls = {
        "AcceptChallenge", "AcceptDoingInterrogateVoting", "Cover", "Dislike", "Fraud", "GetNightAction",
        "GoNext", "IdentifyTheRole", "Interrogate", "InvestigateSide", "KillPlayer", "Like", "MafiaAim",
        "ProtectAgainstMafiaShoot", "RejectDoingInterrogateVoting", "RequestChallenge", "RequestStatusQuery",
        "RequestToPauseTheGame", "Research", "RestorePlayer", "ResumeTheGame", "SelectAction", "SendGift",
        "SendSticker", "SetDoingInterrogateVoting", "Target", "Trade", "VoteForInterrogatedPlayerToGoOut",
        "VoteToGoOut", "VoteToGoToDefense",
    };
    std::vector<std::string> written;
    // The search with rfind at position 0 accepts a name only at the start of the line, and the
    // colon and space after it keep one name from matching a longer one. The list holds
    // SetDoingInterrogateVoting beside the accept and reject names, so a line under the server's
    // name would be gathered as well.
    for (const auto& line : Lines(engine::LogLevel::Plain))
        for (const auto& call : calls)
            if (line == call || line.rfind(call + ": ", 0) == 0) written.push_back(line);
    // Exactly one line may remain, from SendGift(12, 3) in the shared cases. An empty result fails
    // just as an additional line does.
    EXPECT_EQ(written, (std::vector<std::string>{"SendGift: 12 3"}));
}

}  // namespace
