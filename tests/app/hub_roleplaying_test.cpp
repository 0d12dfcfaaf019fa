// The RolePlaying game hub's service: every server message raises its own event with its arguments
// decoded, and every call reaches the server as its method with its arguments.

#include "hub_services_support.hpp"

#include "Scripts/Services/HubService/RolePlayingGameHubService.hpp"

namespace {

using namespace hubtest;
using Mafia::Services::HubService::RolePlayingGameHubService;
namespace Enums = Mafia::Domain::Enums;
constexpr const char* kPath = "/signalr/CustomGame";

class RolePlayingHub : public HubServices {
protected:
    // The service with every event watched; the debug switch decides the received-message lines.
    void Open(bool debug) {
        hub = Make<RolePlayingGameHubService>(kPath, debug);
        auto& h = *hub;
        journal.Watch("challengeAccepted", h.challengeAccepted);
        journal.Watch("gameRemoved", h.gameRemoved);
        journal.Watch("challengeRequested", h.challengeRequested);
        journal.Watch("connected", h.connected);
        journal.Watch("covered", h.covered);
        journal.Watch("disconnected", h.disconnected);
        journal.Watch("disliked", h.disliked);
        journal.Watch("liked", h.liked);
        journal.Watch("gameUpdated", h.gameUpdated);
        journal.Watch("doingNightActionNotified", h.doingNightActionNotified);
        journal.Watch("statusQueryRequested", h.statusQueryRequested);
        journal.Watch("targeted", h.targeted);
        journal.Watch("votedToGoOut", h.votedToGoOut);
        journal.Watch("votedToGoToDefense", h.votedToGoToDefense);
        journal.Watch("playerKilled", h.playerKilled);
        journal.Watch("playerRestored", h.playerRestored);
        journal.Watch("gamePauseRequested", h.gamePauseRequested);
        journal.Watch("mafiaCommunicationStarted", h.mafiaCommunicationStarted);
        journal.Watch("masonCommunicationStarted", h.masonCommunicationStarted);
        journal.Watch("serialKillerCommunicationStarted", h.serialKillerCommunicationStarted);
        journal.Watch("viewerCountChanged", h.viewerCountChanged);
        journal.Watch("stickerReceived", h.stickerReceived);
        journal.Watch("investigatedByCop", h.investigatedByCop);
        journal.Watch("investigatedByMentalist", h.investigatedByMentalist);
        journal.Watch("investigatedByMortician", h.investigatedByMortician);
        journal.Watch("investigatedByNeapolitan", h.investigatedByNeapolitan);
        journal.Watch("investigatedByVanillaCop", h.investigatedByVanillaCop);
        journal.Watch("markedAsTrade", h.markedAsTrade);
        journal.Watch("markedAsShotByMafia", h.markedAsShotByMafia);
        journal.Watch("markedAsProtectAgainstShot", h.markedAsProtectAgainstShot);
        journal.Watch("markedAsRevive", h.markedAsRevive);
        journal.Watch("markedAsSew", h.markedAsSew);
        journal.Watch("markedAsShotBySerialKiller", h.markedAsShotBySerialKiller);
        journal.Watch("markedAsShotByStrongman", h.markedAsShotByStrongman);
        journal.Watch("markedAsShotByVigilante", h.markedAsShotByVigilante);
        journal.Watch("markedAsSilence", h.markedAsSilence);
        journal.Watch("playerIsReadyToShoot", h.playerIsReadyToShoot);
        journal.Watch("shotted", h.shotted);
        journal.Watch("playersSelectedByNostradamus", h.playersSelectedByNostradamus);
        journal.Watch("tracked", h.tracked);
        journal.Watch("unmarkedAsGiveGun", h.unmarkedAsGiveGun);
        journal.Watch("unmarkedAsLinkByCupid", h.unmarkedAsLinkByCupid);
        journal.Watch("watched", h.watched);
        journal.Watch("markedAsBlockRole", h.markedAsBlockRole);
        journal.Watch("markedAsCorruptGun", h.markedAsCorruptGun);
        journal.Watch("markedAsGiveArmor", h.markedAsGiveArmor);
        journal.Watch("markedAsGiveGun", h.markedAsGiveGun);
        journal.Watch("markedAsHypnotize", h.markedAsHypnotize);
        journal.Watch("markedAsImprison", h.markedAsImprison);
        journal.Watch("markedAsLinkByCupid", h.markedAsLinkByCupid);
        journal.Watch("markedAsMasonize", h.markedAsMasonize);
        journal.Watch("markedAsShotByMafiaStrongman", h.markedAsShotByMafiaStrongman);
        journal.Watch("markedAsProtectAgainstShotByMafiaDoctor", h.markedAsProtectAgainstShotByMafiaDoctor);
        journal.Watch("markedAsPriest", h.markedAsPriest);
        journal.Watch("markedAsConvert", h.markedAsConvert);
        journal.Watch("innocenceRevealed", h.innocenceRevealed);
        journal.Watch("samuraiIsReadyTokill", h.samuraiIsReadyTokill);
        journal.Watch("exploderIsReadyToKill", h.exploderIsReadyToKill);
        journal.Watch("samuraiSelectedToKill", h.samuraiSelectedToKill);
        journal.Watch("exploderSelectedToKill", h.exploderSelectedToKill);
        journal.Watch("markedAsShotByCommando", h.markedAsShotByCommando);
        journal.Watch("markedAsProtectAgainstRoleblocker", h.markedAsProtectAgainstRoleblocker);
        journal.Watch("markedAsGuessRole", h.markedAsGuessRole);
        journal.Watch("unmarkedAsGuessRole", h.unmarkedAsGuessRole);
        journal.Watch("mafiaConverted", h.mafiaConverted);
        journal.Watch("mafiaTraded", h.mafiaTraded);
        journal.Watch("mafiaStrongmanShooted", h.mafiaStrongmanShooted);
        journal.Watch("mafiaRoleGuessed", h.mafiaRoleGuessed);
        journal.Watch("markedAsInterrogate", h.markedAsInterrogate);
        journal.Watch("votedForInterrogatedPlayerToGoOut", h.votedForInterrogatedPlayerToGoOut);
        journal.Watch("markedAsResearch", h.markedAsResearch);
        journal.Watch("investigatedByJournalist", h.investigatedByJournalist);
        journal.Watch("markedAsFraud", h.markedAsFraud);
        journal.Watch("unmarkedAsLinkByInterroagtor", h.unmarkedAsLinkByInterroagtor);
        journal.Watch("giftReceived", h.giftReceived);
        journal.Watch("unmarkedAsSelectPlayersByNostradamus", h.unmarkedAsSelectPlayersByNostradamus);
    }
    std::shared_ptr<RolePlayingGameHubService> hub;
};

TEST_F(RolePlayingHub, ThreadedEveryMessageRaisesItsOwnEventWithItsArguments) {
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
        {"GameUpdated", R"([{"game":{"players":[{"id":17,"number":3,"isDead":true}]},"hostAddress":"10.1.1.1","port":5055}])", "gameUpdated", {R"("id":17)", R"("isDead":true)", R"("number":3)", R"("hostAddress":"10.1.1.1","port":5055)"}},
        {"Targeted", R"([200])", R"(targeted(200))"},
        {"PlayerKilled", R"([210])", R"(playerKilled(210))"},
        {"PlayerRestored", R"([220])", R"(playerRestored(220))"},
        {"GamePauseRequested", R"([230])", R"(gamePauseRequested(230))"},
        {"VotedToGoOut", R"([240])", R"(votedToGoOut(240))"},
        {"VotedToGoToDefense", R"([250])", R"(votedToGoToDefense(250))"},
        {"StatusQueryRequested", R"([260])", R"(statusQueryRequested(260))"},
        {"GameRemoved", R"(["بازی حذف شد"])", R"(gameRemoved("بازی حذف شد"))"},
        {"DoingNightActionNotified", R"([{"remainingSeconds":12.5,"cop":{"targetPlayerId":4}}])", "doingNightActionNotified", {R"("remainingSeconds":12.5)", R"("cop":{)", R"("targetPlayerId":4)"}},
        {"MafiaCommunicationStarted", R"([{"players":[{"id":2,"role":40}],"voiceToken":"vt-mafia"}])", "mafiaCommunicationStarted", {R"("players":[{"id":2,"role":40}],"voiceToken":"vt-mafia")"}},
        {"SerialKillerCommunicationStarted", R"([{"players":[{"id":8,"role":200}],"voiceToken":"vt-serial"}])", "serialKillerCommunicationStarted", {R"("players":[{"id":8,"role":200}],"voiceToken":"vt-serial")"}},
        {"MasonCommunicationStarted", R"([{"playerIds":[5,6],"voiceToken":"vt-mason","remainingSeconds":20}])", "masonCommunicationStarted", {R"("playerIds":[5,6],"voiceToken":"vt-mason","remainingSeconds":20)"}},
        {"InvestigatedByCop", R"([320,false])", R"(investigatedByCop(320,false))"},
        {"MarkedAsProtectAgainstShot", R"([330,true])", R"(markedAsProtectAgainstShot(330,true))"},
        {"MarkedAsRevive", R"([340,false])", R"(markedAsRevive(340,false))"},
        {"MarkedAsSew", R"([350,true])", R"(markedAsSew(350,true))"},
        {"MarkedAsShotByMafia", R"([360,4,true])", R"(markedAsShotByMafia(360,4,true))"},
        {"MarkedAsShotBySerialKiller", R"([370,4,false])", R"(markedAsShotBySerialKiller(370,4,false))"},
        {"MarkedAsShotByStrongman", R"([380,false])", R"(markedAsShotByStrongman(380,false))"},
        {"MarkedAsShotByVigilante", R"([390,true])", R"(markedAsShotByVigilante(390,true))"},
        {"MarkedAsSilence", R"([400,false])", R"(markedAsSilence(400,false))"},
        {"MarkedAsTrade", R"([410,true])", R"(markedAsTrade(410,true))"},
        {"PlayerIsReadyToShoot", R"([420])", R"(playerIsReadyToShoot(420))"},
        {"SamuraiIsReadyToKill", R"([430])", R"(samuraiIsReadyTokill(430))"},
        {"ExploderIsReadyToKill", R"([440])", R"(exploderIsReadyToKill(440))"},
        {"ExploderSelectedToKill", R"([450])", R"(exploderSelectedToKill(450))"},
        {"SamuraiSelectedToKill", R"([460])", R"(samuraiSelectedToKill(460))"},
        {"PlayersSelectedByNostradamus", R"([470,471,472,true])", R"(playersSelectedByNostradamus(470,471,472,true))"},
        {"Shotted", R"([480,false,true])", R"(shotted(480,false,true))"},
        {"Tracked", R"([490,[7,9]])", R"(tracked(490,[7,9]))"},
        {"UnmarkedAsGiveGun", R"([500])", R"(unmarkedAsGiveGun(500))"},
        {"InnocenceRevealed", R"([510])", R"(innocenceRevealed(510))"},
        {"UnmarkedAsLinkByCupid", R"([])", R"(unmarkedAsLinkByCupid())"},
        {"MafiaConverted", R"([])", R"(mafiaConverted())"},
        {"MafiaTraded", R"([])", R"(mafiaTraded())"},
        {"MafiaStrongmanShooted", R"([])", R"(mafiaStrongmanShooted())"},
        {"MafiaRoleGuessed", R"([])", R"(mafiaRoleGuessed())"},
        {"UnmarkedAsSelectPlayersByNostradamus", R"([])", R"(unmarkedAsSelectPlayersByNostradamus())"},
        {"Watched", R"([580,[7,9]])", R"(watched(580,[7,9]))"},
        {"InvestigatedByMentalist", R"([590,591,false])", R"(investigatedByMentalist(590,591,false))"},
        {"InvestigatedByMortician", R"([600,40,1])", R"(investigatedByMortician(600,40,1))"},
        {"InvestigatedByNeapolitan", R"([610,true])", R"(investigatedByNeapolitan(610,true))"},
        {"InvestigatedByVanillaCop", R"([620,false])", R"(investigatedByVanillaCop(620,false))"},
        {"MarkedAsBlockRole", R"([630,true])", R"(markedAsBlockRole(630,true))"},
        {"MarkedAsCorruptGun", R"([640,false])", R"(markedAsCorruptGun(640,false))"},
        {"MarkedAsGiveArmor", R"([650,true])", R"(markedAsGiveArmor(650,true))"},
        {"MarkedAsGiveGun", R"([660,false])", R"(markedAsGiveGun(660,false))"},
        {"MarkedAsHypnotize", R"([670,true])", R"(markedAsHypnotize(670,true))"},
        {"MarkedAsImprison", R"([680,false])", R"(markedAsImprison(680,false))"},
        {"MarkedAsLinkByCupid", R"([690,691])", R"(markedAsLinkByCupid(690,691))"},
        {"MarkedAsMasonize", R"([700,false])", R"(markedAsMasonize(700,false))"},
        {"MarkedAsShotByMafiaStrongman", R"([710,true])", R"(markedAsShotByMafiaStrongman(710,true))"},
        {"MarkedAsProtectAgainstShotByMafiaDoctor", R"([720,false])", R"(markedAsProtectAgainstShotByMafiaDoctor(720,false))"},
        {"MarkedAsPriest", R"([730,true])", R"(markedAsPriest(730,true))"},
        {"MarkedAsConvert", R"([740,false])", R"(markedAsConvert(740,false))"},
        {"MarkedAsProtectAgainstRoleblocker", R"([750,true])", R"(markedAsProtectAgainstRoleblocker(750,true))"},
        {"MarkedAsShotByCommando", R"([760,false])", R"(markedAsShotByCommando(760,false))"},
        {"MarkedAsGuessRole", R"([770,40])", R"(markedAsGuessRole(770,40))"},
        {"UnmarkedAsGuessRole", R"([])", R"(unmarkedAsGuessRole())"},
        {"GiftReceived", R"([790,791,5])", R"(giftReceived(790,791,5))"},
        {"MarkedAsInterrogate", R"([800,801])", R"(markedAsInterrogate(800,801))"},
        {"InvestigatedByJournalist", R"([810,true])", R"(investigatedByJournalist(810,true))"},
        {"MarkedAsResearch", R"([820,false])", R"(markedAsResearch(820,false))"},
        {"MarkedAsFraud", R"([830,true])", R"(markedAsFraud(830,true))"},
        {"VotedForInterrogatedPlayerToGoOut", R"([840])", R"(votedForInterrogatedPlayerToGoOut(840))"},
        {"UnmarkedAsInterrogate", R"([])", R"(unmarkedAsLinkByInterroagtor())"},
    });
    // The team voice tokens reached their listeners above, and no log line.
    for (auto level : {engine::LogLevel::Plain, engine::LogLevel::Warning, engine::LogLevel::Error})
        for (const auto& line : Lines(level)) EXPECT_EQ(line.find("vt-"), std::string::npos) << line;
}

