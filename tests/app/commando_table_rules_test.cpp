// The Commando table's rules apart from the widgets: the centre table's phase table (the
// night's dead with the commando's shot, the guard who stays, the shoot turns, the pause that
// keeps the lights), the header's lines, the footer's shoot turn and night prompts (the hostage
// notice, the protection counters), the night notice's conversion, the seats' gift and gun
// button rules, and the Rifleman's gun dialog.

#include "game_json_support.hpp"

#include "Scripts/Presentation/Main/CommandoGame/Footer/CommandoFooterRules.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Header/CommandoHeaderTexts.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoNightClickRules.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoSeatRules.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Table/CommandoTable.hpp"
#include "Scripts/Services/Game/GameSnapshotConversion.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Mafia::Presentation::Main::CommandoGame::Footer::CommandoFooterRules;
using Mafia::Presentation::Main::CommandoGame::Header::CommandoHeaderTexts;
using Mafia::Presentation::Main::CommandoGame::Players::CommandoNightClickRules;
using Mafia::Presentation::Main::CommandoGame::Table::CommandoTable;
using Mafia::Presentation::Main::Game::Table::CentrePhase;
namespace Players = Mafia::Presentation::Main::CommandoGame::Players;
namespace Hub = Mafia::Services::HubService::Models;
namespace Game = Mafia::Services::Game;
using T = Hub::CommandoGameEventType;

// A state of players 11..13 in seats 1..3 (12 the next speaker) with the phase `event`; the
// viewer is player 11 (a Rifleman holding a gun) unless `moderator`.
CommandoTable::Model State(const std::string& event, bool live = true, bool moderator = false) {
    // `event` is pasted into the event object after the two second counts, so it has to be a list
    // of members without outer braces, such as "type": 33. The viewer's record is either the
    // moderator's or the player's, not both. Player 13 is dead, which the rules for prompts and
    // boxes below rely on.
    const std::string json = std::string(R"({)") +
                             (moderator ? R"("moderator": {"playerRoles": []},)" : R"("player": {"role": 7, "hasGun": true},)") +
                             R"("game": {"id": "g", "players": [{"id": 11, "number": 1}, {"id": 12, "number": 2, "isNextTurn": true},
                             {"id": 13, "number": 3, "isDead": true}], "event": {"remainingSeconds": 20, "totalSeconds": 30, )" +
                             event + "}}}";
    // Goes through the real decoding and conversion, so the rules are tested on the model the game
    // builds and not on one filled in by hand.
    const auto wire = GameJson::Decode<Hub::CommandoGameSignalrModel>(json);
    // The form tells a live push from a REST snapshot. Phase plays its clips only for the push,
    // while the text in the box is the same for both.
    return *Game::ConverToCommandoGameModel(wire, live ? Game::SnapshotConversionForm::Push() : Game::SnapshotConversionForm::Rest(),
                                            nullptr);
}

// Turns the JSON of a night notice into the action model by the same two stages, decoding and
// conversion.
Players::Models::CommandoGameNightActionModel Night(const std::string& json) {
    return Players::Models::ConverToCommandoGameModel(GameJson::Decode<Hub::CommandoGameNightEventSignalrActionModel>(json));
}

