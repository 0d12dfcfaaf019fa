/*
 * Fills the role views of the chosen game mode and opens a large card for a tapped role.
 * BindFields collects the views, InjectDependencies hands them the icon descriptor and Awake wires
 * their clicks, so the binding has to come before the other two. A mode reaches SetSenarioRole
 * from the selector's click or from OnOpen; it switches the scrolling areas and deals out the
 * fixed role tables through Assign. A tapped role goes through the InstantiateRole overload of its
 * enum into the shared template Instantiate, which builds the card from that mode's layout name.
 */
#include "Scripts/Presentation/Main/TutorialPage/RoleTabPage.hpp"

#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "Scripts/Presentation/Main/LobbyPage/SetupTypeItemView.hpp"
#include "Scripts/Presentation/Main/LobbyPage/SetupTypesSelector.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Header/CommandoRoleDetails.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Header/InterrogatorRoleDetails.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Header/RolePlayingRoleDetails.hpp"
#include "Scripts/Presentation/Main/User/CommandoRole.hpp"
#include "Scripts/Presentation/Main/User/InterrogatorRole.hpp"
#include "Scripts/Presentation/Main/User/RolePlayingRole.hpp"
#include "Scripts/Services/Dialogs/PageCard.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/LayoutLibrary.hpp"

#include <array>
#include <stdexcept>

