// The night-mark panel of the Interrogator and Commando seats, one template over each mode's
// table of marks: the aim marks by rank (the last one for every rank past the mode's own), the
// mafia's role guesses (only the roles with a picture; another is refused and shows nothing),
// and the reset that hides every mark and the panel.

#include "game_widgets_support.hpp"

#include "Scripts/Presentation/Main/CommandoGame/CommandoGameComponents.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoPlayer.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorGameComponents.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorPlayer.hpp"

#include "engine/ui/Image.hpp"

#include <string>
#include <vector>

using namespace WidgetsTest;
namespace Commando = Mafia::Presentation::Main::CommandoGame::Players;
namespace Interrogator = Mafia::Presentation::Main::InterrogatorGame::Players;
using Mafia::Domain::Enums::CommandoGameRole;
using Mafia::Domain::Enums::InterrogatorGameRole;

namespace {

// Registers the components of both modes, so that the one panel template below can build either
// mode's viewer from a layout written as text.
class SeatNightMarks : public GameWidgetScene {
protected:
    SeatNightMarks() {
        Mafia::Presentation::Main::CommandoGame::RegisterCommandoGameComponents(*registry);
        Mafia::Presentation::Main::InterrogatorGame::RegisterInterrogatorGameComponents(*registry);
    }

    // A panel with one child a mark, named as the mode names them; the guesses with three ranks.
    template <class TViewer>
    TViewer& MakePanel(const std::string& component, const std::string& guesses) {
        // The children come from the viewer's own kIconNames, so a mark added to a mode's table
        // gets its child here without a change to the test.
        std::string children;
        for (auto name : TViewer::kIconNames) {
            // The comma goes before each child but the first, since JSON allows none after the
            // last.
            if (!children.empty()) children += ",";
            children += R"({"name": ")" + std::string(name) + R"(", "active": false)";
            // The guess mark alone needs more: the mode's guess component, whose name the caller
            // passes, and three hidden pictures. The tests look these up as _rank1 to _rank3, so
            // the names must stay in step.
            if (name == "_natoActionView")
                children += R"(, "components": {")" + guesses + R"(": {}}, "children": [)"
                            R"({"name": "_rank1", "active": false, "components": {"Image": {}}},)"
                            R"({"name": "_rank2", "active": false, "components": {"Image": {}}},)"
                            R"({"name": "_rank3", "active": false, "components": {"Image": {}}}])";
            children += "}";
        }
        // The root starts inactive, so a panel found active later was shown by the call under
        // test. The layout is named after the component, and each test makes at most one panel of
        // a component.
        AddLayout("Test/" + component, R"({"name": "Test/)" + component + R"(", "root": {"name": "panel", "active": false,)"
                                           R"( "components": {")" + component + R"(": {}}, "children": [)" + children + "]}}");
        return Make<TViewer>("Test/" + component);
    }
};

}  // namespace

