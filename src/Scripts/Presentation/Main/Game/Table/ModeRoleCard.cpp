/*
 * Looks up a mode by its setup type, instantiates that mode's role card under the given parent,
 * injects it and sets the role it shows. Control runs straight down with early null returns, so
 * nothing is created until the mode and its role list have passed their checks. The card has two
 * ways to close, its own onClick and a transparent backdrop added as its child, and both destroy
 * the whole card object.
 */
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
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutLibrary.hpp"
#include "engine/ui/RectTransform.hpp"

#include <string>

namespace Mafia::Presentation::Main::Game::Table {

namespace {

// The card stands over a page whose buttons it partly covers: behind its content lies a clear
// backdrop over the whole screen that takes every tap beside the card and removes the card, so
// what lies half under it cannot be tapped around it.
class RemoveCardOnTap : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    void OnPointerClick(engine::ui::PointerEventData& eventData) override {
        if (eventData.button != engine::ui::PointerEventData::InputButton::Left) return;
        // The backdrop is a direct child of the card, so its parent is the object to destroy;
        // another level between them would leave the card standing.
        if (auto* card = gameObject().parent()) engine().Destroy(*card);
    }
};

void AddCloseBackdrop(engine::GameObject& card) {
    auto& backdrop = card.scene().CreateObject("backdrop", &card);
    // Index 0 puts the backdrop before the card's other children; placed after them it would take
    // the taps meant for the content.
    backdrop.SetSiblingIndex(0);
    auto& rect = backdrop.AddComponent<engine::ui::RectTransform>();
    rect.set_anchorMin({0, 0});
    rect.set_anchorMax({1, 1});
    // The anchors stretch the backdrop to the card and the offsets push each edge out by this
    // much, so a card 400 wide gets a backdrop 200400 wide.
    constexpr float kBeyond = 100000;  // past any screen's edge, wherever the card stands
    rect.set_offsetMin({-kBeyond, -kBeyond});
    rect.set_offsetMax({kBeyond, kBeyond});
    auto& image = backdrop.AddComponent<engine::ui::Image>();
    image.set_color({0, 0, 0, 0});
    image.set_raycastTarget(true);
    backdrop.AddComponent<RemoveCardOnTap>();
}

}  // namespace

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
    // A mode with an empty card name skips the layout library, so its log entry has no detail
    // lines, while a failed layout adds one line per error.
    auto* card = name.empty() ? nullptr : layouts.TryInstantiate(name, parent.scene(), &parent, errors);
    if (!card) {
        std::string text = std::string(who) + ": the mode's role card cannot be made";
        for (const auto& e : errors) text += "\n" + e;
        log.Error(text);
        return nullptr;
    }
    container.InjectGameObject(*card);
    // The generic parameter lets one lambda fit every card's onClick, whatever argument it passes.
    // It holds a reference that is checked on each call, not a raw pointer, because the backdrop
    // may have destroyed the card first.
    auto close = [ref = engine::MakeRef(*card)](auto) {
        if (auto* object = ref.Get()) object->engine().Destroy(*object);
    };
    AddCloseBackdrop(*card);
    if (auto* view = card->GetComponent<RolePlayingGame::Header::RolePlayingRoleDetails>()) {
        RolePlayingGame::Header::RolePlayingRoleDetails::SetActiveRoles(roles);
        // front() needs a non-empty list, which the check above ensures only for modes with
        // listsRoles set.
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