TEST(CommandoTablePhases, EachPhaseLightsBoxesAndClips) {
    struct Case {
        std::string event;
        bool live;
        // Kept leaves the lights as the previous phase had them, which differs from setting them
        // off: a pause may come by day or by night.
        CentrePhase::Lights lights;
        std::string box;  // the box's text; "" none
        // The clips in the order they are asked for, compared as a whole list, so an extra clip
        // fails as well as a missing one.
        std::vector<std::string> cues;
    };
    constexpr const char* kCongratulation = "<color=green>تبریک به شهر با این تکاورش!</color>";
    // Players are named by seat number, not by id: a killed 13 reads as 3, and 99, who is not at
    // the table, still gets a line but with the number left blank. The congratulation follows the
    // names of the dead, so with an empty list the success flag changes neither the text nor the
    // clip. In the exit phase, `exited` decides before `playerId` does.
    const std::vector<Case> cases = {
        {R"("type": 12)", true, CentrePhase::Lights::OnAtNight, "", {"AudioCommandoBackgroundNightMusic", "NightStartAudio"}},
        {R"("type": 26)", true, CentrePhase::Lights::Off, "", {}},  // no will sound in this mode
        {R"("type": 33, "shootTurnStartedEvent": {"playerId": 12})", true, CentrePhase::Lights::Off, "", {}},
        {R"("type": 28, "lastNightResultStartedEvent": {"killedPlayerIds": [], "citizenSuccessfulShooting": true})", true,
         CentrePhase::Lights::Off, "شب گذشته هیچ کس از بازی خارج نشد", {"DeadOfTheNightAudio"}},
        {R"("type": 28, "lastNightResultStartedEvent": {"killedPlayerIds": [13, 99]})", true, CentrePhase::Lights::Off,
         "بازیکن 3\nبازیکن \n", {"DeadOfTheNightAudio"}},
        {R"("type": 28, "lastNightResultStartedEvent": {"killedPlayerIds": [13], "citizenSuccessfulShooting": true})", true,
         CentrePhase::Lights::Off, std::string("بازیکن 3\n\n") + kCongratulation, {"SuccessCommandoActionAudio"}},
        {R"("type": 28, "lastNightResultStartedEvent": {"killedPlayerIds": [13], "citizenSuccessfulShooting": true})", false,
         CentrePhase::Lights::Off, std::string("بازیکن 3\n\n") + kCongratulation, {}},
        {R"("type": 30, "playerExitResultStartedEvent": {"exited": false, "playerId": 12})", true, CentrePhase::Lights::Off,
         "<color=green>بازیکن 2</color> نگهبان است و همچنان در بازی میماند", {"ThePlayerIsGuardAudio"}},
        {R"("type": 30, "playerExitResultStartedEvent": {"exited": true, "playerId": 12, "isMafia": true})", true,
         CentrePhase::Lights::Off, "بازیکن 2 با ساید <color=red>مافیا</color> بازی را ترک کرد", {"MafiaExitAudio"}},
        {R"("type": 30, "playerExitResultStartedEvent": {"exited": true, "playerId": 13})", true, CentrePhase::Lights::Off,
         "<color=yellow> بازیکن 3</color>  بازی را ترک کرد", {"PlayerExitAudio"}},
        // Without `exited` nobody left, even when the server names a player.
        {R"("type": 30, "playerExitResultStartedEvent": {"playerId": 12})", true, CentrePhase::Lights::Off,
         "هیچ کس از بازی خارج نشد", {}},
        {R"("type": 30, "playerExitResultStartedEvent": {"highestVoteRecordPlayerIds": [11]})", true, CentrePhase::Lights::Off,
         "بازیکنان زیر سابقه دار شدند: \nبازیکن 1\n", {}},
        {R"("type": 35)", true, CentrePhase::Lights::Kept, "", {}},
        {R"("type": 36)", true, CentrePhase::Lights::Kept, "", {}},
    };
    // Phase asks this function which of several clips to play. Returning 0 fixes the choice on the
    // first, so the expected cues are stable.
    const auto first = [](int) { return 0; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event + (c.live ? " (push)" : " (REST)"));
        const auto phase = CommandoTable::Phase(State(c.event, c.live), first);
        // An unknown phase gives no value, so this must stop the test before the dereferences
        // below.
        ASSERT_TRUE(phase.has_value());
        EXPECT_EQ(phase->lights, c.lights);
        // A phase without a box is mapped to the empty string, which stands for "none" in the
        // table.
        EXPECT_EQ(phase->box ? phase->box->text : std::string(), c.box);
        EXPECT_EQ(phase->cues, c.cues);
    }
    // The second of the commando's clips, and the boxes the shoot turn and the night's result close.
    EXPECT_EQ(CommandoTable::Phase(State(R"("type": 28, "lastNightResultStartedEvent": {"killedPlayerIds": [13],
                  "citizenSuccessfulShooting": true})"), [](int) { return 1; })->cues,
              std::vector<std::string>{"SuccessCommando2ActionAudio"});
    // These phases show no text of their own and take the previous box away. They have no clips to
    // choose between, so a null chooser is enough.
    for (const char* closing : {R"("type": 25)", R"("type": 29)", R"("type": 31)", R"("type": 34)"})
        EXPECT_TRUE(CommandoTable::Phase(State(closing), nullptr)->hideBox) << closing;
    // The pause stops the countdown as well as keeping the lights, as the table above expects for
    // the same type.
    EXPECT_TRUE(CommandoTable::Phase(State(R"("type": 35)"), nullptr)->pauseCountdown);
    EXPECT_TRUE(CommandoTable::Phase(State(R"("type": 32)"), nullptr)->gameFinished);
    // A type outside the table gives no phase at all, so the caller can leave the screen as it is.
    EXPECT_FALSE(CommandoTable::Phase(State(R"("type": 37)"), nullptr).has_value());

    // ShotBox takes the target's id and whether the bullet was real. Id 12 reads as seat 2 with
    // the red word, id 13 as seat 3 with the yellow one. The texts also differ in the space before
    // the first colour tag, and the comparison is exact.
    const auto model = State(R"("type": 33)");
    EXPECT_EQ(CommandoTable::ShotBox(model, 12, true).text, "به<color=green> بازیکن 2</color> شلیک شد و تیر <color=red>جنگی</color> بود");
    EXPECT_EQ(CommandoTable::ShotBox(model, 13, false).text,
              "به <color=green> بازیکن 3</color> شلیک شد و تیر <color=yellow>مشقی</color> بود");
}