namespace Mafia::Presentation::Main::TutorialPage {

using Domain::Enums::CommandoGameRole;
using Domain::Enums::InterrogatorGameRole;
using Domain::Enums::RolePlayingGameRole;
using Domain::Enums::SetupType;

namespace {

// The array deduces its length from the list, so a role added here also needs one more view in the
// layout's group; without it the last role stays unshown and Assign logs an error.
constexpr std::array kCommandoMafia{CommandoGameRole::Godfather, CommandoGameRole::HostageTaker, CommandoGameRole::Nato};
constexpr std::array kCommandoCitizens{CommandoGameRole::Citizen,  CommandoGameRole::Detective, CommandoGameRole::Doctor,
                                       CommandoGameRole::Rifleman, CommandoGameRole::Commando,  CommandoGameRole::Guard};
constexpr std::array kInterrogatorMafia{InterrogatorGameRole::Godfather, InterrogatorGameRole::Fraudster,
                                        InterrogatorGameRole::Nato};
constexpr std::array kInterrogatorCitizens{InterrogatorGameRole::Citizen,      InterrogatorGameRole::Detective,
                                           InterrogatorGameRole::Doctor,       InterrogatorGameRole::Interrogator,
                                           InterrogatorGameRole::Invulnerable, InterrogatorGameRole::Researcher};
using R = RolePlayingGameRole;
// Sixteen roles, so the group needs sixteen role views for all of them to appear. Reordering the
// list moves roles between slots.
constexpr std::array kRolePlayingMafia{R::Godfather,  R::Converter,  R::MafiaStrongman, R::Silencer,
                                       R::Tailor,     R::Saboteur,   R::MafiaDoctor,    R::Yakuza,
                                       R::Mafia,      R::Roleblocker, R::Exploder,      R::Spy,
                                       R::Traitor,    R::ImmuneGodfather, R::RoleGuesser, R::Fraudster};
// Thirty-three roles, the longest table here; its group needs as many views.
constexpr std::array kRolePlayingCitizens{
    R::Necromancer, R::Gunsmith,   R::Armorsmith, R::Governor,  R::Virgin,     R::Hypnotist,  R::Masonizer,
    R::Mason,       R::Priest,     R::Cupid,      R::Samurai,   R::Strongman,  R::Vigilante,  R::Jailkeeper,
    R::Doctor,      R::Cop,        R::VanillaCop, R::Neapolitan, R::Mentalist, R::Mortician,  R::Tracker,
    R::Watcher,     R::Deathproof, R::Armored,    R::Bulletproof, R::InnocentChild, R::Miller, R::Citizen,
    R::Commando,    R::Guard,      R::Interrogator, R::Researcher, R::Journalist};
// Both roles go to _rolePlayingSerialKillerGroup, Nostradamus in the first slot, so that group
// holds more than its name says.
constexpr std::array kRolePlayingIndependents{R::Nostradamus, R::SerialKiller};

// The role views of a group: its object's direct children that carry the mode's view.
template <class TView>
std::vector<TView*> GroupViews(engine::ui::FieldBinder& binder, const char* name) {
    // Starts as null so that a binding which leaves it unset gives an empty list; Assign then
    // reports the group as having 0 views.
    engine::GameObject* group = nullptr;
    binder.Bind(name, group);
    std::vector<TView*> views;
    if (!group) return views;
    // A child without the mode's view is skipped and takes no slot: with the children view, label,
    // view, the second view is slot 1, not 2.
    for (auto* child : group->children())
        if (auto* view = child->GetComponent<TView>()) views.push_back(view);
    return views;
}

// Gives the views their roles slot by slot; a view without a role is hidden.
template <class TView, class TRole>
void Assign(engine::Engine& engine, const std::vector<TView*>& views, std::span<const TRole> roles) {
    // Too few views is an error but not a stop: 2 views for 3 roles show the first two roles. Too
    // many is accepted in silence: 5 views for 3 roles hide slots 3 and 4.
    if (views.size() < roles.size())
        engine.log().Error("A role group of the tutorial has " + std::to_string(views.size()) + " views for " +
                           std::to_string(roles.size()) + " roles");
    for (std::size_t i = 0; i < views.size(); ++i) {
        views[i]->gameObject().SetActive(i < roles.size());
        // The bound check protects the read of roles, since the loop runs over the views and may
        // go past the table. A std::logic_error thrown from here ends the loop, so the later slots
        // keep their former state; SetSenarioRole catches it.
        if (i < roles.size()) views[i]->set_role(roles[i]);
    }
}

}  // namespace

// The spans refer to constant arrays that live as long as the program, so a caller may keep one
// without copying the roles.
std::span<const CommandoGameRole> TutorialRoles::CommandoMafia() { return kCommandoMafia; }
std::span<const CommandoGameRole> TutorialRoles::CommandoCitizens() { return kCommandoCitizens; }
std::span<const InterrogatorGameRole> TutorialRoles::InterrogatorMafia() { return kInterrogatorMafia; }
std::span<const InterrogatorGameRole> TutorialRoles::InterrogatorCitizens() { return kInterrogatorCitizens; }
std::span<const RolePlayingGameRole> TutorialRoles::RolePlayingMafia() { return kRolePlayingMafia; }
std::span<const RolePlayingGameRole> TutorialRoles::RolePlayingCitizens() { return kRolePlayingCitizens; }
std::span<const RolePlayingGameRole> TutorialRoles::RolePlayingIndependents() { return kRolePlayingIndependents; }

// The groups' children are read once, here, and kept as plain pointers that own nothing. A role
// view added to a group afterwards gets no icon descriptor, click handler or role, because the
// later steps walk these lists and not the objects.
void RoleTabPage::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_setupTypesSelector", _setupTypesSelector);
    binder.Bind("_scroller", _scroller);
    binder.Bind("_interrogatorScroller", _interrogatorScroller);
    binder.Bind("_rolePlayingScroller", _rolePlayingScroller);
    binder.Bind("_parent", _parent);
    _commandoMafiaGroup = GroupViews<User::CommandoRole>(binder, "_commandoMafiaGroup");
    _commandoCitizenGroup = GroupViews<User::CommandoRole>(binder, "_commandoCitizenGroup");
    _interrogatorMafiaGroup = GroupViews<User::InterrogatorRole>(binder, "_interrogatorMafiaGroup");
    _interrogatorCitizenGroup = GroupViews<User::InterrogatorRole>(binder, "_interrogatorCitizenGroup");
    _rolePlayingMafiaGroup = GroupViews<User::RolePlayingRole>(binder, "_rolePlayingMafiaGroup");
    _rolePlayingCitizenGroup = GroupViews<User::RolePlayingRole>(binder, "_rolePlayingCitizenGroup");
    _rolePlayingSerialKillerGroup = GroupViews<User::RolePlayingRole>(binder, "_rolePlayingSerialKillerGroup");
}

