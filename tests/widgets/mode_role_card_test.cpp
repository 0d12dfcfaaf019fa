// A mode's role card over a page (the lobby room's mode icon, the ranked selector's info
// button): the card of the mode's row, on the right role, removed by a tap; nothing for a
// RolePlaying setup without roles or a value that is no mode.

#include "table_layouts.hpp"
#include "support/Tap.hpp"

#include "Scripts/Domain/Enums/CommandoGameRole.hpp"
#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "Scripts/Presentation/Main/Game/Table/ModeRoleCard.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Header/RolePlayingRoleDetails.hpp"
#include "Scripts/Presentation/Main/CommandoGame/CommandoGameComponents.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Header/CommandoRoleDetails.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Header/InterrogatorRoleDetails.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorGameComponents.hpp"
#include "Scripts/Presentation/Main/User/InterrogatorRole.hpp"
#include "engine/ui/Button.hpp"

using namespace WidgetsTest;
using Mafia::Domain::Enums::CommandoGameRole;
using Mafia::Domain::Enums::InterrogatorGameRole;
using Mafia::Presentation::Main::CommandoGame::Header::CommandoRoleDetails;
using Mafia::Presentation::Main::InterrogatorGame::Header::InterrogatorRoleDetails;
using Mafia::Domain::Enums::RolePlayingGameRole;
using Mafia::Domain::Enums::SetupType;
using Mafia::Presentation::Main::Game::Table::ShowModeRoleCard;
using Mafia::Presentation::Main::RolePlayingGame::Header::RolePlayingRoleDetails;
namespace User = Mafia::Presentation::Main::User;