TEST(CommandoHeaderTexts, TheShootTurnNamesTheShooterAndTheVoteLineHasAPlainSpace) {
    struct Case {
        std::string event;
        std::string line;
    };
    // The start and the end of a shoot turn give the same line, so it does not change between the
    // two. For the unknown id 99 the number is left out but the spaces around it stay, which makes
    // two spaces before the closing tag.
    const std::vector<Case> cases = {
        {R"("type": 33, "shootTurnStartedEvent": {"playerId": 12})", "نوبت شلیک <color=green> بازیکن 2 </color>"},
        {R"("type": 34, "shootTurnFinishedEvent": {"playerId": 12})", "نوبت شلیک <color=green> بازیکن 2 </color>"},
        {R"("type": 34, "shootTurnFinishedEvent": {"playerId": 99})", "نوبت شلیک <color=green> بازیکن  </color>"},
        {R"("type": 16, "votingStartedEvent": {"playerId": 11})", "رای گیری برای <color=green> بازیکن 1 </color>"},
        {R"("type": 28)", "اعلان کشته های شب"},
        {R"("type": 10, "playerTurnStartedEvent": {"playerId": 13})", "<color=green> بازیکن 3 </color> در حال صحبت است"},
    };
    for (const auto& c : cases) {
        const auto line = CommandoHeaderTexts::Message(State(c.event));
        EXPECT_TRUE(line.known) << c.event;
        // A missing text means that the header keeps its line. The replacement "(kept)" matches
        // none of the expected lines, so such a case fails with a readable message.
        EXPECT_EQ(line.text.value_or("(kept)"), c.line) << c.event;
    }
    EXPECT_FALSE(CommandoHeaderTexts::Message(State(R"("type": 30)")).text.has_value()) << "the exit keeps the line";
    // The title carries a night flag of its own: the shoot turn counts as day, type 13 as night.
    EXPECT_EQ(CommandoHeaderTexts::Title(State(R"("type": 33)"))->night, false);
    EXPECT_EQ(CommandoHeaderTexts::Title(State(R"("type": 13)"))->night, true);
    EXPECT_FALSE(CommandoHeaderTexts::Title(State(R"("type": 37)")));
    // An absent text already means "keep the line", so an unknown phase is told apart by `known`
    // and not by the text.
    EXPECT_FALSE(CommandoHeaderTexts::Message(State(R"("type": 37)")).known);
}

