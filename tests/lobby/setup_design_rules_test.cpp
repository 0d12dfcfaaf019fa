// The role-setup designer's rules: the card table, the seven composition rules in their order
// with the edge cases around their thresholds, and the change test of an own setup.

#include "Scripts/Presentation/Main/SetupsPage/SetupDesignRules.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace Mafia::Presentation::Main::SetupsPage;
using R = Mafia::Domain::Enums::RolePlayingGameRole;

TEST(SetupDesignRules, EveryRoleHasOneCardInTheTablesOrderWithItsMaximum) {
    const auto& cards = DesignCards();
    std::set<R> roles;
    for (const auto& card : cards) roles.insert(card.role);
    EXPECT_EQ(roles.size(), kDesignCardCount);
    EXPECT_EQ(cards[0].role, R::Godfather);
    EXPECT_EQ(cards[11].role, R::Mafia);
    EXPECT_EQ(cards[11].max, 7);
    EXPECT_EQ(cards[43].role, R::Deathproof);
    EXPECT_EQ(cards[43].max, 2);
    EXPECT_EQ(cards[48].role, R::Citizen);
    EXPECT_EQ(cards[50].role, R::SerialKiller);
    EXPECT_EQ(cards[50].max, 4);
}

TEST(SetupDesignRules, TheFirstBrokenRuleInOrderRefusesTheDesign) {
    struct Case {
        const char* name;
        DesignCounts counts;
        std::optional<SetupRule> broken;
    };
    // counts: citizen, mafia, independent, godfather, immune godfather, serial killer, nostradamus
    const Case cases[] = {
        {"both godfathers, before any other rule", {1, 2, 0, 1, 1, 0, 0}, SetupRule::TwoGodfathers},
        {"17 cards", {10, 7, 0, 0, 0, 0, 0}, SetupRule::AboveSixteen},
        {"16 cards pass the upper bound", {10, 6, 0, 0, 0, 0, 0}, std::nullopt},
        {"5 cards are refused", {3, 2, 0, 0, 0, 0, 0}, SetupRule::BelowSix},
        {"6 cards pass the lower bound", {4, 2, 0, 0, 0, 0, 0}, std::nullopt},
        {"no citizen", {0, 5, 1, 0, 0, 1, 0}, SetupRule::NoCitizen},
        {"3 mafia and 3 citizens", {3, 3, 0, 0, 0, 0, 0}, SetupRule::TooManyMafia},
        {"3 mafia, 2 citizens and the serial killer", {2, 3, 1, 0, 0, 1, 0}, std::nullopt},
        {"Nostradamus counts with the mafia", {3, 2, 1, 0, 0, 0, 1}, SetupRule::TooManyMafia},
        {"3 serial killers and 3 citizens", {3, 0, 3, 0, 0, 3, 0}, SetupRule::TooManyKillers},
        {"6 citizens", {6, 0, 0, 0, 0, 0, 0}, SetupRule::AllCitizens},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FirstBrokenRule(c.counts), c.broken);
    }
    // The texts stand as they are, also where they read against their thresholds.
    EXPECT_STREQ(RuleMessage(SetupRule::TwoGodfathers), "بیش از 2 پدرخوانده نمیتونی انتخاب کنی");
    EXPECT_STREQ(RuleMessage(SetupRule::BelowSix), "تعداد کارت های انتخابی نباید کمتر از 5 عدد باشد");
    EXPECT_STREQ(RuleMessage(SetupRule::AllCitizens), "همه کارت ها نباید شهروند باشند");
}

TEST(SetupDesignRules, AnOwnSetupIsChangedByItsTitleItsSizeOrACardsCount) {
    std::vector<std::int32_t> counts(kDesignCardCount, 0);
    counts[0] = 1;   // Godfather
    counts[11] = 2;  // Mafia
    counts[48] = 5;  // Citizen
    const Mafia::Services::Setups::Models::SetupServiceOutput setup{
        .id = 7, .title = "من", .roles = {R::Godfather, R::Mafia, R::Mafia, R::Citizen, R::Citizen, R::Citizen,
                                           R::Citizen, R::Citizen}};
    EXPECT_EQ(GetActiveRoles(counts), setup.roles);
    EXPECT_FALSE(IsChangedSetup("من", counts, setup)) << "nothing changed";
    EXPECT_TRUE(IsChangedSetup("ما", counts, setup));
    auto moved = counts;
    moved[11] = 1;
    moved[34] = 1;  // one mafia for a doctor: the same size, another count
    EXPECT_TRUE(IsChangedSetup("من", moved, setup));
    moved[11] = 2;
    moved[34] = 0;  // and changed back
    EXPECT_FALSE(IsChangedSetup("من", moved, setup));
    moved[48] = 6;
    EXPECT_TRUE(IsChangedSetup("من", moved, setup));
}

}  // namespace
