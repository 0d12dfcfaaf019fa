// The role cards of the three modes: picture, name and side pictures from the role
// catalogue, and the two buttons.

#include "widgets_support.hpp"
#include "support/Tap.hpp"

#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "Scripts/Presentation/Main/User/CommandoRole.hpp"
#include "Scripts/Presentation/Main/User/InterrogatorRole.hpp"
#include "Scripts/Presentation/Main/User/RolePlayingRole.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <array>
#include <stdexcept>

using namespace WidgetsTest;
using Mafia::Domain::Enums::CommandoGameRole;
using Mafia::Domain::Enums::InterrogatorGameRole;
using Mafia::Domain::Enums::RolePlayingGameRole;
using Mafia::Domain::Enums::RolePlayingSide;
using Mafia::Presentation::Descriptors::RoleIconDescriptor;
using Mafia::Presentation::Main::User::CommandoRole;
using Mafia::Presentation::Main::User::InterrogatorRole;
using Mafia::Presentation::Main::User::RoleCard;
using Mafia::Presentation::Main::User::RolePlayingRole;

namespace {

// Builds the layout text of a card with the given component type on its root. The extra text is
// pasted right after the last sprite property, inside the component's braces, so it must be empty
// or begin with a comma. The component is given sprites but no links to its children, so keep the
// children's names when editing.
std::string CardLayout(const std::string& type, const std::string& extra = "") {
    // The two buttons split the card's width at 0.75: the main one spans 0 to 0.75 and the info
    // one 0.75 to 1. They do not overlap, so a tap in the middle of one cannot land on the other.
    return R"({ "root": { "name": "Card", "components": { ")" + type +
           R"(": { "citizenBackgroundSprite": "bg-citizen", "mafiaBackgroundSprite": "bg-mafia",
                   "citizenTitleSprite": "title-citizen", "mafiaTitleSprite": "title-mafia",
                   "citizenShadowSprite": "shadow-citizen", "mafiaShadowSprite": "shadow-mafia")" +
           extra + R"( } }, "children": [
      { "name": "icon", "components": { "Image": {} } },
      { "name": "text", "components": { "PersianText": {} } },
      { "name": "background", "components": { "Image": {} } },
      { "name": "title", "components": { "Image": {} } },
      { "name": "shadow", "components": { "Image": {} } },
      { "name": "button", "components": { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0.75, 1] },
                                          "Image": {}, "Button": {} } },
      { "name": "info", "components": { "RectTransform": { "anchorMin": [0.75, 0], "anchorMax": [1, 1] },
                                        "Image": {}, "Button": {} } } ] } })";
}

// icon, name, background, title, shadow
using Card = std::array<std::string, 5>;
// Reads the card through the RoleCard base, so one function serves the cards of all three modes.
// Putting the five values in one array lets a single comparison catch a part left over from the
// previous role.
Card Shown(const RoleCard& card) {
    return {card.iconImage()->sprite(), card.text()->persianText(), card.backgroundImage()->sprite(),
            card.titleImage()->sprite(), card.shadowImage()->sprite()};
}

// Commando and interrogator entries end in a flag, and true selects the mafia pictures.
// Role-playing entries end in a side instead, which has more than two values; the last entry
// carries 9, a side the cards do not know.
std::shared_ptr<RoleIconDescriptor> Roles() {
    auto d = std::make_shared<RoleIconDescriptor>();
    d->commandoRoles = {{"تکاور", "", CommandoGameRole::Commando, "commando", "i", false},
                        {"پدرخوانده", "", CommandoGameRole::Godfather, "godfather", "i", true}};
    // The flag is true here although the role is not a Godfather, so the mafia pictures the test
    // expects must come from the flag and not from the role.
    d->interrogatorRoles = {{"بازجو", "", InterrogatorGameRole::Interrogator, "interrogator", "i", true}};
    d->rolePlayingRoles = {{"پدرخوانده", "", RolePlayingGameRole::Godfather, "rp-godfather", "i", RolePlayingSide::Mafia},
                           {"دکتر", "", RolePlayingGameRole::Doctor, "rp-doctor", "i", RolePlayingSide::Citizen},
                           {"نوستراداموس", "", RolePlayingGameRole::Nostradamus, "rp-nostradamus", "i",
                            RolePlayingSide::Independent},
                           {"قاتل", "", RolePlayingGameRole::SerialKiller, "rp-killer", "i", RolePlayingSide::Independent},
                           {"?", "", RolePlayingGameRole::MafiaDoctor, "rp-odd", "i", static_cast<RolePlayingSide>(9)}};
    return d;
}

}  // namespace

