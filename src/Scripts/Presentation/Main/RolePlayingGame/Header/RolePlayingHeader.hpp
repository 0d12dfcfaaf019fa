#pragma once
// The strip at the top of the RolePlaying table: the shared header (Game::Table::GameHeader)
// with the mode's table of lines (RolePlayingHeaderTexts) and its role card, which counts the
// copies of its role in the setup and steps through the setup's roles; a viewer's card shows
// the setup's first role.
//
// Parts: "_air" (RolePlayingAirHandler with "_day", "_night", "_text"), "_messageHandler"
// (RolePlayingMessageHandler with the typewriter line "_messageText"), "_role" (RolePlayingRoleHandler with
// "_button" and "_parent"; its card is the layout named by roleCardTemplate).

#include "Scripts/Presentation/Main/Game/Table/TableHeader.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Header/RolePlayingHeaderTexts.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Header/RolePlayingRoleDetails.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/RolePlayingTableTraits.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::Header {

using RolePlayingModel = Services::Game::Models::RolePlayingGameModelService;

class RolePlayingAirHandler final : public Game::Table::HeaderAirHandler {};
class RolePlayingMessageHandler final : public Game::Table::HeaderMessageHandler {};

class RolePlayingRoleHandler final : public Game::Table::TableRoleHandler<RolePlayingTableTraits, RolePlayingRoleDetails> {
public:
    RolePlayingRoleHandler() : TableRoleHandler("Table/RolePlayingRoleDetails", Role::Godfather) {}

protected:
    // The cards count and step through the setup of the state.
    void ModelTaken(const Model& model) override { RolePlayingRoleDetails::SetActiveRoles(model.roles); }
    std::optional<Role> ViewerRole(const Model& model) const override {
        if (model.roles.empty()) return std::nullopt;
        return model.roles.front();
    }
};

class RolePlayingHeader final : public Game::Table::GameHeader<RolePlayingTableTraits, RolePlayingHeaderTexts, RolePlayingAirHandler,
                                                               RolePlayingMessageHandler, RolePlayingRoleHandler> {};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Header
