/*
 * Fits the shared result page to the Commando game at compile time. The traits name the mode's
 * types and supply its few differing steps, and the shared templates are instantiated over them to
 * give the row, scroll list, controller and panel. A finished game can come from the data the game
 * service already holds or be fetched by id, and both end in the same panel.
 */
#pragma once
// The Commando result page: the shared result page over the Commando hub, history and score details,
// opened by the Commando table when its game finishes and by the profile's game history for a past
// Commando game. A row takes the mafia's look when its role is a mafia role.

#include "Scripts/Domain/Enums/CommandoGameRole.hpp"
#include "Scripts/Presentation/Main/Game/Result/ResultGamePageController.hpp"
#include "Scripts/Presentation/Main/Game/Result/ResultGamePagePanel.hpp"
#include "Scripts/Presentation/Main/Game/Result/ResultGameScrollController.hpp"
#include "Scripts/Presentation/Main/Game/Result/ResultRowView.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/Game/Models/CommandoGameModelService.hpp"
#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"

namespace Mafia::Presentation::Main::Dialogs {
// A declaration is enough here, because the traits only name the type.
class CommandoScoreDetailsDialogbox;
}

namespace Mafia::Presentation::Main::CommandoGame::ResultGamePagePanel {

using ResultGamePlayerModel = Game::Result::ResultGamePlayerModel<Domain::Enums::CommandoGameRole, Services::Game::Models::CommandoGamePlayerPoint>;

// Declared ahead to break a circle: the traits name these two classes, while both derive from
// templates that take the traits as their argument.
class CommandoHistoryItemView;
class ResultGameScrollController;

struct CommandoResultTraits {
    using History = Services::Game::Models::CommandoGameHistoryServiceOutput;
    using Player = History::PlayerModel;
    using Row = ResultGamePlayerModel;
    using Model = Services::Game::Models::CommandoGameModelService;
    using GameHub = Services::HubService::ICommandoGameHubService;
    using ScoreDetails = Dialogs::CommandoScoreDetailsDialogbox;
    using RowView = CommandoHistoryItemView;
    using Scroll = ResultGameScrollController;
    static constexpr const char* kCellLayout = "Result/CommandoHistoryItemView";
    static constexpr bool kSerialKillerWins = false;
    static constexpr bool kKeepsOwnRole = false;
    static constexpr bool kRefreshesAfterLeave = false;

    // Reads what the service holds at this moment and starts no request, unlike Fetch.
    static std::shared_ptr<Model> Held(const Services::Game::IGameService& games) { return games.commandoData(); }
    template <class TCallback>
    static engine::Job Fetch(Services::Game::IGameService& games, const std::string& id, TCallback callback) {
        // The callback is moved into the request, so it must not be used here afterwards. The
        // returned job goes to the caller.
        return games.GetCommandoGameHistory(id, std::move(callback));
    }
    // Commando rows need nothing beyond the shared fields. The void casts keep the unused
    // parameters from raising warnings.
    static void Fill(Row& row, const Player& player) { (void)row; (void)player; }
    static Game::Result::RowLook Look(const Descriptors::RoleIconDescriptor* roles, const Row& row);
};

class CommandoHistoryItemView final : public Game::Result::ResultRowViewOf<CommandoResultTraits> {};
// Shares its name with the base template, so the base must keep its namespace qualifier.
class ResultGameScrollController final : public Game::Result::ResultGameScrollController<CommandoResultTraits> {};
using CommandoResultGamePageController = Game::Result::ResultGamePageController<CommandoResultTraits>;

class CommandoResultGamePagePanel final : public Game::Result::ResultGamePagePanel<CommandoResultTraits> {
public:
    // A name for this mode over the inherited GetGameHistory, with no work of its own.
    void GetCommandoGameHistory(const std::shared_ptr<Model>& model) { GetGameHistory(model); }
};

}  // namespace Mafia::Presentation::Main::CommandoGame::ResultGamePagePanel
