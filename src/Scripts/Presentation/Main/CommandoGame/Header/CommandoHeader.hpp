#pragma once
// The strip at the top of the Commando table: the shared header (Game::Table::GameHeader) with
// the mode's lines (CommandoHeaderTexts) and the Commando role card (CommandoRoleDetails); a viewer's card shows the
// Commando.
//
// Parts: "_air" (CommandoAirHandler with "_day", "_night", "_text"), "_messageHandler"
// (CommandoMessageHandler with the typewriter line "_messageText"), "_role"
// (CommandoRoleHandler with "_button" and "_parent"; its card is the layout named by
// roleCardTemplate).

#include "Scripts/Presentation/Main/CommandoGame/CommandoTableTraits.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Header/CommandoHeaderTexts.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Header/CommandoRoleDetails.hpp"
#include "Scripts/Presentation/Main/Game/Table/TableHeader.hpp"

namespace Mafia::Presentation::Main::CommandoGame::Header {

class CommandoAirHandler final : public Game::Table::HeaderAirHandler {};
class CommandoMessageHandler final : public Game::Table::HeaderMessageHandler {};

class CommandoRoleHandler final : public Game::Table::TableRoleHandler<CommandoTableTraits, CommandoRoleDetails> {
public:
    CommandoRoleHandler() : TableRoleHandler("Table/CommandoRoleDetails", Role::Commando) {}

protected:
    std::optional<Role> ViewerRole(const Model&) const override { return Role::Commando; }
};

class CommadnoHeader final : public Game::Table::GameHeader<CommandoTableTraits, CommandoHeaderTexts, CommandoAirHandler,
                                                            CommandoMessageHandler, CommandoRoleHandler> {};

}  // namespace Mafia::Presentation::Main::CommandoGame::Header