TEST(CommandoFooterRules, OnlyTheLivingShooterReadsTheShootPromptAndAModeratorKeepsPauseAndRoles) {
    // The shooter is player 11, the viewer that State describes. The checks below change only who
    // is looking.
    const std::string shootBy11 = R"("type": 33, "shootTurnStartedEvent": {"playerId": 11})";
    const auto mine = CommandoFooterRules::Decide(State(shootBy11), 11, false);
    ASSERT_TRUE(mine);
    // Names() lists just the flags that are on, so this also shows that no button appears beside
    // the prompt.
    EXPECT_EQ(mine->flags.Names(), std::vector<std::string>{"footerText"});
    EXPECT_EQ(mine->footerText, CommandoFooterRules::kShootPrompt);
    // The shooter stays 11 for all three. Each still gets a decision, which is dereferenced here,
    // but one with nothing switched on; only an unknown phase gives no decision.
    for (std::int64_t viewer : {12, 13, 77})  // another shooter's listener, the dead, a spectator
        EXPECT_TRUE(CommandoFooterRules::Decide(State(shootBy11), viewer, false)->flags.Names().empty()) << viewer;
    // The moderator is recognised by the record in the state and not by the id, as 50 is no player
    // at the table. His two buttons stay and the shooter's prompt is not shown to him.
    EXPECT_EQ(CommandoFooterRules::Decide(State(shootBy11, true, true), 50, false)->flags.Names(),
              (std::vector<std::string>{"stopGame", "showingRoles"}));
    // The shared day rules hold: a player turn with the challenge for a listed listener.
    const auto turn = CommandoFooterRules::Decide(
        State(R"("type": 10, "playerTurnStartedEvent": {"playerId": 12, "challengeAvailableForPlayerIds": [11]})"), 11, false);
    // The challenge is on because 11 is in the list of allowed players. The other three are the
    // reactions of a listener, as the speaker here is 12.
    EXPECT_EQ(turn->flags.Names(), (std::vector<std::string>{"challenge", "like", "dislike", "sticker"}));
    EXPECT_FALSE(CommandoFooterRules::Decide(State(R"("type": 37)"), 11, false));
}

TEST(CommandoFooterRules, TheNightPromptTellsAHostageSoAndStartsTheCounters) {
    struct Case {
        std::string notice;
        std::string text;
        // The protections left: the maximum less the players already protected, and not below
        // zero. A maximum of 2 with one protected gives 1; a maximum of 1 with two protected would
        // give -1 and is shown as 0. A hostage gets no counter, nor does a step without
        // protections.
        std::optional<std::int32_t> counter;
    };
    const std::string hostage = CommandoFooterRules::kHostage;
    // The hostage notice replaces the prompt of whichever step carries the flag. A record without
    // the flag is read as not held, as in the second row, and a step without any record, such as
    // type 1, still has its prompt.
    const std::vector<Case> cases = {
        {R"({"type": 6, "protectAgainstMafiaShoot": {"hostage": true, "maxProtectionCount": 2, "protectedPlayerIds": []}})", hostage,
         std::nullopt},
        {R"({"type": 6, "protectAgainstMafiaShoot": {"maxProtectionCount": 2, "protectedPlayerIds": [12]}})",
         "بازیکن مورد نظرت رو برای<color=green> نجات </color>دادن انتخاب کن", 1},
        {R"({"type": 5, "protectAgainstHostageTaker": {"maxProtectionCount": 1, "protectedPlayerIds": [12, 13]}})",
         "بازی کن مورد نظر برای <color=green> نگهبانی</color> انتخاب کن", 0},
        {R"({"type": 7, "citizenAim": {"hostage": true}})", hostage, std::nullopt},
        {R"({"type": 8, "giveGun": {"hostage": false, "givedGunPlayers": []}})",
         "بازیکن مورد نظرت رو برای دادن <color=red>تیرجنگی </color>و <color=yellow>مشقی </color>انتخاب کن", std::nullopt},
        {R"({"type": 9, "investigateSide": {"hostage": true}})", hostage, std::nullopt},
        {R"({"type": 1})", "بازیکن مورد نظرت رو برای<color=red> گروگان </color>گرفتن انتخاب کن", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto line = CommandoFooterRules::NightPrompt(Night(c.notice));
        // A step with no prompt gives no line, and the checks below dereference it.
        ASSERT_TRUE(line) << c.notice;
        EXPECT_EQ(line->text, c.text) << c.notice;
        EXPECT_EQ(line->protectionsLeft, c.counter) << c.notice;
    }
    // A step that asks the player for nothing has no line, rather than an empty one.
    EXPECT_FALSE(CommandoFooterRules::NightPrompt(Night(R"({"type": 10})")));
}

TEST(CommandoNightActionModel, KeepsTheServersProtectionCountTheHostageFlagAndTheGunsInOrder) {
    // One player is already protected, yet the maximum must stay 2 in the model. The subtraction
    // belongs to NightPrompt; doing it here as well would count that player twice.
    const auto doctor = Night(R"({"type": 6, "protectAgainstMafiaShoot": {"hostage": true, "maxProtectionCount": 2,
                                 "possibleToSaveHimSelf": true, "protectedPlayerIds": [5]}})");
    ASSERT_TRUE(doctor.protectAgainstMafiaShoot);
    EXPECT_EQ(doctor.protectAgainstMafiaShoot->maxProtectionCount, 2);
    EXPECT_TRUE(doctor.protectAgainstMafiaShoot->hostage);
    EXPECT_FALSE(doctor.giveGun) << "only the records the notice carried";
    // The guns are checked by position, so the conversion must neither sort nor merge them: the
    // first is player 3's with a bullet, the second player 6's without.
    const auto rifleman = Night(R"({"type": 8, "remainingSeconds": 7, "giveGun": {"givedGunPlayers": [
                                   {"playerId": 3, "hasBullet": true}, {"playerId": 6, "hasBullet": false}]}})");
    ASSERT_TRUE(rifleman.giveGun);
    ASSERT_EQ(rifleman.giveGun->givedGunPlayers.size(), 2u);
    EXPECT_TRUE(rifleman.giveGun->givedGunPlayers[0].hasBullet);
    EXPECT_EQ(rifleman.giveGun->givedGunPlayers[1].playerId, 6);
    // A whole number in the notice is held as a float in the model.
    EXPECT_EQ(rifleman.remainingSeconds, 7.0f);
}