// Expects filled groups: on empty lists the descriptor would reach no view. The container is kept
// by address for the cards built on later taps, so it must outlive them.
void RoleTabPage::InjectDependencies(engine::DiContainer& container) {
    _container = &container;
    _layouts = container.TryResolve<engine::ui::LayoutLibrary>();
    _roleIconDescriptor = container.TryResolve<Descriptors::RoleIconDescriptor>();
    // A generic lambda, because the three modes use different view types and it compiles once for
    // each of them.
    auto give = [this](const auto& views) {
        for (auto* view : views) view->set_roleIconDescriptor(_roleIconDescriptor);
    };
    give(_commandoMafiaGroup);
    give(_commandoCitizenGroup);
    give(_interrogatorMafiaGroup);
    give(_interrogatorCitizenGroup);
    give(_rolePlayingMafiaGroup);
    give(_rolePlayingCitizenGroup);
    give(_rolePlayingSerialKillerGroup);
}

void RoleTabPage::Awake() {
    // The handlers here capture this without owning it, so the page has to stay alive as long as
    // its selector and views can report clicks.
    if (_setupTypesSelector) _setupTypesSelector->onClickSetupType = [this](SetupType type) { SetSenarioRole(type); };
    // The braced list needs elements of one type, which is why each mode has its own loop. The
    // role's enum type then picks the matching InstantiateRole overload.
    for (auto* views : {&_commandoMafiaGroup, &_commandoCitizenGroup})
        for (auto* view : *views) view->onClick = [this](CommandoGameRole role) { InstantiateRole(role); };
    for (auto* views : {&_interrogatorMafiaGroup, &_interrogatorCitizenGroup})
        for (auto* view : *views) view->onClick = [this](InterrogatorGameRole role) { InstantiateRole(role); };
    // A RolePlaying view's info button opens the same card as the view.
    for (auto* views : {&_rolePlayingMafiaGroup, &_rolePlayingCitizenGroup, &_rolePlayingSerialKillerGroup})
        for (auto* view : *views) {
            view->onClick = [this](RolePlayingGameRole role) { InstantiateRole(role); };
            view->onClickInfo = [this](RolePlayingGameRole role) { InstantiateRole(role); };
        }
}

void RoleTabPage::OnOpen() {
    if (!_setupTypesSelector) return;
    // Initializing raises no selection: the tab applies the selected mode itself.
    _setupTypesSelector->Initialize();
    // With no selected item the areas and roles stay as they were.
    if (auto* selected = _setupTypesSelector->selectedSetupType()) SetSenarioRole(selected->setupType());
}

void RoleTabPage::SetSenarioRole(SetupType type) {
    // This check must come first. Past it, an unknown value would hide all three areas and then
    // fall into the default case below, which deals out the RolePlaying tables.
    if (type != SetupType::Commando && type != SetupType::Interrogator && type != SetupType::RolePlaying) {
        engine().log().Error(SetupTypeNotFound);
        return;
    }
    // Exactly one comparison is true for an accepted mode: Interrogator gives false, true, false.
    // An unbound area is skipped without affecting the others.
    if (_scroller) _scroller->SetActive(type == SetupType::Commando);
    if (_interrogatorScroller) _interrogatorScroller->SetActive(type == SetupType::Interrogator);
    if (_rolePlayingScroller) _rolePlayingScroller->SetActive(type == SetupType::RolePlaying);
    // The areas are already switched at this point, so a std::logic_error leaves the new mode's
    // area visible with its groups possibly half filled.
    try {
        switch (type) {
            case SetupType::Commando:
                Assign(engine(), _commandoMafiaGroup, TutorialRoles::CommandoMafia());
                Assign(engine(), _commandoCitizenGroup, TutorialRoles::CommandoCitizens());
                break;
            case SetupType::Interrogator:
                Assign(engine(), _interrogatorMafiaGroup, TutorialRoles::InterrogatorMafia());
                Assign(engine(), _interrogatorCitizenGroup, TutorialRoles::InterrogatorCitizens());
                break;
            // Stands for RolePlaying, the one accepted value left. A mode added to the check above
            // needs its own case, or it would get these tables.
            default:
                Assign(engine(), _rolePlayingMafiaGroup, TutorialRoles::RolePlayingMafia());
                Assign(engine(), _rolePlayingCitizenGroup, TutorialRoles::RolePlayingCitizens());
                Assign(engine(), _rolePlayingSerialKillerGroup, TutorialRoles::RolePlayingIndependents());
                break;
        }
    } catch (const std::logic_error& e) {
        engine().log().Error(std::string("The tutorial cannot show its roles: ") + e.what());
    }
}

