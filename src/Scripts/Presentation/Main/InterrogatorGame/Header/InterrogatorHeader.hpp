#pragma once
// The strip at the top of the Interrogator table: the shared header (Game::Table::GameHeader)
// with the mode's table of lines (InterrogatorHeaderTexts) and its role card
// (InterrogatorRoleDetails); a viewer's card shows the Interrogator.
//
// Parts: "_air" (InterrogatorAirHandler with "_day", "_night", "_text"), "_messageHandler"
// (InterrogatorMessageHandler with the typewriter line "_messageText"), "_role"
// (InterrogatorRoleHandler with "_button" and "_parent"; its card is the layout named by
// roleCardTemplate).

#include "Scripts/Presentation/Main/Game/Table/TableHeader.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Header/InterrogatorHeaderTexts.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Header/InterrogatorRoleDetails.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorTableTraits.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame::Header {

class InterrogatorAirHandler final : public Game::Table::HeaderAirHandler {};
class InterrogatorMessageHandler final : public Game::Table::HeaderMessageHandler {};

class InterrogatorRoleHandler final : public Game::Table::TableRoleHandler<InterrogatorTableTraits, InterrogatorRoleDetails> {
public:
    InterrogatorRoleHandler() : TableRoleHandler("Table/InterrogatorRoleDetails", Role::Interrogator) {}

protected:
    std::optional<Role> ViewerRole(const Model&) const override { return Role::Interrogator; }
};

class InterrogatorHeader final : public Game::Table::GameHeader<InterrogatorTableTraits, InterrogatorHeaderTexts, InterrogatorAirHandler,
                                                                InterrogatorMessageHandler, InterrogatorRoleHandler> {};

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Header
