// The Interrogator night's seat-tap rules: which role acts in which step, the own-seat and
// dead-seat rules (the doctor saves himself only when the step allows it, the Interrogator
// never picks himself, the role guess never lands on the own or a dead seat), and each mafia
// member's own aim mark.

#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorNightClickRules.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Rules = Mafia::Presentation::Main::InterrogatorGame::Players::InterrogatorNightClickRules;
using Night = Rules::Night;
using Role = Rules::Role;

TEST(InterrogatorNightClickRules, OnlyTheStepsActorGetsTheCountdownAndTheTaps) {
    struct Case {
        Night type;
        std::optional<Role> role;
        bool acts;
    };
    const std::vector<Case> cases = {
        {Night::Trade, Role::Godfather, true},       {Night::Trade, Role::Nato, false},
        {Night::IdentifyTheRole, Role::Nato, true},  {Night::IdentifyTheRole, Role::Fraudster, false},
        {Night::Fraud, Role::Fraudster, true},       {Night::Fraud, std::nullopt, false},
        {Night::MafiaAim, Role::Citizen, true},      {Night::SelectAction, Role::Godfather, false},
        {Night::MafiaIntroduceItself, Role::Nato, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Rules::Acts(c.type, c.role), std::optional<bool>(c.acts)) << static_cast<int>(c.type);
    EXPECT_FALSE(Rules::Acts(static_cast<Night>(10), Role::Godfather));
}

TEST(InterrogatorNightClickRules, OwnAndDeadSeatsTakeOnlyTheTapsTheStepAllows) {
    const Rules::Target own{.own = true}, dead{.dead = true}, other{};
    EXPECT_FALSE(Rules::TapAllowed(Night::ProtectAgainstMafiaShoot, own, false));
    EXPECT_TRUE(Rules::TapAllowed(Night::ProtectAgainstMafiaShoot, own, true));
    EXPECT_TRUE(Rules::TapAllowed(Night::ProtectAgainstMafiaShoot, other, false));
    EXPECT_FALSE(Rules::TapAllowed(Night::Interrogate, own, true));
    EXPECT_TRUE(Rules::TapAllowed(Night::Research, own, false));
    EXPECT_TRUE(Rules::TapAllowed(Night::InvestigateSide, own, false));
    EXPECT_FALSE(Rules::TapAllowed(Night::IdentifyTheRole, own, false));
    EXPECT_FALSE(Rules::TapAllowed(Night::IdentifyTheRole, dead, false));
    EXPECT_TRUE(Rules::TapAllowed(Night::IdentifyTheRole, other, false));
    EXPECT_FALSE(Rules::TapAllowed(static_cast<Night>(12), other, true));
}

TEST(InterrogatorNightClickRules, EachMafiaMemberTogglesItsOwnAimMark) {
    EXPECT_EQ(Rules::AimRank(Role::Godfather), 1);
    EXPECT_EQ(Rules::AimRank(Role::Nato), 2);
    EXPECT_EQ(Rules::AimRank(Role::Fraudster), 3);
    EXPECT_EQ(Rules::AimRank(Role::Doctor), 4);
    EXPECT_EQ(Rules::AimRank(std::nullopt), 4);
}

}  // namespace
