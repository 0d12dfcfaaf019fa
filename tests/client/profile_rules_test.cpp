// The profile pages' rules that need no server: how a history row reads, how the profile sums
// its role counters, when a rank board's period ends, and the claim's reward text.

#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "Scripts/Presentation/Main/MyProfilePage/AchievementsTab.hpp"
#include "Scripts/Presentation/Main/MyProfilePage/GameHistoriesItemView.hpp"
#include "Scripts/Presentation/Main/ProfilePage/UserProfile.hpp"
#include "Scripts/Presentation/Main/RankLeaderboardPage/LeaderboardTimer.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace Mafia::Presentation::Main;
using Mafia::Domain::Enums::CommandoGameRole;
using Mafia::Domain::Enums::GameResult;
using Mafia::Domain::Enums::InterrogatorGameRole;
using Mafia::Domain::Enums::RolePlayingGameRole;
using Mafia::Domain::Enums::RolePlayingSide;
using Row = Mafia::Services::Game::Models::GameHistoriesServiceOutput;

// Builds the role table that HistoryOutcome looks sides up in, with just enough entries for the
// cases below: one mafia and one citizen role for each of the two isMafia lists, and one role per
// side for roleplaying. A case that uses another role needs an entry here first.
Mafia::Presentation::Descriptors::RoleIconDescriptor Roles() {
    using D = Mafia::Presentation::Descriptors::RoleIconDescriptor;
    D d;
    // Generic because the two lists hold different entry types and role enums. Appending first and
    // then writing through back() sets just the role and its side, leaving other fields at their
    // defaults.
    auto two = [](auto& list, auto role, bool isMafia) {
        list.emplace_back();
        list.back().role = role;
        list.back().isMafia = isMafia;
    };
    two(d.commandoRoles, CommandoGameRole::Godfather, true);
    two(d.commandoRoles, CommandoGameRole::Commando, false);
    two(d.interrogatorRoles, InterrogatorGameRole::Godfather, true);
    two(d.interrogatorRoles, InterrogatorGameRole::Detective, false);
    for (const auto& [role, side] : {std::pair{RolePlayingGameRole::Godfather, RolePlayingSide::Mafia},
                                     std::pair{RolePlayingGameRole::Cop, RolePlayingSide::Citizen},
                                     std::pair{RolePlayingGameRole::Nostradamus, RolePlayingSide::Independent}}) {
        d.rolePlayingRoles.emplace_back();
        d.rolePlayingRoles.back().role = role;
        d.rolePlayingRoles.back().side = side;
    }
    return d;
}

// Flattens the optional outcome into one string so that a table row can state text and background
// together, as in "بازنده/1". An empty optional becomes "unchanged", which keeps "no verdict"
// distinct from a defeat.
std::string Outcome(const Row& row) {
    const auto roles = Roles();
    const auto outcome = MyProfilePage::HistoryOutcome(row, &roles);
    return outcome ? outcome->text + "/" + std::to_string(outcome->backgroundIndex) : "unchanged";
}