TEST(CommandoSeatRules, GiftsAreOpenInTheShootTurnAndThePauseAndTheGunButtonOnlyInTurns) {
    // It is player 12's turn and the viewer is 11, so the gun button below is shown to a listener
    // and not to the speaker.
    const auto model = State(R"("type": 10, "playerTurnStartedEvent": {"playerId": 12})");
    // The first seat is player 11, the viewer. The pointer passed below stands for the seat in
    // question, and null means that there is none.
    auto mine = Players::MapPlayerModelToPlayerDataModel(model.players[0]);
    for (auto type : {T::ShootTurnStarted, T::ShootTurnFinished, T::GamePauseStarted, T::PlayerTurnStarted, T::DayStarted})
        EXPECT_FALSE(Players::GiftsBlocked(type, &mine)) << static_cast<int>(type);
    for (auto type : {T::DefendingStarted, T::VotingStarted, T::NightStarted, T::ShowingRole, T::GameFinished})
        EXPECT_TRUE(Players::GiftsBlocked(type, &mine)) << static_cast<int>(type);
    // A type the rules don't know blocks gifts, so a new phase stays closed until it is listed as
    // open.
    EXPECT_TRUE(Players::GiftsBlocked(static_cast<T>(37), &mine));
    // The day start was open just above, so it is the missing player alone that blocks here.
    EXPECT_TRUE(Players::GiftsBlocked(T::DayStarted, nullptr));

    EXPECT_TRUE(Players::GunButtonShown(model, &mine));
    EXPECT_FALSE(Players::GunButtonShown(State(R"("type": 16)"), &mine)) << "not in a vote";
    EXPECT_FALSE(Players::GunButtonShown(State(R"("type": 12)"), &mine)) << "not at night";
    // Changes the shared seat record, so the checks that need an undeclared player have to come
    // before this line.
    mine.readyToShoot = true;
    EXPECT_FALSE(Players::GunButtonShown(model, &mine)) << "declared already";

    // In a player's turn the second argument switches the rule off; in the shoot turn it does not.
    EXPECT_TRUE(Players::DeclarerTakesNext(T::PlayerTurnStarted, false));
    EXPECT_FALSE(Players::DeclarerTakesNext(T::PlayerTurnStarted, true));
    EXPECT_TRUE(Players::DeclarerTakesNext(T::ShootTurnStarted, true));
}

