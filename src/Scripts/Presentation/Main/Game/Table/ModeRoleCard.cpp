#include "Scripts/Presentation/Main/Game/Table/ModeRoleCard.hpp"

#include "Scripts/Domain/Enums/CommandoGameRole.hpp"
#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Header/CommandoRoleDetails.hpp"
#include "Scripts/Presentation/Main/Game/Table/GameModes.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Header/InterrogatorRoleDetails.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Header/RolePlayingRoleDetails.hpp"
#include "Scripts/Presentation/Main/User/InterrogatorRole.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/LayoutLibrary.hpp"

#include <string>

namespace Mafia::Presentation::Main::Game::Table {

engine::GameObject* ShowModeRoleCard(Domain::Enums::SetupType setupType,
                                     const std::vector<Domain::Enums::RolePlayingGameRole>& roles, engine::GameObject& parent,
                                     engine::ui::LayoutLibrary& layouts, engine::DiContainer& container, const char* who) {
    auto& log = parent.engine().log();
    const auto* mode = FindGameMode(setupType);
    if (!mode) return nullptr;
    // A setup that lists its roles and has none has no first role to show.
    if (mode->listsRoles && roles.empty()) {
        log.Warning(std::string(who) + ": the setup has no role to show");
        return nullptr;
    }
    std::vector<std::string> errors;
    const std::string name = mode->roleCard;
    auto* card = name.empty() ? nullptr : layouts.TryInstantiate(name, parent.scene(), &parent, errors);
    if (!card) {
        std::string text = std::string(who) + ": the mode's role card cannot be made";
        for (const auto& e : errors) text += "\n" + e;
        log.Error(text);
        return nullptr;
    }
    container.InjectGameObject(*card);
    auto close = [ref = engine::MakeRef(*card)](auto) {
        if (auto* object = ref.Get()) object->engine().Destroy(*object);
    };
    if (auto* view = card->GetComponent<RolePlayingGame::Header::RolePlayingRoleDetails>()) {
        RolePlayingGame::Header::RolePlayingRoleDetails::SetActiveRoles(roles);
        view->set_role(roles.front());
        view->onClick = close;
    } else if (auto* details = card->GetComponent<InterrogatorGame::Header::InterrogatorRoleDetails>()) {
        details->set_role(Domain::Enums::InterrogatorGameRole::Godfather);
        details->onClick = close;
    } else if (auto* commando = card->GetComponent<CommandoGame::Header::CommandoRoleDetails>()) {
        commando->set_role(Domain::Enums::CommandoGameRole::Godfather);
        commando->onClick = close;
    } else if (auto* interrogator = card->GetComponent<User::InterrogatorRole>()) {
        interrogator->set_role(Domain::Enums::InterrogatorGameRole::Godfather);
        interrogator->onClick = close;
    }
    return card;
}

}  // namespace Mafia::Presentation::Main::Game::Table