// Callers name TCard, the component expected on the layout's root object; TRole is deduced from
// the argument.
template <class TCard, class TRole>
void RoleTabPage::Instantiate(const std::string& layout, TRole role) {
    // Without the library, the container or a parent a tap does nothing, and nothing is logged.
    if (!_layouts || !_container || !_parent) return;
    std::vector<std::string> errors;
    auto* object = _layouts->TryInstantiate(layout, gameObject().scene(), _parent, errors);
    if (!object) {
        engine().log().Error("The tutorial has no role card " + layout);
        return;
    }
    // The card is a card of the page: the back key closes the top one, and they go when the
    // page is left. The list beside a card stays usable: a tap there opens another card.
    auto& overlay = object->AddComponent<Services::Dialogs::PageCard>();
    // Each tap builds a new object, so a closed card must be destroyed or closed cards would pile
    // up under the parent.
    overlay.destroyOnClose = true;
    overlay.withBackdrop = false;
    _container->InjectGameObject(*object);
    auto* card = object->GetComponent<TCard>();
    try {
        // Thrown inside the try so that a layout without the card component takes the same way out
        // as a role the card rejects: log, destroy, return.
        if (!card) throw std::logic_error("the layout " + layout + " is no role card of its mode");
        // Tested at compile time: a card type without this setter still compiles and skips the
        // call. The descriptor goes in before the role so that it is there when set_role runs.
        if constexpr (requires { card->set_roleIconDescriptor(_roleIconDescriptor); })
            card->set_roleIconDescriptor(_roleIconDescriptor);
        card->set_role(role);
    } catch (const std::logic_error& e) {
        engine().log().Error(std::string("The tutorial cannot show the role card: ") + e.what());
        // The overlay has not been opened yet, so the half-built card goes away without ever
        // having been open.
        engine().Destroy(*object);
        return;
    }
    // Any tap closes the card, whatever role it reports. The handler holds a reference and not a
    // pointer, and Get is tested so that a click after the overlay is gone does nothing.
    card->onClick = [ref = engine::MakeRef(overlay)](TRole) {
        if (auto* shown = ref.Get()) shown->Close();
    };
    // Comes last, when the role is set and the click is wired, so a card that failed above is
    // never opened.
    overlay.Open();
}

void RoleTabPage::InstantiateRole(CommandoGameRole role) {
    Instantiate<CommandoGame::Header::CommandoRoleDetails>(_commandoRoleDetails, role);
}

void RoleTabPage::InstantiateRole(InterrogatorGameRole role) {
    Instantiate<InterrogatorGame::Header::InterrogatorRoleDetails>(_interrogatorRoleDetails, role);
}

// SetEmptyRole is called on the class and not on a card, so it can run before the card exists; it
// has to precede Instantiate, where set_role runs.
void RoleTabPage::InstantiateRole(RolePlayingGameRole role) {
    // The card shows the role alone: no count, and its arrows step through every role.
    RolePlayingGame::Header::RolePlayingRoleDetails::SetEmptyRole();
    Instantiate<RolePlayingGame::Header::RolePlayingRoleDetails>(_rolePlayingRoleDetails, role);
}

}  // namespace Mafia::Presentation::Main::TutorialPage
