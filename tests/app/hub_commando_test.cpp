// The Commando game hub's service: every server message raises its own event with its arguments
// decoded, and every call reaches the server as its method with its arguments.

#include "hub_services_support.hpp"

#include "Scripts/Services/HubService/CommandoGameHubService.hpp"

namespace {

using namespace hubtest;
using Mafia::Services::HubService::CommandoGameHubService;
namespace Enums = Mafia::Domain::Enums;
constexpr const char* kPath = "/signalr/commandoGame";

class CommandoHub : public HubServices {
protected:
    // The service with every event watched; the debug switch decides the received-message lines.
    void Open(bool debug) {
        hub = Make<CommandoGameHubService>(kPath, debug);
        auto& h = *hub;
        journal.Watch("challengeAccepted", h.challengeAccepted);
        journal.Watch("gameRemoved", h.gameRemoved);
        journal.Watch("challengeRequested", h.challengeRequested);
        journal.Watch("connected", h.connected);
        journal.Watch("covered", h.covered);
        journal.Watch("disconnected", h.disconnected);
        journal.Watch("disliked", h.disliked);
        journal.Watch("playerIsReadyToShoot", h.playerIsReadyToShoot);
        journal.Watch("shooted", h.shooted);
        journal.Watch("liked", h.liked);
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
        journal.Watch("statusQueryRequested", h.statusQueryRequested);
        journal.Watch("targeted", h.targeted);
        journal.Watch("votedToGoOut", h.votedToGoOut);
        journal.Watch("votedToGoToDefense", h.votedToGoToDefense);
        journal.Watch("playerKilled", h.playerKilled);
        journal.Watch("playerRestored", h.playerRestored);
        journal.Watch("gamePauseRequested", h.gamePauseRequested);
        journal.Watch("mafiaIsIdentifyingTheRole", h.mafiaIsIdentifyingTheRole);
        journal.Watch("mafiaTeamIntroduced", h.mafiaTeamIntroduced);
        journal.Watch("viewerCountChanged", h.viewerCountChanged);
        journal.Watch("stickerReceived", h.stickerReceived);
        journal.Watch("giftReceived", h.giftReceived);
    }
    std::shared_ptr<CommandoGameHubService> hub;
};

TEST_F(CommandoHub, ThreadedEveryMessageRaisesItsOwnEventWithItsArguments) {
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
        {"ViewerCountChanged", R"([3])", R"(viewerCountChanged(3))"},
        {"StickerReceived", R"([180,4])", R"(stickerReceived(180,4))"},
        {"PlayerIsReadyToShoot", R"([190])", R"(playerIsReadyToShoot(190))"},
        {"GameUpdated", R"([{"game":{"players":[{"id":17,"number":3}]},"hostAddress":"10.1.1.1"}])", "gameUpdated", {R"("id":17)", R"("number":3)", R"("hostAddress":"10.1.1.1")"}},
        {"Targeted", R"([210])", R"(targeted(210))"},
        {"PlayerKilled", R"([220])", R"(playerKilled(220))"},
        {"PlayerRestored", R"([230])", R"(playerRestored(230))"},
        {"GamePauseRequested", R"([240])", R"(gamePauseRequested(240))"},
        {"VotedToGoOut", R"([250])", R"(votedToGoOut(250))"},
        {"VotedToGoToDefense", R"([260])", R"(votedToGoToDefense(260))"},
        {"StatusQueryRequested", R"([270])", R"(statusQueryRequested(270))"},
        {"MarkedAsCitizenAim", R"([280,false])", R"(markedAsCitizenAim(280,false))"},
        {"MarkedAsIdentifyTheRole", R"([290,3,5])", R"(markedAsIdentifyTheRole(290,3,5))"},
        {"MarkedAsMafiaAim", R"([300,4,true])", R"(markedAsMafiaAim(300,4,true))"},
        {"MarkedAsProtectAgainstHostageTaker", R"([310,true])", R"(markedAsProtectAgainstHostageTaker(310,true))"},
        {"MarkedAsProtectAgainstMafiaShoot", R"([320,false])", R"(markedAsProtectAgainstMafiaShoot(320,false))"},
        {"MarkedAsSelectAction", R"([1,4])", R"(markedAsSelectAction(1,4))"},
        {"MarkedAsTakeHostage", R"([340,false])", R"(markedAsTakeHostage(340,false))"},
        {"SideInvestigated", R"([350,true])", R"(sideInvestigated(350,true))"},
        {"GunTaken", R"([360])", R"(gunTaken(360))"},
        {"MafiaIsIdentifyingTheRole", R"([])", R"(mafiaIsIdentifyingTheRole())"},
        {"GameRemoved", R"(["بازی حذف شد"])", R"(gameRemoved("بازی حذف شد"))"},
        {"MarkedAsGiveGun", R"([390,true])", R"(markedAsGiveGun(390,true))"},
        {"DoingNightActionNotified", R"([{"remainingSeconds":3,"mafiaIntroduceItSelf":{"teamPlayers":[{"playerId":2,"role":1}],"voiceToken":"vt-night"},"takeHostage":{"takingHostagePlayerId":9}}])", "doingNightActionNotified", {R"("mafiaIntroduceItSelf":{"teamPlayers":[{"playerId":2,"role":1}],"voiceToken":"vt-night"})", R"("takeHostage":{"takingHostagePlayerId":9})"}},
        {"MafiaTeamIntroduced", R"([{"teamPlayers":[{"playerId":2,"role":1}],"voiceToken":"vt-team"}])", "mafiaTeamIntroduced", {R"("teamPlayers":[{"playerId":2,"role":1}],"voiceToken":"vt-team")"}},
        {"Shooted", R"([420,false])", R"(shooted(420,false))"},
        {"GiftReceived", R"([430,431,5])", R"(giftReceived(430,431,5))"},
    });
    // The team voice tokens reached their listeners above, and no log line.
    for (auto level : {engine::LogLevel::Plain, engine::LogLevel::Warning, engine::LogLevel::Error})
        for (const auto& line : Lines(level)) EXPECT_EQ(line.find("vt-"), std::string::npos) << line;
}