TEST_F(WidgetScene, CommandoAndInterrogatorCardsShowTheRoleWithMafiaOrCitizenPictures) {
    AddLayout("Test/Commando", CardLayout("CommandoRole"));
    AddLayout("Test/Interrogator", CardLayout("InterrogatorRole"));
    auto& commando = Make<CommandoRole>("Test/Commando");
    auto& interrogator = Make<InterrogatorRole>("Test/Interrogator");
    const auto roles = Roles();
    // The catalogue has to be set before the first set_role, which throws without it.
    commando.set_roleIconDescriptor(roles);
    interrogator.set_roleIconDescriptor(roles);

    // Going from a mafia role to a citizen one on the same card shows that background, title and
    // shadow are all replaced, not just set the first time.
    commando.set_role(CommandoGameRole::Godfather);
    EXPECT_EQ(Shown(commando), (Card{"godfather", "پدرخوانده", "bg-mafia", "title-mafia", "shadow-mafia"}));
    commando.set_role(CommandoGameRole::Commando);
    EXPECT_EQ(Shown(commando), (Card{"commando", "تکاور", "bg-citizen", "title-citizen", "shadow-citizen"}));
    EXPECT_EQ(commando.role(), CommandoGameRole::Commando);

    interrogator.set_role(InterrogatorGameRole::Interrogator);
    EXPECT_EQ(Shown(interrogator), (Card{"interrogator", "بازجو", "bg-mafia", "title-mafia", "shadow-mafia"}));

    // A role the catalogue lacks is a configuration error; the card keeps what it showed.
    EXPECT_THROW(commando.set_role(CommandoGameRole::Doctor), std::logic_error);
    // The old role must survive the exception, so set_role may store the new one only after its
    // catalogue entry has been found.
    EXPECT_EQ(commando.role(), CommandoGameRole::Commando);
    EXPECT_EQ(Shown(commando)[0], "commando");
}

TEST_F(WidgetScene, RolePlayingCardsShowThePicturesOfTheRolesSide) {
    // The extra properties begin with a comma because they continue the list of sprites CardLayout
    // has already written.
    AddLayout("Test/RolePlaying",
              CardLayout("RolePlayingRole", R"(, "independentBackgroundSprite": "bg-independent",
                  "nostradamusBackgroundSprite": "bg-nostradamus", "independentTitleSprite": "title-independent",
                  "independentShadowSprite": "shadow-independent")"));
    auto& card = Make<RolePlayingRole>("Test/RolePlaying");
    card.set_roleIconDescriptor(Roles());
    struct Case {
        RolePlayingGameRole role;
        Card shown;
    };
    // The order matters, since one card runs through all the cases. The last case expects the
    // independent pictures only because SerialKiller was shown just before it; moved after Doctor,
    // it would have to expect the citizen ones. Nostradamus and SerialKiller share a side, yet
    // their backgrounds differ: the title and shadow follow the side, while Nostradamus has a
    // background of his own.
    const std::vector<Case> cases = {
        {RolePlayingGameRole::Doctor, {"rp-doctor", "دکتر", "bg-citizen", "title-citizen", "shadow-citizen"}},
        {RolePlayingGameRole::Godfather, {"rp-godfather", "پدرخوانده", "bg-mafia", "title-mafia", "shadow-mafia"}},
        {RolePlayingGameRole::Nostradamus,
         {"rp-nostradamus", "نوستراداموس", "bg-nostradamus", "title-independent", "shadow-independent"}},
        {RolePlayingGameRole::SerialKiller,
         {"rp-killer", "قاتل", "bg-independent", "title-independent", "shadow-independent"}},
        // An unknown side changes the picture and name but leaves the side pictures.
        {RolePlayingGameRole::MafiaDoctor, {"rp-odd", "?", "bg-independent", "title-independent", "shadow-independent"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.role));
        // The card is not reset between cases, so each set_role must overwrite what the last one
        // left.
        card.set_role(c.role);
        EXPECT_EQ(Shown(card), c.shown);
    }
}

TEST_F(WidgetScene, ACardsButtonsReportItsRole) {
    AddLayout("Test/Commando", CardLayout("CommandoRole"));
    auto& card = Make<CommandoRole>("Test/Commando");
    card.set_roleIconDescriptor(Roles());
    card.set_role(CommandoGameRole::Godfather);
    // Both callbacks write to the same journal with a different word in front, so it records which
    // button fired, for which role and in what order.
    std::vector<std::string> journal;
    ASSERT_TRUE(TapTest::Tap(*t.engine, card.button()));  // no callbacks yet: nothing happens
    // The callbacks hold the journal by reference, so the card must not be tapped once the test
    // body has ended.
    card.onClick = [&](CommandoGameRole r) { journal.push_back("click " + std::to_string(static_cast<int>(r))); };
    card.onClickInfo = [&](CommandoGameRole r) { journal.push_back("info " + std::to_string(static_cast<int>(r))); };
    ASSERT_TRUE(TapTest::Tap(*t.engine, card.button()));
    ASSERT_TRUE(TapTest::Tap(*t.engine, card.infoButton()));
    // The expected number is taken from the enum, so renumbering the roles does not break the
    // test.
    const auto godfather = std::to_string(static_cast<int>(CommandoGameRole::Godfather));
    // Comparing the whole journal also proves that each tap fired one callback only, and that the
    // tap made before the callbacks were set was not delivered late.
    EXPECT_EQ(journal, (std::vector<std::string>{"click " + godfather, "info " + godfather}));

    // A card without the catalogue is a configuration error.
    auto& bare = Make<CommandoRole>("Test/Commando");
    EXPECT_THROW(bare.set_role(CommandoGameRole::Commando), std::logic_error);
}