TEST(CommandoNightClickRules, TheGunDialogHandsOutTwoGunsAtMostOneRealNeverTheRealToTheRifleman) {
    using Choices = CommandoNightClickRules::GunChoices;
    using Gun = CommandoNightClickRules::Gun;
    // `Own` stands for the Rifleman's own seat. The loop derives the second argument from it, so a
    // case has to name only the seat.
    constexpr std::int64_t A = 1, B = 2, C = 3, Own = 9;
    struct Case {
        // The guns already handed out, each with its seat and whether it is the real one. The
        // order is that of handing out.
        std::vector<Gun> guns;
        std::int64_t seat;
        Choices offered;  // cancel, real, blank
    };
    // A seat that already holds a gun may cancel or change it, so the limit of two does not close
    // it. With blanks at A and B, C gets nothing, but A may still take the real gun in place of
    // his blank. With the real gun at A, B may only cancel or keep to a blank. Real is not offered
    // to A again either, since it is already out. The Rifleman's own seat is offered the blank
    // alone.
    const std::vector<Case> cases = {
        {{}, B, {false, true, true}},
        {{}, Own, {false, false, true}},
        {{{A, false}}, B, {false, true, true}},
        {{{A, false}}, A, {true, true, true}},
        {{{A, true}, {B, false}}, C, {false, false, false}},
        {{{A, true}, {B, false}}, B, {true, false, true}},
        {{{A, true}, {B, false}}, A, {true, false, true}},
        {{{A, false}, {B, false}}, C, {false, false, false}},
        {{{A, false}, {B, false}}, A, {true, true, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandoNightClickRules::GunChoicesFor(c.seat, c.seat == Own, c.guns), c.offered)
            << "seat " << c.seat << " with " << c.guns.size() << " guns out";
}

TEST(CommandoNightClickRules, AHostageSitsOutHisStepAndOnlyTheMafiaAimsByRank) {
    // The result has three states: true lets the player tap, false is a known step in which he may
    // not, and no value means a step without a rule.
    EXPECT_EQ(CommandoNightClickRules::Taps(Night(R"({"type": 7, "citizenAim": {"hostage": true}})")), false);
    EXPECT_EQ(CommandoNightClickRules::Taps(Night(R"({"type": 7, "citizenAim": {"hostage": false}})")), true);
    // Sent without a record for the step, so a missing record must not be read as a refusal.
    EXPECT_EQ(CommandoNightClickRules::Taps(Night(R"({"type": 5})")), true) << "the guard is never held";
    EXPECT_EQ(CommandoNightClickRules::Taps(Night(R"({"type": 4})")), false);
    // On an optional this checks that there is no value. A false result would not pass, unlike the
    // comparison with false just above.
    EXPECT_FALSE(CommandoNightClickRules::Taps(Night(R"({"type": 12})")));

    using Role = CommandoNightClickRules::Role;
    // Roles that take part in the mafia's aim have a rank; the others, and a player whose role is
    // unknown, have none and not a rank of zero.
    EXPECT_EQ(CommandoNightClickRules::AimRank(Role::HostageTaker), 3);
    EXPECT_EQ(CommandoNightClickRules::AimRank(Role::Godfather), 1);
    EXPECT_FALSE(CommandoNightClickRules::AimRank(Role::Doctor));
    EXPECT_FALSE(CommandoNightClickRules::AimRank(std::nullopt));

    using N = Hub::CommandoNightActionType;
    // The last argument opens the player's own seat in this step only when it is true.
    EXPECT_FALSE(CommandoNightClickRules::TapAllowed(N::ProtectAgainstMafiaShoot, {.own = true}, false));
    EXPECT_TRUE(CommandoNightClickRules::TapAllowed(N::ProtectAgainstMafiaShoot, {.own = true}, true));
    // Guarding against the hostage taker allows the own seat even with the last argument false,
    // unlike the step above.
    EXPECT_TRUE(CommandoNightClickRules::TapAllowed(N::ProtectAgainstHostageTaker, {.own = true}, false));
    // The fields not named keep their defaults, so each check isolates one reason for refusing:
    // here a dead target, in the next the own seat.
    EXPECT_FALSE(CommandoNightClickRules::TapAllowed(N::GiveGuns, {.dead = true}, false));
    EXPECT_FALSE(CommandoNightClickRules::TapAllowed(N::IdentifyTheRole, {.own = true}, false));
}

}  // namespace
