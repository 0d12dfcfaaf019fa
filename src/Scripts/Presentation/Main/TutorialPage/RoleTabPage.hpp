#pragma once
// The roles tab of the tutorial: a game-mode selector and, per mode, a scrolling area of role
// views grouped by side. A tap on a role opens that role's large card from the mode's card
// layout under "_parent"; a tap on the card closes it, and several cards may be open at once.
// Each opening shows the selector's first mode.
//
// Parts: "_setupTypesSelector"; the scrolling areas "_scroller" (Commando),
// "_interrogatorScroller" and "_rolePlayingScroller"; the groups, each an object whose direct
// children are role views of its mode, slot by slot: "_commandoMafiaGroup",
// "_commandoCitizenGroup", "_interrogatorMafiaGroup", "_interrogatorCitizenGroup",
// "_rolePlayingMafiaGroup", "_rolePlayingCitizenGroup", "_rolePlayingSerialKillerGroup"; and
// "_parent". The card layouts are layout data (commandoRoleDetails and its two twins).

#include "Scripts/Domain/Enums/CommandoGameRole.hpp"
#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"
#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Domain/Enums/SetupType.hpp"
#include "Scripts/Presentation/Components/TabPage.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine::ui {
class LayoutLibrary;
}
namespace Mafia::Presentation::Descriptors {
struct RoleIconDescriptor;
}
namespace Mafia::Presentation::Main::LobbyPage {
class SetupTypesSelector;
}
namespace Mafia::Presentation::Main::User {
class CommandoRole;
class InterrogatorRole;
class RolePlayingRole;
}  // namespace Mafia::Presentation::Main::User

namespace Mafia::Presentation::Main::TutorialPage {

// The roles each group shows, in slot order.
struct TutorialRoles {
    static std::span<const Domain::Enums::CommandoGameRole> CommandoMafia();
    static std::span<const Domain::Enums::CommandoGameRole> CommandoCitizens();
    static std::span<const Domain::Enums::InterrogatorGameRole> InterrogatorMafia();
    static std::span<const Domain::Enums::InterrogatorGameRole> InterrogatorCitizens();
    static std::span<const Domain::Enums::RolePlayingGameRole> RolePlayingMafia();
    static std::span<const Domain::Enums::RolePlayingGameRole> RolePlayingCitizens();
    static std::span<const Domain::Enums::RolePlayingGameRole> RolePlayingIndependents();
};

class RoleTabPage : public Components::TabPage, public engine::ui::IBindable {
public:
    static constexpr const char* SetupTypeNotFound = "SetupType Not Found In RoleTabPage";

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;

    void OnOpen() override;
    // Shows the mode's area, hides the two others and gives the mode's views their roles; any
    // other value is logged as an error and changes nothing.
    void SetSenarioRole(Domain::Enums::SetupType type);
    // A new large card of the role under "_parent", closed by its own tap. A card layout that
    // is missing or cannot show the role is logged and leaves nothing behind.
    void InstantiateRole(Domain::Enums::CommandoGameRole role);
    void InstantiateRole(Domain::Enums::InterrogatorGameRole role);
    void InstantiateRole(Domain::Enums::RolePlayingGameRole role);

    void set_commandoRoleDetails(std::string layout) { _commandoRoleDetails = std::move(layout); }
    void set_interrogatorRoleDetails(std::string layout) { _interrogatorRoleDetails = std::move(layout); }
    void set_rolePlayingRoleDetails(std::string layout) { _rolePlayingRoleDetails = std::move(layout); }

    LobbyPage::SetupTypesSelector* setupTypesSelector() const { return _setupTypesSelector; }
    const std::vector<User::CommandoRole*>& commandoMafiaGroup() const { return _commandoMafiaGroup; }
    const std::vector<User::CommandoRole*>& commandoCitizenGroup() const { return _commandoCitizenGroup; }
    const std::vector<User::InterrogatorRole*>& interrogatorMafiaGroup() const { return _interrogatorMafiaGroup; }
    const std::vector<User::InterrogatorRole*>& interrogatorCitizenGroup() const { return _interrogatorCitizenGroup; }
    const std::vector<User::RolePlayingRole*>& rolePlayingMafiaGroup() const { return _rolePlayingMafiaGroup; }
    const std::vector<User::RolePlayingRole*>& rolePlayingCitizenGroup() const { return _rolePlayingCitizenGroup; }
    const std::vector<User::RolePlayingRole*>& rolePlayingSerialKillerGroup() const {
        return _rolePlayingSerialKillerGroup;
    }
    engine::GameObject* parent() const { return _parent; }

protected:
    // Wires the selector and every role view once (RegisterOnClick).
    void Awake() override;

private:
    template <class TCard, class TRole>
    void Instantiate(const std::string& layout, TRole role);

    LobbyPage::SetupTypesSelector* _setupTypesSelector = nullptr;
    engine::GameObject* _scroller = nullptr;
    engine::GameObject* _interrogatorScroller = nullptr;
    engine::GameObject* _rolePlayingScroller = nullptr;
    engine::GameObject* _parent = nullptr;
    std::vector<User::CommandoRole*> _commandoMafiaGroup, _commandoCitizenGroup;
    std::vector<User::InterrogatorRole*> _interrogatorMafiaGroup, _interrogatorCitizenGroup;
    std::vector<User::RolePlayingRole*> _rolePlayingMafiaGroup, _rolePlayingCitizenGroup,
        _rolePlayingSerialKillerGroup;
    std::string _commandoRoleDetails, _interrogatorRoleDetails, _rolePlayingRoleDetails;
    std::shared_ptr<const engine::ui::LayoutLibrary> _layouts;
    std::shared_ptr<const Descriptors::RoleIconDescriptor> _roleIconDescriptor;
    engine::DiContainer* _container = nullptr;
};

}  // namespace Mafia::Presentation::Main::TutorialPage