// Index 0 goes with a win, 1 with a defeat and 2 with the neutral texts, which a moderator gets
// for a killer's win and both moderator and player get for a time out.
TEST(HistoryOutcome, ARowReadsByTheGamesResultThePlayersSideAndTheSideChanges) {
    const std::string win = "برنده/0", defeat = "بازنده/1", time = "زمان تمام شد/2";
    struct Case {
        const char* what;
        Row row;
        std::string expected;
    };
    // Designated initializers must follow the field order of Row, so keep result before the role
    // and the role before traded or nostradamusAsMafia. A trade moves the Detective to the mafia
    // side: mafiaWon then reads as a win and citizenWon as a defeat. An unset nostradamusAsMafia
    // differs from false: unset loses with either side and wins only when the killer does, while
    // false wins with the citizens.
    const Case cases[] = {
        {"moderator, time out", {.isModerator = true, .result = GameResult::timeFinished}, time},
        {"moderator, killer", {.isModerator = true, .result = GameResult::SerialiKillerWon}, "قاتل برنده شد/2"},
        {"player, time out", {.result = GameResult::timeFinished, .customeRole = RolePlayingGameRole::Cop}, time},
        {"interrogator mafia, mafia won", {.result = GameResult::mafiaWon, .interrogatorRole = InterrogatorGameRole::Godfather}, win},
        {"traded citizen, mafia won",
         {.result = GameResult::mafiaWon, .interrogatorRole = InterrogatorGameRole::Detective, .traded = true}, win},
        {"traded citizen, citizens won",
         {.result = GameResult::citizenWon, .interrogatorRole = InterrogatorGameRole::Detective, .traded = true}, defeat},
        {"commando citizen, citizens won", {.result = GameResult::citizenWon, .commandoRole = CommandoGameRole::Commando}, win},
        {"commando mafia, citizens won", {.result = GameResult::citizenWon, .commandoRole = CommandoGameRole::Godfather}, defeat},
        {"roleplaying citizen, mafia won", {.result = GameResult::mafiaWon, .customeRole = RolePlayingGameRole::Cop}, defeat},
        {"nostradamus unsided, mafia won", {.result = GameResult::mafiaWon, .customeRole = RolePlayingGameRole::Nostradamus}, defeat},
        {"nostradamus unsided, citizens won",
         {.result = GameResult::citizenWon, .customeRole = RolePlayingGameRole::Nostradamus}, defeat},
        {"nostradamus as mafia, mafia won",
         {.result = GameResult::mafiaWon, .customeRole = RolePlayingGameRole::Nostradamus, .nostradamusAsMafia = true}, win},
        {"nostradamus as citizen, citizens won",
         {.result = GameResult::citizenWon, .customeRole = RolePlayingGameRole::Nostradamus, .nostradamusAsMafia = false}, win},
        {"independent, killer won", {.result = GameResult::SerialiKillerWon, .customeRole = RolePlayingGameRole::Nostradamus}, win},
        {"mafia, killer won", {.result = GameResult::SerialiKillerWon, .customeRole = RolePlayingGameRole::Godfather}, defeat},
        {"killer won without a roleplaying role",
         {.result = GameResult::SerialiKillerWon, .interrogatorRole = InterrogatorGameRole::Detective}, "unchanged"},
        {"no role at all", {.result = GameResult::mafiaWon}, "unchanged"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and the streamed label tells which case
    // failed.
    for (const auto& c : cases) EXPECT_EQ(Outcome(c.row), c.expected) << c.what;
}

TEST(ProfileCounters, EachRowSumsFriendlyAndRankedGamesOfTheModesThatCountIt) {
    // The detective inputs are 1, 2, 4 and 8, so a wrong sum shows which addend was dropped or
    // repeated: 11 would mean the interrogator's 4 is missing.
    Mafia::Services::Users::Models::GetStatsServiceOutput s;
    s.commandoFriendlyGameStats.detectiveCorrectInvestigating = 1;
    s.commandoRankedGameStats.detectiveCorrectInvestigating = 2;
    s.interrogatorFriendlyGameStats.detectiveCorrectInvestigating = 4;
    s.customRankedGameStats.copPositiveInvestigating = 8;
    s.commandoRankedGameStats.hostageTakerCorrectTakingHostage = 3;
    s.customFriendlyGameStats.blockingByRoleBlocker = 5;
    s.customRankedGameStats.journalistCorrectInvestigating = 7;
    s.interrogatorRankedGameStats.natoCorrectIdentifying = 1;
    s.customFriendlyGameStats.correctGuessingRole = 1;
    const auto rows = ProfilePage::ProfileCounters(s);
    // Returns the first row with that name. A missing name records a failure and yields -1, so the
    // remaining checks still run.
    auto value = [&](std::string_view name) {
        for (const auto& r : rows)
            if (name == r.name) return r.value;
        ADD_FAILURE() << name;
        return -1;
    };
    // The cop's 8 from the custom mode counts as detective work: 1 + 2 + 4 + 8 = 15.
    EXPECT_EQ(value("detective"), 15);
    // Commando hostage taking and custom role blocking share this row: 3 + 5 = 8.
    EXPECT_EQ(value("hostageTaker"), 8);
    EXPECT_EQ(value("journalist"), 7);
    EXPECT_EQ(value("nato"), 2);
    int total = 0;
    // Summing every row catches what lookup by name can't, such as a counter that also feeds a row
    // not asked for above. The total must stay 32.
    for (const auto& r : rows) total += r.value;
    EXPECT_EQ(total, 15 + 8 + 7 + 2) << "no counter is counted twice";
}

TEST(LeaderboardTimer, TheWeekEndsAsSaturdayBeginsAndTheMonthAndSeasonWithThePersianCalendar) {
    using Mafia::Core::Time::DateTime;
    using RankLeaderboardPage::LeaderboardTimer;
    using RankLeaderboardPage::RankLeaderboardType;
    // Dereferences the parse result unchecked, so each literal must be a valid ISO time.
    auto at = [](const char* iso) { return *DateTime::ParseIso(iso); };
    // Whole seconds from now until the period's end; the integer division drops any fraction.
    auto left = [&](RankLeaderboardType type, const char* now) {
        return (LeaderboardTimer::PeriodEnd(type, at(now)) - at(now)).ticks() / Mafia::Core::Time::TimeSpan::TicksPerSecond;
    };
    // 2026-12-26 is a Saturday.
    EXPECT_EQ(left(RankLeaderboardType::Weekly, "2026-12-26T00:00:01Z"), 7 * 86400 - 1);
    // A Friday at 23:00, one hour before Saturday begins.
    EXPECT_EQ(left(RankLeaderboardType::Weekly, "2027-01-01T23:00:00Z"), 3600);
    // The offset must not shift the count: Sunday 12:00 as written to Saturday 00:00 is 5 days 12
    // hours. Counting from the same instant in UTC, 08:30, to midnight UTC would give 5 days 15.5
    // hours.
    EXPECT_EQ(left(RankLeaderboardType::Weekly, "2026-12-27T12:00:00+03:30"), 5 * 86400 + 12 * 3600);
    // 1405/10/06 is 2026-12-27; the month 11 begins on 2027-01-21, the season (month 1) on 2027-03-21.
    EXPECT_EQ(LeaderboardTimer::PeriodEnd(RankLeaderboardType::Monthly, at("2026-12-27T10:00:00Z")), at("2027-01-21T00:00:00Z"));
    // Month 10 lies in the season of months 10 to 12, so the end crosses into month 1 of the next
    // Persian year.
    EXPECT_EQ(LeaderboardTimer::PeriodEnd(RankLeaderboardType::Seasonly, at("2026-12-27T10:00:00Z")), at("2027-03-21T00:00:00Z"));
}

TEST(AchievementRewardText, TheBoxNamesWhatTheClaimPaid) {
    // Coins are the first argument and diamonds the second, yet the text names diamonds first. The
    // match is exact, including the spaces inside the tags, which the single-reward forms don't
    // have.
    EXPECT_EQ(MyProfilePage::AchievementRewardText(10, 2),
              "<color=#d700d7> 2 الماس </color> و <color=yellow> 10 سکه </color> دریافت کردی");
    EXPECT_EQ(MyProfilePage::AchievementRewardText(std::nullopt, 5), "<color=#d700d7>5 الماس</color> دریافت کردی");
    EXPECT_EQ(MyProfilePage::AchievementRewardText(40, std::nullopt), "<color=yellow>40 سکه</color> دریافت کردی");
    // With neither reward the coin form is still used, with an empty amount before its space.
    EXPECT_EQ(MyProfilePage::AchievementRewardText(std::nullopt, std::nullopt), "<color=yellow> سکه</color> دریافت کردی");
}

}  // namespace
