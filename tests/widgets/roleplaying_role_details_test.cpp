// The detailed RolePlaying role card: drawing from the catalogue, the copies of the setup in
// view, and stepping through the setup's roles in both directions.

#include "table_layouts.hpp"
#include "support/Tap.hpp"

#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Header/RolePlayingRoleDetails.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

using namespace WidgetsTest;
using Mafia::Domain::Enums::RolePlayingGameRole;
using Mafia::Domain::Enums::RolePlayingSide;
using Mafia::Presentation::Main::RolePlayingGame::Header::RolePlayingRoleDetails;
using Role = RolePlayingGameRole;

namespace {

// Builds one entry for each defined role from the enum's own member list. Picture and icon names
// carry the role's name, so Doctor gets "pic-Doctor" and "icon-Doctor", and a card drawn from the
// wrong entry fails by name.
std::shared_ptr<Mafia::Presentation::Descriptors::RoleIconDescriptor> Catalogue() {
    auto d = std::make_shared<Mafia::Presentation::Descriptors::RoleIconDescriptor>();
    // Every defined role, so stepping may land anywhere.
    for (const auto& member : Mafia::Core::Extensions::EnumMembersOf<Role>)
        d->rolePlayingRoles.push_back({std::string(member.name), "", member.value, "pic-" + std::string(member.name),
                                       "icon-" + std::string(member.name), SideOf(member.value)});
    // Doctor alone gets a description. Its words are joined by zero-width non-joiners, and the
    // first test expects plain spaces in their place on the card.
    for (auto& entry : d->rolePlayingRoles)
        if (entry.role == Role::Doctor) entry.description = "نجات\u200cدهنده\u200cی شهر";
    return d;
}

class RoleDetailsCard : public WidgetScene {
protected:
    // The layouts and the catalogue must be in place before the card is made from them. The step
    // then runs one frame, so each test starts with a card that has been through it.
    RoleDetailsCard() {
        const auto problems = AddRolePlayingTableLayouts(*registry, *layouts);
        // The message is built even when the check passes, and front() on an empty vector is
        // undefined, hence the second test of empty().
        EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
        container->Bind<Mafia::Presentation::Descriptors::RoleIconDescriptor>().FromInstance(Catalogue());
        card = &Make<RolePlayingRoleDetails>("Table/RolePlayingRoleDetails");
        t.Step();
    }
    // The setup is static state of the card class, not of one card. Without this reset, the roles
    // one test sets would leak into the next.
    ~RoleDetailsCard() override { RolePlayingRoleDetails::SetEmptyRole(); }
    RolePlayingRoleDetails* card = nullptr;
};

}  // namespace

TEST_F(RoleDetailsCard, DrawsTheRoleOnItsSidesPicturesWithTheCopiesOfTheSetup) {
    // Mafia stands three times in this list and so reads "3X". Doctor and Nostradamus stand once
    // and get an empty count, as does Godfather, who is absent.
    RolePlayingRoleDetails::SetActiveRoles({Role::Mafia, Role::Doctor, Role::Mafia, Role::Mafia, Role::Nostradamus});
    struct Case {
        Role role;
        std::string background, shadow, title, count;
    } cases[] = {
        {Role::Mafia, "role-card-mafia", "role-shadow-mafia", "role-title-mafia", "3X"},
        {Role::Doctor, "role-card-citizen", "role-shadow-citizen", "role-title-citizen", ""},
        {Role::Nostradamus, "role-card-independent", "role-shadow-independent", "role-title-independent", ""},
        {Role::Godfather, "role-card-mafia", "role-shadow-mafia", "role-title-mafia", ""},  // not in the setup
    };
    // One card goes through the cases in turn, so Doctor after Mafia also proves that the earlier
    // "3X" is cleared.
    for (const auto& c : cases) {
        card->set_role(c.role);
        EXPECT_EQ(card->_cardBackgroundImage->sprite(), c.background) << static_cast<int>(c.role);
        EXPECT_EQ(card->_shadowImage->sprite(), c.shadow);
        EXPECT_EQ(card->_titleImage->sprite(), c.title);
        EXPECT_EQ(card->_countText->persianText(), c.count);
    }
    card->set_role(Role::Doctor);
    EXPECT_EQ(card->_cardImage->sprite(), "pic-Doctor");
    EXPECT_EQ(card->_iconImage->sprite(), "icon-Doctor");
    EXPECT_EQ(card->_nameText->persianText(), "Doctor");
    EXPECT_EQ(card->_descriptionText->persianText(), "نجات دهنده ی شهر");
}

TEST_F(RoleDetailsCard, ArrowsStepThroughTheSetupAndWrapBetweenTheEnds) {
    // From Doctor the taps go to SerialKiller, then over the end to Godfather, and back over the
    // same end to SerialKiller.
    RolePlayingRoleDetails::SetActiveRoles({Role::Godfather, Role::Doctor, Role::SerialKiller});
    card->set_role(Role::Doctor);
    ASSERT_TRUE(TapTest::Tap(*t.engine, card->_nextButton));
    EXPECT_EQ(card->role(), Role::SerialKiller);
    ASSERT_TRUE(TapTest::Tap(*t.engine, card->_nextButton));
    EXPECT_EQ(card->role(), Role::Godfather);
    ASSERT_TRUE(TapTest::Tap(*t.engine, card->_backButton));
    EXPECT_EQ(card->role(), Role::SerialKiller);
    // The direct call takes the same kind of step as the back arrow, here from SerialKiller to
    // Doctor.
    card->BackRole();
    EXPECT_EQ(card->role(), Role::Doctor);

    // Dropping the three-role setup widens the round: Traitor and Necromancer, in neither position
    // before, are now reachable neighbours, and SerialKiller still wraps to Godfather.
    RolePlayingRoleDetails::SetEmptyRole();  // every defined role
    card->set_role(Role::SerialKiller);
    card->NextRole();
    EXPECT_EQ(card->role(), Role::Godfather);
    card->set_role(Role::Traitor);
    card->NextRole();
    EXPECT_EQ(card->role(), Role::Necromancer);
    card->BackRole();
    EXPECT_EQ(card->role(), Role::Traitor);
}

TEST_F(RoleDetailsCard, StepsEndAfterOneRoundWhenTheSetupHoldsNoDefinedRole) {
    // Only numbers that name no role: the search must end, and the card stays as it is.
    RolePlayingRoleDetails::SetActiveRoles({static_cast<Role>(150), static_cast<Role>(99)});
    // Doctor is not in the setup either, so the card may show a role from outside it and must keep
    // that role when a step finds nothing.
    card->set_role(Role::Doctor);
    card->NextRole();
    EXPECT_EQ(card->role(), Role::Doctor);
    card->BackRole();
    EXPECT_EQ(card->role(), Role::Doctor);
    EXPECT_EQ(RolePlayingRoleDetails::deactiveRoles().size(), 200u);
}

TEST_F(RoleDetailsCard, ATapReportsTheRoleShownOnlyWhenSomebodyListens) {
    card->set_role(Role::Doctor);
    ASSERT_TRUE(TapTest::Tap(*t.engine, card->_button));  // nobody listens: nothing happens
    std::vector<Role> tapped;
    // The handler holds the local vector by reference while the card belongs to the fixture and
    // outlives it, so no tap may follow once this body ends.
    card->onClick = [&](Role role) { tapped.push_back(role); };
    ASSERT_TRUE(TapTest::Tap(*t.engine, card->_button));
    // Exactly one entry is expected: the earlier tap without a listener must not be delivered
    // late.
    EXPECT_EQ(tapped, std::vector<Role>{Role::Doctor});
}