namespace {

// The role-playing list puts Doctor before Godfather on purpose. The test's setup names Godfather
// first, so a card that started on the catalogue's first row instead of the setup's first role
// would show the Doctor and fail.
std::shared_ptr<Mafia::Presentation::Descriptors::RoleIconDescriptor> Catalogue() {
    auto d = std::make_shared<Mafia::Presentation::Descriptors::RoleIconDescriptor>();
    // Godfather stands in each of the three lists under a different name, so comparing the name
    // also proves which mode's list the card was filled from.
    d->commandoRoles.push_back({"پدرخوانده تکاور", "", CommandoGameRole::Godfather, "c-godfather", "", true});
    d->interrogatorRoles.push_back({"پدرخوانده بازپرس", "", InterrogatorGameRole::Godfather, "i-godfather", "", true});
    d->rolePlayingRoles.push_back({"دکتر", "", RolePlayingGameRole::Doctor, "r-doctor", "", {}});
    d->rolePlayingRoles.push_back({"پدرخوانده", "", RolePlayingGameRole::Godfather, "r-godfather", "", {}});
    return d;
}

class ModeRoleCard : public WidgetScene {
protected:
    // The two modes' component types go into the registry before their layout folders are added to
    // the library. The problems of all the folders are gathered into one list, and the check at
    // the end prints the first of them. It is an EXPECT because a fatal assertion cannot be used
    // in a constructor; a failure is recorded and the test body still runs.
    ModeRoleCard() {
        Mafia::Presentation::Main::InterrogatorGame::RegisterInterrogatorGameComponents(*registry);
        Mafia::Presentation::Main::CommandoGame::RegisterCommandoGameComponents(*registry);
        auto problems = AddRolePlayingTableLayouts(*registry, *layouts);
        for (const char* folder : {"tutorial", "interrogator", "commando"})
            for (auto& p : layouts->AddFolder(LayoutsFolder(folder))) problems.push_back(p);
        EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
        container->Bind<Mafia::Presentation::Descriptors::RoleIconDescriptor>().FromInstance(Catalogue());
        // The cards get an empty object of their own, so a test can tell from its children whether
        // anything was made.
        parent = &canvas->CreateChild("_roleParent");
    }
    // SetEmptyRole is called on the class and not on a card, so what it resets is shared by the
    // whole process and would otherwise carry over into the next test.
    ~ModeRoleCard() override { RolePlayingRoleDetails::SetEmptyRole(); }
    // Makes the card and runs one frame before handing it back, so the checks see it after its
    // first step. The result is null when there is nothing to show, and callers must test it
    // before use.
    engine::GameObject* Show(SetupType mode, std::vector<RolePlayingGameRole> roles) {
        auto* card = ShowModeRoleCard(mode, roles, *parent, *layouts, *container, "The test");
        t.Step();
        return card;
    }
    engine::GameObject* parent = nullptr;
};

TEST_F(ModeRoleCard, EachModeShowsItsOwnCardOnItsRoleAndATapRemovesIt) {
    struct Case {
        SetupType mode;
        std::vector<RolePlayingGameRole> roles;
        std::string name;  // the card's role name
    };
    const Case cases[] = {
        {SetupType::Commando, {}, "پدرخوانده تکاور"},
        {SetupType::Interrogator, {}, "پدرخوانده بازپرس"},
        // A RolePlaying setup's card starts on the first of its roles.
        {SetupType::RolePlaying, {RolePlayingGameRole::Godfather, RolePlayingGameRole::Doctor}, "پدرخوانده"},
    };
    // The cases share one parent, so each must end with its card removed; the tap at the end of
    // the loop does that as well as being tested.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto* card = Show(c.mode, c.roles);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->parent(), parent);
        // Stays null if the card carries none of the component types tried below, which turns an
        // unexpected card into a failed assertion instead of a null access.
        engine::ui::Button* tap = nullptr;
        // The component found on the card tells which kind it is. The mode is not compared in this
        // branch, but the name check settles it because the three expected names differ.
        if (auto* r = card->GetComponent<RolePlayingRoleDetails>()) {
            EXPECT_EQ(r->role(), RolePlayingGameRole::Godfather);
            EXPECT_EQ(r->_nameText->persianText(), c.name);
            tap = r->_button;
        } else if (auto* d = card->GetComponent<InterrogatorRoleDetails>()) {
            EXPECT_EQ(c.mode, SetupType::Interrogator);
            EXPECT_EQ(d->role(), InterrogatorGameRole::Godfather);
            EXPECT_EQ(d->_nameText->persianText(), c.name);
            tap = d->_button;
        } else if (auto* i = card->GetComponent<User::InterrogatorRole>()) {
            EXPECT_EQ(c.mode, SetupType::Interrogator);
            EXPECT_EQ(i->role(), InterrogatorGameRole::Godfather);
            EXPECT_EQ(i->text()->persianText(), c.name);
            tap = i->button();
        } else if (auto* k = card->GetComponent<CommandoRoleDetails>()) {
            EXPECT_EQ(c.mode, SetupType::Commando);
            EXPECT_EQ(k->role(), CommandoGameRole::Godfather);
            EXPECT_EQ(k->_nameText->persianText(), c.name);
            tap = k->_button;
        }
        ASSERT_NE(tap, nullptr) << "the mode's card";
        // The reference is taken while the card still exists. After the tap the plain pointer may
        // dangle, whereas the reference can still be asked and gives null once the object is gone.
        const auto ref = engine::MakeRef(*card);
        ASSERT_TRUE(TapTest::Tap(*t.engine, tap));
        // The removal is checked a frame after the tap, so it need not happen inside the tap
        // itself.
        t.Step();
        EXPECT_EQ(ref.Get(), nullptr) << "a tap removes the card";
    }
}

TEST_F(ModeRoleCard, NothingToShowMakesNoCard) {
    EXPECT_EQ(Show(SetupType::RolePlaying, {}), nullptr) << "a RolePlaying setup without roles";
    EXPECT_EQ(Show(static_cast<SetupType>(7), {}), nullptr) << "a value that is no mode";
    // A null result alone would not rule out a half-made card left in the scene, so the parent is
    // checked to be empty after both calls.
    EXPECT_TRUE(parent->children().empty());
}

}  // namespace
