// The Interrogator game hub's service: every server message raises its own event with its arguments
// decoded, and every call reaches the server as its method with its arguments.

#include "hub_services_support.hpp"

#include "Scripts/Services/HubService/InterrogatorGameHubService.hpp"

namespace {

using namespace hubtest;
using Mafia::Services::HubService::InterrogatorGameHubService;
namespace Enums = Mafia::Domain::Enums;
constexpr const char* kPath = "/signalr/interrogatorGame";

class InterrogatorHub : public HubServices {
protected:
    // The service with every event watched; the debug switch decides the received-message lines.
    void Open(bool debug) {
        hub = Make<InterrogatorGameHubService>(kPath, debug);
        auto& h = *hub;
        journal.Watch("challengeAccepted", h.challengeAccepted);
        journal.Watch("gameRemoved", h.gameRemoved);
        journal.Watch("challengeRequested", h.challengeRequested);
        journal.Watch("connected", h.connected);
        journal.Watch("covered", h.covered);
        journal.Watch("disconnected", h.disconnected);
        journal.Watch("disliked", h.disliked);
        journal.Watch("liked", h.liked);
        journal.Watch("markedAsTrade", h.markedAsTrade);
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
        journal.Watch("statusQueryRequested", h.statusQueryRequested);
        journal.Watch("targeted", h.targeted);
        journal.Watch("votedToGoOut", h.votedToGoOut);
        journal.Watch("votedForInterrogatedPlayerToGoOut", h.votedForInterrogatedPlayerToGoOut);
        journal.Watch("votedToGoToDefense", h.votedToGoToDefense);
        journal.Watch("playerKilled", h.playerKilled);
        journal.Watch("playerRestored", h.playerRestored);
        journal.Watch("gamePauseRequested", h.gamePauseRequested);
        journal.Watch("mafiaIsIdentifyingTheRole", h.mafiaIsIdentifyingTheRole);
        journal.Watch("mafiaIsTrading", h.mafiaIsTrading);
        journal.Watch("mafiaTeamIntroduced", h.mafiaTeamIntroduced);
        journal.Watch("viewerCountChanged", h.viewerCountChanged);
        journal.Watch("stickerReceived", h.stickerReceived);
        journal.Watch("giftReceived", h.giftReceived);
    }
    std::shared_ptr<InterrogatorGameHubService> hub;
};

TEST_F(InterrogatorHub, ThreadedEveryMessageRaisesItsOwnEventWithItsArguments) {
    Open(true);
    ASSERT_TRUE(Connect(*hub, kPath));
    ExpectRaised(kPath, {
        {"ChallengeAccepted", R"([9007199254740993])", R"(challengeAccepted(9007199254740993))"},
        {"ChallengeRequested", R"([110])", R"(challengeRequested(110))"},
        {"Connected", R"([120])", R"(connected(120))"},
        {"Covered", R"([130])", R"(covered(130))"},
        {"Disconnected", R"([140])", R"(disconnected(140))"},
        {"Disliked", R"([150])", R"(disliked(150))"},
        {"Liked", R"([160])", R"(liked(160))"},
        {"StickerReceived", R"([170,4])", R"(stickerReceived(170,4))"},
        {"ViewerCountChanged", R"([3])", R"(viewerCountChanged(3))"},
        {"GameUpdated", R"([{"game":{"players":[{"id":17,"number":3,"interrogated":true}]},"hostAddress":"10.1.1.1"}])", "gameUpdated", {R"("id":17)", R"("interrogated":true)", R"("hostAddress":"10.1.1.1")"}},
        {"Targeted", R"([200])", R"(targeted(200))"},
        {"PlayerKilled", R"([210])", R"(playerKilled(210))"},
        {"PlayerRestored", R"([220])", R"(playerRestored(220))"},
        {"GamePauseRequested", R"([230])", R"(gamePauseRequested(230))"},
        {"VotedToGoOut", R"([240])", R"(votedToGoOut(240))"},
        {"VotedToGoToDefense", R"([250])", R"(votedToGoToDefense(250))"},
        {"StatusQueryRequested", R"([260])", R"(statusQueryRequested(260))"},
        {"MarkedAsIdentifyTheRole", R"([270,6,5])", R"(markedAsIdentifyTheRole(270,6,5))"},
        {"MarkedAsMafiaAim", R"([280,4,true])", R"(markedAsMafiaAim(280,4,true))"},
        {"MarkedAsProtectAgainstMafiaShoot", R"([290,true])", R"(markedAsProtectAgainstMafiaShoot(290,true))"},
        {"MarkedAsSelectAction", R"([2,4])", R"(markedAsSelectAction(2,4))"},
        {"SideInvestigated", R"([310,true])", R"(sideInvestigated(310,true))"},
        {"MafiaIsIdentifyingTheRole", R"([])", R"(mafiaIsIdentifyingTheRole())"},
        {"MafiaIsTrading", R"([])", R"(mafiaIsTrading())"},
        {"GameRemoved", R"(["بازی حذف شد"])", R"(gameRemoved("بازی حذف شد"))"},
        {"DoingNightActionNotified", R"([{"remainingSeconds":3,"mafiaIntroduceItSelf":{"teamPlayers":[{"playerId":2,"role":1}],"voiceToken":"vt-night"}}])", "doingNightActionNotified", {R"("mafiaIntroduceItSelf":{"teamPlayers":[{"playerId":2,"role":1}],"voiceToken":"vt-night"})", R"("remainingSeconds":3)"}},
        {"MafiaTeamIntroduced", R"([{"teamPlayers":[{"playerId":2,"role":1},{"playerId":4,"role":2}],"voiceToken":"vt-team"}])", "mafiaTeamIntroduced", {R"("teamPlayers":[{"playerId":2,"role":1},{"playerId":4,"role":2}],"voiceToken":"vt-team")"}},
        {"MarkedAsTrade", R"([370,true,false])", R"(markedAsTrade(370,true,false))"},
        {"MarkedAsFraud", R"([380,false])", R"(markedAsFraude(380,false))"},
        {"MarkedAsResearch", R"([390,true])", R"(markedAsResearch(390,true))"},
        {"MarkedAsInterrogate", R"([400,false])", R"(markedAsInterrogate(400,false))"},
        {"VotedForInterrogatedPlayerToGoOut", R"([410])", R"(votedForInterrogatedPlayerToGoOut(410))"},
        {"GiftReceived", R"([420,421,5])", R"(giftReceived(420,421,5))"},
    });
    // The team voice tokens reached their listeners above, and no log line.
    for (auto level : {engine::LogLevel::Plain, engine::LogLevel::Warning, engine::LogLevel::Error})
        for (const auto& line : Lines(level)) EXPECT_EQ(line.find("vt-"), std::string::npos) << line;
}

TEST_F(InterrogatorHub, ThreadedEveryCallReachesTheServerAsItsMethodWithItsArguments) {
    Open(false);
    ASSERT_TRUE(Connect(*hub, kPath));
    ExpectInvoked(kPath, {
        {"SendGift", [&] { hub->SendGift(12, 3); }, "SendGift", "[12,3]"},
        {"AcceptChallenge", [&] { hub->AcceptChallenge(11); }, "AcceptChallenge", "[11]"},
        {"Cover", [&] { hub->Cover(11); }, "Cover", "[11]"},
        {"RestorePlayer", [&] { hub->RestorePlayer(11); }, "RestorePlayer", "[11]"},
        {"KillPlayer", [&] { hub->KillPlayer(11); }, "KillPlayer", "[11]"},
        {"Dislike", [&] { hub->Dislike(); }, "Dislike", "[]"},
        {"GoNext", [&] { hub->GoNext(); }, "GoNext", "[]"},
        {"Like", [&] { hub->Like(); }, "Like", "[]"},
        {"RequestChallenge", [&] { hub->RequestChallenge(11); }, "RequestChallenge", "[11]"},
        {"RequestStatusQuery", [&] { hub->RequestStatusQuery(); }, "RequestStatusQuery", "[]"},
        {"GetNightAction", [&] { hub->GetNightAction(); }, "GetNightAction", "[]"},
        {"IdentifyTheRole", [&] { hub->IdentifyTheRole(7, Enums::InterrogatorGameRole::Nato); }, "IdentifyTheRole", "[7,6]"},
        {"InvestigateSide", [&] { hub->InvestigateSide(11); }, "InvestigateSide", "[11]"},
        {"MafiaAim", [&] { hub->MafiaAim(11, true); }, "MafiaAim", "[11,true]"},
        {"ProtectAgainstMafiaShoot", [&] { hub->ProtectAgainstMafiaShoot(11, false); }, "ProtectAgainstMafiaShoot", "[11,false]"},
        {"Interrogate", [&] { hub->Interrogate(11, true); }, "Interrogate", "[11,true]"},
        {"Trade", [&] { hub->Trade(11, false); }, "Trade", "[11,false]"},
        {"Fraud", [&] { hub->Fraud(11, true); }, "Fraud", "[11,true]"},
        {"SelectAction", [&] { hub->SelectAction(Enums::InterrogatorGameMafiaActionType::Trade); }, "SelectAction", "[2]"},
        {"Research", [&] { hub->Research(11, true); }, "Research", "[11,true]"},
        {"Target", [&] { hub->Target(11); }, "Target", "[11]"},
        {"VoteToGoOut", [&] { hub->VoteToGoOut(11); }, "VoteToGoOut", "[11]"},
        {"VoteToGoToDefense", [&] { hub->VoteToGoToDefense(11); }, "VoteToGoToDefense", "[11]"},
        {"ResumeTheGame", [&] { hub->ResumeTheGame(); }, "ResumeTheGame", "[]"},
        {"RequestToPauseTheGame", [&] { hub->RequestToPauseTheGame(); }, "RequestToPauseTheGame", "[]"},
        {"AcceptDoingInterrogateVoting", [&] { hub->AcceptDoingInterrogateVoting(); }, "SetDoingInterrogateVoting", "[true]"},
        {"RejectDoingInterrogateVoting", [&] { hub->RejectDoingInterrogateVoting(); }, "SetDoingInterrogateVoting", "[false]"},
        {"VoteForInterrogatedPlayerToGoOut", [&] { hub->VoteForInterrogatedPlayerToGoOut(11); }, "VoteForInterrogatedPlayerToGoOut", "[11]"},
        {"SendSticker", [&] { hub->SendSticker(21); }, "SendSticker", "[21]"},
    });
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
    for (const auto& line : Lines(engine::LogLevel::Plain))
        for (const auto& call : calls)
            if (line == call || line.rfind(call + ": ", 0) == 0) written.push_back(line);
    EXPECT_EQ(written, (std::vector<std::string>{"SendGift: 12 3"}));
}

}  // namespace