TEST_F(SeatNightMarks, AimMarksByRankEndOnEachModesLastMark) {
    using CI = Commando::CommandoPlayerActionViewer;
    using II = Interrogator::InterrogatorPlayerActionViewer;
    // Commando has three aim marks, so rank 4 falls to the third. Rank 0, below the first, ends
    // there too and not on firstShoot.
    const std::vector<std::pair<int, CI::Icon>> commando = {
        {1, CI::firstShoot}, {2, CI::secondShoot}, {3, CI::thirdShoot}, {4, CI::thirdShoot}, {0, CI::thirdShoot}};
    for (auto [rank, icon] : commando) EXPECT_EQ(CI::ShootIcon(rank), icon) << "Commando rank " << rank;
    // Interrogator has a fourth mark: rank 4 has its own here, and 5 and -1 both fall to it.
    const std::vector<std::pair<int, II::Icon>> interrogator = {{1, II::firstShoot}, {2, II::secondShoot},
                                                                {3, II::thirdShoot}, {4, II::forthShoot},
                                                                {5, II::forthShoot}, {-1, II::forthShoot}};
    for (auto [rank, icon] : interrogator) EXPECT_EQ(II::ShootIcon(rank), icon) << "Interrogator rank " << rank;

    auto& panel = MakePanel<CI>("CommandoPlayerActionViewer", "NatoActionView");
    // Rank 4 goes through the same rule as ShootIcon, so the mark to look for is thirdShoot.
    panel.SetActiveShootIcon(true, 4);
    EXPECT_TRUE(panel.gameObject().activeSelf()) << "setting a mark shows the panel";
    EXPECT_TRUE(panel.isActive(CI::thirdShoot));
    panel.ResetValues();
    EXPECT_FALSE(panel.isActive(CI::thirdShoot));
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

TEST_F(SeatNightMarks, OnlyTheRolesWithAPictureAreShownAsAGuessAtTheGuessersRank) {
    using Mafia::Presentation::Descriptors::RoleIconDescriptor;
    // The catalogue holds one role for each mode, with different icon paths, so a viewer that read
    // the other mode's list would show the wrong picture.
    auto roles = std::make_shared<RoleIconDescriptor>();
    RoleIconDescriptor::CommandoPart guard;
    guard.role = CommandoGameRole::Guard;
    guard.icon = "roles/commando/guard-icon";
    roles->commandoRoles.push_back(guard);
    RoleIconDescriptor::InterrogatorPart researcher;
    researcher.role = InterrogatorGameRole::Researcher;
    researcher.icon = "roles/interrogator/researcher-icon";
    roles->interrogatorRoles.push_back(researcher);
    // Bound before either panel is made, so that both can find the catalogue.
    container->Bind<RoleIconDescriptor>().FromInstance(roles);
    // Searches by name below the given view only, so the equal _rank names of the two panels do
    // not clash. The chain has no null checks: the entry must exist and carry an Image.
    const auto picture = [](engine::Component& view, const char* entry) {
        return view.gameObject().FindDescendant(entry)->GetComponent<engine::ui::Image>()->sprite();
    };

    auto& commando = MakePanel<Commando::CommandoPlayerActionViewer>("CommandoPlayerActionViewer", "NatoActionView");
    ASSERT_NE(commando.natoView(), nullptr);
    // The second argument is the guesser's rank and picks the slot: rank 2 fills role(2) and shows
    // _rank2.
    EXPECT_TRUE(commando.ShowIdentifyTheRole(CommandoGameRole::Guard, 2));
    EXPECT_EQ(commando.natoView()->role(2), CommandoGameRole::Guard);
    EXPECT_TRUE(commando.gameObject().FindDescendant("_rank2")->activeSelf());
    EXPECT_EQ(picture(commando, "_rank2"), "roles/commando/guard-icon") << "the guessed role's picture";
    // Rank 1 is still unused here, so an empty slot and a hidden picture prove that the refusal
    // wrote nothing.
    EXPECT_FALSE(commando.ShowIdentifyTheRole(CommandoGameRole::HostageTaker, 1));
    EXPECT_FALSE(commando.natoView()->role(1).has_value());
    EXPECT_FALSE(commando.gameObject().FindDescendant("_rank1")->activeSelf());

    auto& interrogator =
        MakePanel<Interrogator::InterrogatorPlayerActionViewer>("InterrogatorPlayerActionViewer", "InterrogatorNatoActionView");
    ASSERT_NE(interrogator.natoView(), nullptr);
    // Four of these five roles have no catalogue entry and are accepted all the same, so a missing
    // entry is not what refuses a role. They share rank 1, where each guess replaces the one
    // before and Researcher stays last.
    for (auto role : {InterrogatorGameRole::Interrogator, InterrogatorGameRole::Detective, InterrogatorGameRole::Doctor,
                      InterrogatorGameRole::Invulnerable, InterrogatorGameRole::Researcher})
        EXPECT_TRUE(interrogator.ShowIdentifyTheRole(role, 1)) << static_cast<int>(role);
    // These go to rank 3, which no accepted guess has used, so a role found there could only come
    // from a refused call.
    for (auto role : {InterrogatorGameRole::Fraudster, InterrogatorGameRole::Godfather, InterrogatorGameRole::Nato,
                      InterrogatorGameRole::Citizen}) {
        EXPECT_FALSE(interrogator.ShowIdentifyTheRole(role, 3)) << static_cast<int>(role);
        EXPECT_FALSE(interrogator.natoView()->role(3).has_value());
    }
    // Researcher is the role that the catalogue does hold for this mode, so its icon can be
    // checked.
    EXPECT_TRUE(interrogator.ShowIdentifyTheRole(InterrogatorGameRole::Researcher, 2));
    EXPECT_EQ(picture(interrogator, "_rank2"), "roles/interrogator/researcher-icon");
    // Hiding the marks clears the guesses with them.
    interrogator.DeactiveIcons();
    EXPECT_FALSE(interrogator.natoView()->role(1).has_value());
    EXPECT_FALSE(interrogator.gameObject().FindDescendant("_rank1")->activeSelf());
}