TEST_F(CommandoHub, ThreadedEveryCallReachesTheServerAsItsMethodWithItsArguments) {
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
        {"ReadyToShoot", [&] { hub->ReadyToShoot(); }, "ReadyToShoot", "[]"},
        {"Like", [&] { hub->Like(); }, "Like", "[]"},
        {"RequestChallenge", [&] { hub->RequestChallenge(11); }, "RequestChallenge", "[11]"},
        {"RequestStatusQuery", [&] { hub->RequestStatusQuery(); }, "RequestStatusQuery", "[]"},
        {"CitizenAim", [&] { hub->CitizenAim(11, true); }, "CitizenAim", "[11,true]"},
        {"GetNightAction", [&] { hub->GetNightAction(); }, "GetNightAction", "[]"},
        {"GiveGun", [&] { hub->GiveGun(11, true); }, "GiveGun", "[11,true]"},
        {"IdentifyTheRole", [&] { hub->IdentifyTheRole(7, Enums::CommandoGameRole::Guard); }, "IdentifyTheRole", "[7,3]"},
        {"InvestigateSide", [&] { hub->InvestigateSide(11); }, "InvestigateSide", "[11]"},
        {"MafiaAim", [&] { hub->MafiaAim(11, false); }, "MafiaAim", "[11,false]"},
        {"ProtectAgainstHostageTaker", [&] { hub->ProtectAgainstHostageTaker(11, true); }, "ProtectAgainstHostageTaker", "[11,true]"},
        {"ProtectAgainstMafiaShoot", [&] { hub->ProtectAgainstMafiaShoot(11, false); }, "ProtectAgainstMafiaShoot", "[11,false]"},
        {"SelectAction", [&] { hub->SelectAction(Enums::CommadnoGameMafiaActionType::IdentifyTheRole); }, "SelectAction", "[1]"},
        {"Shoot", [&] { hub->Shoot(11); }, "Shoot", "[11]"},
        {"TakeGun", [&] { hub->TakeGun(11); }, "TakeGun", "[11]"},
        {"TakeHostage", [&] { hub->TakeHostage(11, false); }, "TakeHostage", "[11,false]"},
        {"Target", [&] { hub->Target(11); }, "Target", "[11]"},
        {"VoteToGoOut", [&] { hub->VoteToGoOut(11); }, "VoteToGoOut", "[11]"},
        {"VoteToGoToDefense", [&] { hub->VoteToGoToDefense(11); }, "VoteToGoToDefense", "[11]"},
        {"ResumeTheGame", [&] { hub->ResumeTheGame(); }, "ResumeTheGame", "[]"},
        {"RequestToPauseTheGame", [&] { hub->RequestToPauseTheGame(); }, "RequestToPauseTheGame", "[]"},
        {"SendSticker", [&] { hub->SendSticker(21); }, "SendSticker", "[21]"},
    });
    // The lines written before their calls, whatever the debug switch; no other call writes one.
    const std::vector<std::string> calls = {
        "AcceptChallenge", "CitizenAim", "Cover", "Dislike", "GetNightAction", "GiveGun", "GoNext",
        "IdentifyTheRole", "InvestigateSide", "KillPlayer", "Like", "MafiaAim", "ProtectAgainstHostageTaker",
        "ProtectAgainstMafiaShoot", "ReadyToShoot", "RequestChallenge", "RequestStatusQuery",
        "RequestToPauseTheGame", "RestorePlayer", "ResumeTheGame", "SelectAction", "SendGift", "SendSticker",
        "Shoot", "TakeGun", "TakeHostage", "Target", "VoteToGoOut", "VoteToGoToDefense",
    };
    std::vector<std::string> written;
    for (const auto& line : Lines(engine::LogLevel::Plain))
        for (const auto& call : calls)
            if (line == call || line.rfind(call + ": ", 0) == 0) written.push_back(line);
    EXPECT_EQ(written, (std::vector<std::string>{"SendGift: 12 3"}));
}

}  // namespace