TEST_F(RolePlayingHub, ThreadedEveryCallReachesTheServerAsItsMethodWithItsArguments) {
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
        {"Target", [&] { hub->Target(11); }, "Target", "[11]"},
        {"VoteToGoOut", [&] { hub->VoteToGoOut(11); }, "VoteToGoOut", "[11]"},
        {"VoteToGoToDefense", [&] { hub->VoteToGoToDefense(11); }, "VoteToGoToDefense", "[11]"},
        {"ResumeTheGame", [&] { hub->ResumeTheGame(); }, "ResumeTheGame", "[]"},
        {"RequestToPauseTheGame", [&] { hub->RequestToPauseTheGame(); }, "RequestToPauseTheGame", "[]"},
        {"SendSticker", [&] { hub->SendSticker(21); }, "SendSticker", "[21]"},
        {"InvestigateByCop", [&] { hub->InvestigateByCop(11); }, "InvestigateByCop", "[11]"},
        {"InvestigateByJournalist", [&] { hub->InvestigateByJournalist(7); }, "InvestigateByJournalist", "[7]"},
        {"InvestigateByMentalist", [&] { hub->InvestigateByMentalist(11, 12); }, "InvestigateByMentalist", "[11,12]"},
        {"InvestigateByMortician", [&] { hub->InvestigateByMortician(11); }, "InvestigateByMortician", "[11]"},
        {"InvestigateByNeapolitan", [&] { hub->InvestigateByNeapolitan(11); }, "InvestigateByNeapolitan", "[11]"},
        {"InvestigateByVanillaCop", [&] { hub->InvestigateByVanillaCop(11); }, "InvestigateByVanillaCop", "[11]"},
        {"MarkAsShotByMafia", [&] { hub->MarkAsShotByMafia(11, true); }, "MarkAsShotByMafia", "[11,true]"},
        {"MarkAsTrade", [&] { hub->MarkAsTrade(11, false); }, "MarkAsTrade", "[11,false]"},
        {"MarkAsBlockRole", [&] { hub->MarkAsBlockRole(11, true); }, "MarkAsBlockRole", "[11,true]"},
        {"MarkAsCorruptGun", [&] { hub->MarkAsCorruptGun(11, false); }, "MarkAsCorruptGun", "[11,false]"},
        {"MarkAsGiveGun", [&] { hub->MarkAsGiveGun(11, true); }, "MarkAsGiveGun", "[11,true]"},
        {"MarkAsGiveArmor", [&] { hub->MarkAsGiveArmor(11, false); }, "MarkAsGiveArmor", "[11,false]"},
        {"MarkAsHypnotize", [&] { hub->MarkAsHypnotize(11, true); }, "MarkAsHypnotize", "[11,true]"},
        {"MarkAsImprison", [&] { hub->MarkAsImprison(11, false); }, "MarkAsImprison", "[11,false]"},
        {"MarkAsMasonize", [&] { hub->MarkAsMasonize(11, true); }, "MarkAsMasonize", "[11,true]"},
        {"MarkAsProtectAgainstShot", [&] { hub->MarkAsProtectAgainstShot(11, false); }, "MarkAsProtectAgainstShot", "[11,false]"},
        {"MarkAsRevive", [&] { hub->MarkAsRevive(11, true); }, "MarkAsRevive", "[11,true]"},
        {"MarkAsSew", [&] { hub->MarkAsSew(11, false); }, "MarkAsSew", "[11,false]"},
        {"MarkAsShotByStrongman", [&] { hub->MarkAsShotByStrongman(11, true); }, "MarkAsShotByStrongman", "[11,true]"},
        {"MarkAsShotBySerialKiller", [&] { hub->MarkAsShotBySerialKiller(11, false); }, "MarkAsShotBySerialKiller", "[11,false]"},
        {"MarkAsShotByVigilante", [&] { hub->MarkAsShotByVigilante(11, true); }, "MarkAsShotByVigilante", "[11,true]"},
        {"MarkAsSilence", [&] { hub->MarkAsSilence(11, false); }, "MarkAsSilence", "[11,false]"},
        {"Shoot", [&] { hub->Shoot(11); }, "Shoot", "[11]"},
        {"Track", [&] { hub->Track(11); }, "Track", "[11]"},
        {"UnMarkAsGiveGun", [&] { hub->UnMarkAsGiveGun(11); }, "UnMarkAsGiveGun", "[11]"},
        {"UnMarkAsLinkByCupid", [&] { hub->UnMarkAsLinkByCupid(); }, "UnMarkAsLinkByCupid", "[]"},
        {"Watch", [&] { hub->Watch(11); }, "Watch", "[11]"},
        {"ReadyToShoot", [&] { hub->ReadyToShoot(); }, "ReadyToShoot", "[]"},
        {"ReadyToKillByExploder", [&] { hub->ReadyToKillByExploder(); }, "ReadyToKillByExploder", "[]"},
        {"ReadyToKillBySamurai", [&] { hub->ReadyToKillBySamurai(); }, "ReadyToKillBySamurai", "[]"},
        {"CancelTheVote", [&] { hub->CancelTheVote(); }, "CancelTheVote", "[]"},
        {"RevealInnocence", [&] { hub->RevealInnocence(); }, "RevealInnocence", "[]"},
        {"SelectToKillByExploder", [&] { hub->SelectToKillByExploder(11); }, "SelectToKillByExploder", "[11]"},
        {"SelectToKillBySamurai", [&] { hub->SelectToKillBySamurai(11); }, "SelectToKillBySamurai", "[11]"},
        {"MarkAsLinkByCupid", [&] { hub->MarkAsLinkByCupid(11, 12); }, "MarkAsLinkByCupid", "[11,12]"},
        {"SelectPlayersByNostradamus", [&] { hub->SelectPlayersByNostradamus(4, 5, 9007199254740993); }, "SelectPlayersByNostradamus", "[4,5,9007199254740993]"},
        {"MarkAsShotByMafiaStrongman", [&] { hub->MarkAsShotByMafiaStrongman(11, true); }, "MarkAsShotByMafiaStrongman", "[11,true]"},
        {"MarkAsPriest", [&] { hub->MarkAsPriest(11, false); }, "MarkAsPriest", "[11,false]"},
        {"MarkAsConvert", [&] { hub->MarkAsConvert(11, true); }, "MarkAsConvert", "[11,true]"},
        {"MarkAsProtectAgainstShotByMafiaDoctor", [&] { hub->MarkAsProtectAgainstShotByMafiaDoctor(11, false); }, "MarkAsProtectAgainstShotByMafiaDoctor", "[11,false]"},
        {"MarkAsProtectAgainstRoleblocker", [&] { hub->MarkAsProtectAgainstRoleblocker(11, true); }, "MarkAsProtectAgainstRoleblocker", "[11,true]"},
        {"MarkAsShotByCommando", [&] { hub->MarkAsShotByCommando(11, false); }, "MarkAsShotByCommando", "[11,false]"},
        {"MarkAsGuessRole", [&] { hub->MarkAsGuessRole(7, Enums::RolePlayingGameRole::Mafia); }, "MarkAsGuessRole", "[7,40]"},
        {"UnmarkAsGuessRole", [&] { hub->UnmarkAsGuessRole(); }, "UnmarkAsGuessRole", "[]"},
        {"AcceptDoingInterrogateVoting", [&] { hub->AcceptDoingInterrogateVoting(); }, "SetDoingInterrogateVoting", "[true]"},
        {"RejectDoingInterrogateVoting", [&] { hub->RejectDoingInterrogateVoting(); }, "SetDoingInterrogateVoting", "[false]"},
        {"VoteForInterrogatedPlayerToGoOut", [&] { hub->VoteForInterrogatedPlayerToGoOut(11); }, "VoteForInterrogatedPlayerToGoOut", "[11]"},
        {"MarkAsInterrogate", [&] { hub->MarkAsInterrogate(11, 12); }, "MarkAsInterrogate", "[11,12]"},
        {"MarkAsResearch", [&] { hub->MarkAsResearch(5, true); }, "MarkAsResearch", "[5,true]"},
        {"MarkAsFraud", [&] { hub->MarkAsFraud(5, false); }, "MarkAsFraud", "[5,false]"},
        {"UnMarkAsInterrogate", [&] { hub->UnMarkAsInterrogate(); }, "UnMarkAsInterrogate", "[]"},
    });
    // The lines written before their calls, whatever the debug switch; no other call writes one.
    const std::vector<std::string> calls = {
        "AcceptChallenge", "AcceptDoingInterrogateVoting", "CancelTheVote", "Cover", "Dislike",
        "GetNightAction", "GoNext", "InvestigateByCop", "InvestigateByJournalist", "InvestigateByMentalist",
        "InvestigateByMortician", "InvestigateByNeapolitan", "InvestigateByVanillaCop", "KillPlayer", "Like",
        "MarkAsBlockRole", "MarkAsConvert", "MarkAsCorruptGun", "MarkAsFraud", "MarkAsGiveArmor",
        "MarkAsGiveGun", "MarkAsGuessRole", "MarkAsHypnotize", "MarkAsImprison", "MarkAsInterrogate",
        "MarkAsLinkByCupid", "MarkAsMasonize", "MarkAsPriest", "MarkAsProtectAgainstRoleblocker",
        "MarkAsProtectAgainstShot", "MarkAsProtectAgainstShotByMafiaDoctor", "MarkAsResearch",
        "MarkAsRevive", "MarkAsSew", "MarkAsShotByCommando", "MarkAsShotByMafia",
        "MarkAsShotByMafiaStrongman", "MarkAsShotBySerialKiller", "MarkAsShotByStrongman",
        "MarkAsShotByVigilante", "MarkAsSilence", "MarkAsTrade", "ReadyToKillByExploder",
        "ReadyToKillBySamurai", "ReadyToShoot", "RejectDoingInterrogateVoting", "RequestChallenge",
        "RequestStatusQuery", "RequestToPauseTheGame", "RestorePlayer", "ResumeTheGame", "RevealInnocence",
        "SelectPlayersByNostradamus", "SelectToKillByExploder", "SelectToKillBySamurai", "SendGift",
        "SendSticker", "SetDoingInterrogateVoting", "Shoot", "Target", "Track", "UnMarkAsGiveGun",
        "UnMarkAsInterrogate", "UnMarkAsLinkByCupid", "UnmarkAsGuessRole",
        "VoteForInterrogatedPlayerToGoOut", "VoteToGoOut", "VoteToGoToDefense", "Watch",
    };
    std::vector<std::string> written;
    for (const auto& line : Lines(engine::LogLevel::Plain))
        for (const auto& call : calls)
            if (line == call || line.rfind(call + ": ", 0) == 0) written.push_back(line);
    EXPECT_EQ(written, (std::vector<std::string>{"SendGift: 12 3", "InvestigateByJournalist: 7", "SetDoingInterrogateVoting", "SetDoingInterrogateVoting", "VoteForInterrogatedPlayerToGoOut", "MarkAsInterrogate", "MarkAsResearch: 5 True", "MarkAsFraud: 5 False", "UnMarkAsInterrogate"}));
}

}  // namespace
