/*
 * Registers the header, its three handlers and the role card under the names layouts use, and ties
 * the layout properties to setters.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Header/HeaderComponents.hpp"

#include "Scripts/Presentation/Main/RolePlayingGame/Header/RolePlayingHeader.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Header/RolePlayingRoleDetails.hpp"
#include "engine/ui/ComponentRegistry.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::Header {

void RegisterRolePlayingHeaderComponents(engine::ui::ComponentRegistry& registry) {
    using Card = RolePlayingRoleDetails;
    // The nine sprites are a card, a shadow and a title for each of three sides. A new side would
    // need all three kinds, each with its own setter.
    registry.Register<Card>("RolePlayingRoleDetails")
        .Property("citizenCardSprite", &Card::set_citizenCardSprite)
        .Property("mafiaCardSprite", &Card::set_mafiaCardSprite)
        .Property("independentCardSprite", &Card::set_independentCardSprite)
        .Property("citizenShadowSprite", &Card::set_citizenShadowSprite)
        .Property("mafiaShadowSprite", &Card::set_mafiaShadowSprite)
        .Property("independentShadowSprite", &Card::set_independentShadowSprite)
        .Property("citizenTitleSprite", &Card::set_citizenTitleSprite)
        .Property("mafiaTitleSprite", &Card::set_mafiaTitleSprite)
        .Property("independentTitleSprite", &Card::set_independentTitleSprite);
    // No properties are needed here: these components get their child parts by field name through
    // BindFields.
    registry.Register<RolePlayingHeader>("RolePlayingHeader");
    registry.Register<RolePlayingAirHandler>("RolePlayingAirHandler");
    registry.Register<RolePlayingMessageHandler>("RolePlayingMessageHandler");
    // The card's layout is chosen by name, so it can be replaced without touching the handler.
    registry.Register<RolePlayingRoleHandler>("RolePlayingRoleHandler")
        .Property("roleCardTemplate", &RolePlayingRoleHandler::set_roleCardTemplate);
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Header
