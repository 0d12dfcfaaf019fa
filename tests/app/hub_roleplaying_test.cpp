// The RolePlaying game hub's service: every server message raises its own event with its arguments
// decoded, and every call reaches the server as its method with its arguments.

#include "hub_game_support.hpp"

#include "Scripts/Services/HubService/RolePlayingGameHubService.hpp"

namespace {

using namespace hubtest;
using Mafia::Services::HubService::RolePlayingGameHubService;
namespace Enums = Mafia::Domain::Enums;
// The service, the connection and every expected message or call in these tests share this path.
constexpr const char* kPath = "/signalr/CustomGame";

// There is no SetUp here, because each test picks its own debug switch. A test calls Open first,
// and only then connects and runs its rows, which compare the journal's text with the label and
// arguments of each event.
class RolePlayingHub : public HubServices {
protected:
    // The service with every event watched; the debug switch decides the received-message lines.
    void Open(bool debug) {
        // The switch is passed on when the service is made, so a test that needs the other setting
        // has to open another service.
        hub = Make<RolePlayingGameHubService>(kPath, debug);
        auto& h = *hub;
        // Watches the events that come with the shared game hub rows. The list below adds this
        // hub's own events, and the first test joins the two sets of rows in the same way. An
        // event missing from both would leave its row without any journal entry to match.
        WatchGameHub(journal, h);
        journal.Watch("gameUpdated", h.gameUpdated);
        // Its argument is an object with a part for a role inside, so the row looks for fragments
        // such as "cop":{ and "targetPlayerId":4 rather than for the whole text.
        journal.Watch("doingNightActionNotified", h.doingNightActionNotified);
        // The three communication events carry a voice token. The mafia and serial killer ones
        // list players with their roles, while the mason one lists bare playerIds and adds
        // remainingSeconds.
        journal.Watch("mafiaCommunicationStarted", h.mafiaCommunicationStarted);
        journal.Watch("masonCommunicationStarted", h.masonCommunicationStarted);
        journal.Watch("serialKillerCommunicationStarted", h.serialKillerCommunicationStarted);
        // The investigation events differ in shape, so their rows cannot be copied from one
        // another: the cop's is an id and a flag, (150,true), the mentalist's two ids and a flag,
        // (420,421,true), and the mortician's three numbers, (430,40,1).
        journal.Watch("investigatedByCop", h.investigatedByCop);
        journal.Watch("investigatedByMentalist", h.investigatedByMentalist);
        journal.Watch("investigatedByMortician", h.investigatedByMortician);
        journal.Watch("investigatedByNeapolitan", h.investigatedByNeapolitan);
        journal.Watch("investigatedByVanillaCop", h.investigatedByVanillaCop);
        journal.Watch("markedAsTrade", h.markedAsTrade);
        // This event and markedAsShotBySerialKiller have a number between the id and the flag, as
        // in (190,4,false). The other markedAsShotBy events have only the id and the flag.
        journal.Watch("markedAsShotByMafia", h.markedAsShotByMafia);
        // Three events share this beginning: this one, the mafia doctor's and the roleblocker's.
        // Their rows use the ids 160, 550 and 580, so an event raised by the wrong message shows
        // in the number as well as in the name.
        journal.Watch("markedAsProtectAgainstShot", h.markedAsProtectAgainstShot);
        journal.Watch("markedAsRevive", h.markedAsRevive);
        journal.Watch("markedAsSew", h.markedAsSew);
        journal.Watch("markedAsShotBySerialKiller", h.markedAsShotBySerialKiller);
        journal.Watch("markedAsShotByStrongman", h.markedAsShotByStrongman);
        journal.Watch("markedAsShotByVigilante", h.markedAsShotByVigilante);
        journal.Watch("markedAsSilence", h.markedAsSilence);
        journal.Watch("playerIsReadyToShoot", h.playerIsReadyToShoot);
        // Two flags follow the id, and the row sends true and then false, so swapping them would
        // change the text.
        journal.Watch("shotted", h.shotted);
        // Three ids and a flag. The ids 300, 301 and 302 are all different, which pins their order
        // too.
        journal.Watch("playersSelectedByNostradamus", h.playersSelectedByNostradamus);
        // Takes an id and a list of ids. The watched event has the same shape and even the same
        // list [7,9], so only the label and the first id, 320 against 410, tell them apart.
        journal.Watch("tracked", h.tracked);
        // Removing this mark names an id, as in (330), whereas removing the cupid link, the
        // guessed role, the interrogation or the Nostradamus selection takes no argument.
        journal.Watch("unmarkedAsGiveGun", h.unmarkedAsGiveGun);
        journal.Watch("unmarkedAsLinkByCupid", h.unmarkedAsLinkByCupid);
        journal.Watch("watched", h.watched);
        journal.Watch("markedAsBlockRole", h.markedAsBlockRole);
        journal.Watch("markedAsCorruptGun", h.markedAsCorruptGun);
        journal.Watch("markedAsGiveArmor", h.markedAsGiveArmor);
        journal.Watch("markedAsGiveGun", h.markedAsGiveGun);
        journal.Watch("markedAsHypnotize", h.markedAsHypnotize);
        journal.Watch("markedAsImprison", h.markedAsImprison);
        // The two linked ids are sent as 520 and 521, so a swap would show.
        journal.Watch("markedAsLinkByCupid", h.markedAsLinkByCupid);
        journal.Watch("markedAsMasonize", h.markedAsMasonize);
        journal.Watch("markedAsShotByMafiaStrongman", h.markedAsShotByMafiaStrongman);
        journal.Watch("markedAsProtectAgainstShotByMafiaDoctor", h.markedAsProtectAgainstShotByMafiaDoctor);
        journal.Watch("markedAsPriest", h.markedAsPriest);
        journal.Watch("markedAsConvert", h.markedAsConvert);
        journal.Watch("innocenceRevealed", h.innocenceRevealed);
        // The label copies the member's lower-case k, while the message is SamuraiIsReadyToKill.
        // The row has to expect samuraiIsReadyTokill(260).
        journal.Watch("samuraiIsReadyTokill", h.samuraiIsReadyTokill);
        journal.Watch("exploderIsReadyToKill", h.exploderIsReadyToKill);
        // The ready and selected events of the samurai and the exploder all carry a single id.
        // Their rows use 260, 270, 280 and 290, so mixed-up handlers would not pass.
        journal.Watch("samuraiSelectedToKill", h.samuraiSelectedToKill);
        journal.Watch("exploderSelectedToKill", h.exploderSelectedToKill);
        journal.Watch("markedAsShotByCommando", h.markedAsShotByCommando);
        journal.Watch("markedAsProtectAgainstRoleblocker", h.markedAsProtectAgainstRoleblocker);
        // The second argument is a role in its number form, as in (600,40). The call test sends
        // the same 40 for RolePlayingGameRole::Mafia.
        journal.Watch("markedAsGuessRole", h.markedAsGuessRole);
        journal.Watch("unmarkedAsGuessRole", h.unmarkedAsGuessRole);
        // This event and the three after it take no arguments, so the label is all that tells them
        // apart in the journal.
        journal.Watch("mafiaConverted", h.mafiaConverted);
        journal.Watch("mafiaTraded", h.mafiaTraded);
        journal.Watch("mafiaStrongmanShooted", h.mafiaStrongmanShooted);
        journal.Watch("mafiaRoleGuessed", h.mafiaRoleGuessed);
        // Takes two ids, unlike the marks that carry an id and a flag. The row sends 620 and 621
        // so that their order is checked.
        journal.Watch("markedAsInterrogate", h.markedAsInterrogate);
        journal.Watch("votedForInterrogatedPlayerToGoOut", h.votedForInterrogatedPlayerToGoOut);
        journal.Watch("markedAsResearch", h.markedAsResearch);
        journal.Watch("investigatedByJournalist", h.investigatedByJournalist);
        journal.Watch("markedAsFraud", h.markedAsFraud);
        // Raised by the message UnmarkedAsInterrogate, whose name differs from the event's. The
        // label keeps the member's spelling, and the last row of the first test expects exactly
        // that text.
        journal.Watch("unmarkedAsLinkByInterroagtor", h.unmarkedAsLinkByInterroagtor);
        journal.Watch("unmarkedAsSelectPlayersByNostradamus", h.unmarkedAsSelectPlayersByNostradamus);
    }
    // Null until Open has run, so nothing may be called through it before then.
    std::shared_ptr<RolePlayingGameHubService> hub;
};

// In this hub's own rows the first id is different for each message that sends a plain id, from
// 150 up to 660. A handler that raised the wrong event or passed on another message's arguments
// would therefore be seen in the text.
TEST_F(RolePlayingHub, ThreadedEveryMessageRaisesItsOwnEventWithItsArguments) {
    // The switch must be on here. The check at the end looks for voice tokens in the log, and it
    // would prove little if the lines for received messages were not being written at all.
    Open(true);
    ASSERT_TRUE(Connect(*hub, kPath));
    // Joined puts the shared game hub rows and this hub's own rows into one list. A three-part row
    // gives the whole event text. A four-part row gives the event name and fragments, used where
    // the argument is an object. The tokens start with "vt-" so that the loop after the rows can
    // find any of them in a plain, warning or error line.
    ExpectRaised(kPath, Joined(GameHubMessageCases(), {
        {"GameUpdated", R"([{"game":{"players":[{"id":17,"number":3,"isDead":true}]},"hostAddress":"10.1.1.1","port":5055}])", "gameUpdated", {R"("id":17)", R"("isDead":true)", R"("number":3)", R"("hostAddress":"10.1.1.1","port":5055)"}},
        {"DoingNightActionNotified", R"([{"remainingSeconds":12.5,"cop":{"targetPlayerId":4}}])", "doingNightActionNotified", {R"("remainingSeconds":12.5)", R"("cop":{)", R"("targetPlayerId":4)"}},
        {"MafiaCommunicationStarted", R"([{"players":[{"id":2,"role":40}],"voiceToken":"vt-mafia"}])", "mafiaCommunicationStarted", {R"("players":[{"id":2,"role":40}],"voiceToken":"vt-mafia")"}},
        {"SerialKillerCommunicationStarted", R"([{"players":[{"id":8,"role":200}],"voiceToken":"vt-serial"}])", "serialKillerCommunicationStarted", {R"("players":[{"id":8,"role":200}],"voiceToken":"vt-serial")"}},
        {"MasonCommunicationStarted", R"([{"playerIds":[5,6],"voiceToken":"vt-mason","remainingSeconds":20}])", "masonCommunicationStarted", {R"("playerIds":[5,6],"voiceToken":"vt-mason","remainingSeconds":20)"}},
        {"InvestigatedByCop", R"([150,true])", R"(investigatedByCop(150,true))"},
        {"MarkedAsProtectAgainstShot", R"([160,false])", R"(markedAsProtectAgainstShot(160,false))"},
        {"MarkedAsRevive", R"([170,true])", R"(markedAsRevive(170,true))"},
        {"MarkedAsSew", R"([180,false])", R"(markedAsSew(180,false))"},
        {"MarkedAsShotByMafia", R"([190,4,false])", R"(markedAsShotByMafia(190,4,false))"},
        {"MarkedAsShotBySerialKiller", R"([200,4,true])", R"(markedAsShotBySerialKiller(200,4,true))"},
        {"MarkedAsShotByStrongman", R"([210,true])", R"(markedAsShotByStrongman(210,true))"},
        {"MarkedAsShotByVigilante", R"([220,false])", R"(markedAsShotByVigilante(220,false))"},
        {"MarkedAsSilence", R"([230,true])", R"(markedAsSilence(230,true))"},
        {"MarkedAsTrade", R"([240,false])", R"(markedAsTrade(240,false))"},
        {"PlayerIsReadyToShoot", R"([250])", R"(playerIsReadyToShoot(250))"},
        {"SamuraiIsReadyToKill", R"([260])", R"(samuraiIsReadyTokill(260))"},
        {"ExploderIsReadyToKill", R"([270])", R"(exploderIsReadyToKill(270))"},
        {"ExploderSelectedToKill", R"([280])", R"(exploderSelectedToKill(280))"},
        {"SamuraiSelectedToKill", R"([290])", R"(samuraiSelectedToKill(290))"},
        {"PlayersSelectedByNostradamus", R"([300,301,302,false])", R"(playersSelectedByNostradamus(300,301,302,false))"},
        {"Shotted", R"([310,true,false])", R"(shotted(310,true,false))"},
        {"Tracked", R"([320,[7,9]])", R"(tracked(320,[7,9]))"},
        {"UnmarkedAsGiveGun", R"([330])", R"(unmarkedAsGiveGun(330))"},
        {"InnocenceRevealed", R"([340])", R"(innocenceRevealed(340))"},
        {"UnmarkedAsLinkByCupid", R"([])", R"(unmarkedAsLinkByCupid())"},
        {"MafiaConverted", R"([])", R"(mafiaConverted())"},
        {"MafiaTraded", R"([])", R"(mafiaTraded())"},
        {"MafiaStrongmanShooted", R"([])", R"(mafiaStrongmanShooted())"},
        {"MafiaRoleGuessed", R"([])", R"(mafiaRoleGuessed())"},
        {"UnmarkedAsSelectPlayersByNostradamus", R"([])", R"(unmarkedAsSelectPlayersByNostradamus())"},
        {"Watched", R"([410,[7,9]])", R"(watched(410,[7,9]))"},
        {"InvestigatedByMentalist", R"([420,421,true])", R"(investigatedByMentalist(420,421,true))"},
        {"InvestigatedByMortician", R"([430,40,1])", R"(investigatedByMortician(430,40,1))"},
        {"InvestigatedByNeapolitan", R"([440,false])", R"(investigatedByNeapolitan(440,false))"},
        {"InvestigatedByVanillaCop", R"([450,true])", R"(investigatedByVanillaCop(450,true))"},
        {"MarkedAsBlockRole", R"([460,false])", R"(markedAsBlockRole(460,false))"},
        {"MarkedAsCorruptGun", R"([470,true])", R"(markedAsCorruptGun(470,true))"},
        {"MarkedAsGiveArmor", R"([480,false])", R"(markedAsGiveArmor(480,false))"},
        {"MarkedAsGiveGun", R"([490,true])", R"(markedAsGiveGun(490,true))"},
        {"MarkedAsHypnotize", R"([500,false])", R"(markedAsHypnotize(500,false))"},
        {"MarkedAsImprison", R"([510,true])", R"(markedAsImprison(510,true))"},
        {"MarkedAsLinkByCupid", R"([520,521])", R"(markedAsLinkByCupid(520,521))"},
        {"MarkedAsMasonize", R"([530,true])", R"(markedAsMasonize(530,true))"},
        {"MarkedAsShotByMafiaStrongman", R"([540,false])", R"(markedAsShotByMafiaStrongman(540,false))"},
        {"MarkedAsProtectAgainstShotByMafiaDoctor", R"([550,true])", R"(markedAsProtectAgainstShotByMafiaDoctor(550,true))"},
        {"MarkedAsPriest", R"([560,false])", R"(markedAsPriest(560,false))"},
        {"MarkedAsConvert", R"([570,true])", R"(markedAsConvert(570,true))"},
        {"MarkedAsProtectAgainstRoleblocker", R"([580,false])", R"(markedAsProtectAgainstRoleblocker(580,false))"},
        {"MarkedAsShotByCommando", R"([590,true])", R"(markedAsShotByCommando(590,true))"},
        {"MarkedAsGuessRole", R"([600,40])", R"(markedAsGuessRole(600,40))"},
        {"UnmarkedAsGuessRole", R"([])", R"(unmarkedAsGuessRole())"},
        {"MarkedAsInterrogate", R"([620,621])", R"(markedAsInterrogate(620,621))"},
        {"InvestigatedByJournalist", R"([630,true])", R"(investigatedByJournalist(630,true))"},
        {"MarkedAsResearch", R"([640,false])", R"(markedAsResearch(640,false))"},
        {"MarkedAsFraud", R"([650,true])", R"(markedAsFraud(650,true))"},
        {"VotedForInterrogatedPlayerToGoOut", R"([660])", R"(votedForInterrogatedPlayerToGoOut(660))"},
        {"UnmarkedAsInterrogate", R"([])", R"(unmarkedAsLinkByInterroagtor())"},
    }));
    // The team voice tokens reached their listeners above, and no log line.
    for (auto level : {engine::LogLevel::Plain, engine::LogLevel::Warning, engine::LogLevel::Error})
        for (const auto& line : Lines(level)) EXPECT_EQ(line.find("vt-"), std::string::npos) << line;
}

// Checks two things about the same run of calls: what the server receives, and which calls leave a
// plain line in the log.
TEST_F(RolePlayingHub, ThreadedEveryCallReachesTheServerAsItsMethodWithItsArguments) {
    // With the switch off, the lines gathered at the end do not come from debug output, so they
    // show what the calls write by themselves.
    Open(false);
    ASSERT_TRUE(Connect(*hub, kPath));
    // Most rows reuse the id 11, so it is the method name that tells those calls apart, and the
    // flags alternate between true and false to show that they are passed on.
    // AcceptDoingInterrogateVoting and RejectDoingInterrogateVoting both arrive as
    // SetDoingInterrogateVoting, with true and false. The enum role arrives as its number, 40. The
    // third Nostradamus id, 2^53 + 1, would lose its last digit if it went through a double.
    ExpectInvoked(kPath, Joined(GameHubCallCases(*hub), {
        {"InvestigateByCop", [&] { hub->InvestigateByCop(11); }, "InvestigateByCop", "[11]"},
        {"InvestigateByJournalist", [&] { hub->InvestigateByJournalist(7); }, "InvestigateByJournalist", "[7]"},
        {"InvestigateByMentalist", [&] { hub->InvestigateByMentalist(11, 12); }, "InvestigateByMentalist", "[11,12]"},
        {"InvestigateByMortician", [&] { hub->InvestigateByMortician(11); }, "InvestigateByMortician", "[11]"},
        {"InvestigateByNeapolitan", [&] { hub->InvestigateByNeapolitan(11); }, "InvestigateByNeapolitan", "[11]"},
        {"InvestigateByVanillaCop", [&] { hub->InvestigateByVanillaCop(11); }, "InvestigateByVanillaCop", "[11]"},
        {"MarkAsShotByMafia", [&] { hub->MarkAsShotByMafia(11, false); }, "MarkAsShotByMafia", "[11,false]"},
        {"MarkAsTrade", [&] { hub->MarkAsTrade(11, true); }, "MarkAsTrade", "[11,true]"},
        {"MarkAsBlockRole", [&] { hub->MarkAsBlockRole(11, false); }, "MarkAsBlockRole", "[11,false]"},
        {"MarkAsCorruptGun", [&] { hub->MarkAsCorruptGun(11, true); }, "MarkAsCorruptGun", "[11,true]"},
        {"MarkAsGiveGun", [&] { hub->MarkAsGiveGun(11, false); }, "MarkAsGiveGun", "[11,false]"},
        {"MarkAsGiveArmor", [&] { hub->MarkAsGiveArmor(11, true); }, "MarkAsGiveArmor", "[11,true]"},
        {"MarkAsHypnotize", [&] { hub->MarkAsHypnotize(11, false); }, "MarkAsHypnotize", "[11,false]"},
        {"MarkAsImprison", [&] { hub->MarkAsImprison(11, true); }, "MarkAsImprison", "[11,true]"},
        {"MarkAsMasonize", [&] { hub->MarkAsMasonize(11, false); }, "MarkAsMasonize", "[11,false]"},
        {"MarkAsProtectAgainstShot", [&] { hub->MarkAsProtectAgainstShot(11, true); }, "MarkAsProtectAgainstShot", "[11,true]"},
        {"MarkAsRevive", [&] { hub->MarkAsRevive(11, false); }, "MarkAsRevive", "[11,false]"},
        {"MarkAsSew", [&] { hub->MarkAsSew(11, true); }, "MarkAsSew", "[11,true]"},
        {"MarkAsShotByStrongman", [&] { hub->MarkAsShotByStrongman(11, false); }, "MarkAsShotByStrongman", "[11,false]"},
        {"MarkAsShotBySerialKiller", [&] { hub->MarkAsShotBySerialKiller(11, true); }, "MarkAsShotBySerialKiller", "[11,true]"},
        {"MarkAsShotByVigilante", [&] { hub->MarkAsShotByVigilante(11, false); }, "MarkAsShotByVigilante", "[11,false]"},
        {"MarkAsSilence", [&] { hub->MarkAsSilence(11, true); }, "MarkAsSilence", "[11,true]"},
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
        {"MarkAsShotByMafiaStrongman", [&] { hub->MarkAsShotByMafiaStrongman(11, false); }, "MarkAsShotByMafiaStrongman", "[11,false]"},
        {"MarkAsPriest", [&] { hub->MarkAsPriest(11, true); }, "MarkAsPriest", "[11,true]"},
        {"MarkAsConvert", [&] { hub->MarkAsConvert(11, false); }, "MarkAsConvert", "[11,false]"},
        {"MarkAsProtectAgainstShotByMafiaDoctor", [&] { hub->MarkAsProtectAgainstShotByMafiaDoctor(11, true); }, "MarkAsProtectAgainstShotByMafiaDoctor", "[11,true]"},
        {"MarkAsProtectAgainstRoleblocker", [&] { hub->MarkAsProtectAgainstRoleblocker(11, false); }, "MarkAsProtectAgainstRoleblocker", "[11,false]"},
        {"MarkAsShotByCommando", [&] { hub->MarkAsShotByCommando(11, true); }, "MarkAsShotByCommando", "[11,true]"},
        {"MarkAsGuessRole", [&] { hub->MarkAsGuessRole(7, Enums::RolePlayingGameRole::Mafia); }, "MarkAsGuessRole", "[7,40]"},
        {"UnmarkAsGuessRole", [&] { hub->UnmarkAsGuessRole(); }, "UnmarkAsGuessRole", "[]"},
        {"AcceptDoingInterrogateVoting", [&] { hub->AcceptDoingInterrogateVoting(); }, "SetDoingInterrogateVoting", "[true]"},
        {"RejectDoingInterrogateVoting", [&] { hub->RejectDoingInterrogateVoting(); }, "SetDoingInterrogateVoting", "[false]"},
        {"VoteForInterrogatedPlayerToGoOut", [&] { hub->VoteForInterrogatedPlayerToGoOut(11); }, "VoteForInterrogatedPlayerToGoOut", "[11]"},
        {"MarkAsInterrogate", [&] { hub->MarkAsInterrogate(11, 12); }, "MarkAsInterrogate", "[11,12]"},
        {"MarkAsResearch", [&] { hub->MarkAsResearch(5, true); }, "MarkAsResearch", "[5,true]"},
        {"MarkAsFraud", [&] { hub->MarkAsFraud(5, false); }, "MarkAsFraud", "[5,false]"},
        {"UnMarkAsInterrogate", [&] { hub->UnMarkAsInterrogate(); }, "UnMarkAsInterrogate", "[]"},
    }));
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
    // Collects the log lines that belong to a call. The list above also names the calls expected
    // to write nothing, since a line from a call that is not listed would go unnoticed here. A new
    // call has to be added to it to be covered.
    std::vector<std::string> written;
    // Only plain lines are searched. A line counts if it is just the name, or the name followed by
    // ": ", so "MarkAsShotByMafia" does not pick up a line of MarkAsShotByMafiaStrongman. No line
    // can fit two names, so none is added twice, and the outer loop over the lines keeps them in
    // the order they were written.
    for (const auto& line : Lines(engine::LogLevel::Plain))
        for (const auto& call : calls)
            if (line == call || line.rfind(call + ": ", 0) == 0) written.push_back(line);
    // Comparing the whole list catches a missing line, an extra one and a wrong order at once.
    // SendGift comes from the shared rows, which run first. SetDoingInterrogateVoting stands
    // twice, once for accepting and once for rejecting, because the line names the server's method
    // and leaves out the value. Flags are written as True and False here, although the server gets
    // true and false: MarkAsResearch(5, true) sends [5,true] and logs "MarkAsResearch: 5 True".
    EXPECT_EQ(written, (std::vector<std::string>{"SendGift: 12 3", "InvestigateByJournalist: 7", "SetDoingInterrogateVoting", "SetDoingInterrogateVoting", "VoteForInterrogatedPlayerToGoOut", "MarkAsInterrogate", "MarkAsResearch: 5 True", "MarkAsFraud: 5 False", "UnMarkAsInterrogate"}));
}

}  // namespace
