#pragma once
// The RolePlaying result's row and what the mode tells the shared result page: the history it
// asks for, the score-details dialog, a banner for the serial killer's win, the viewer's own
// role kept on every row, and the look by the side the player ended on.

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Domain/Enums/RolePlayingSide.hpp"
#include "Scripts/Presentation/Main/Game/Result/ResultGameRows.hpp"
#include "Scripts/Presentation/Main/Game/Result/ResultRowView.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/Game/Models/GameHistoryServiceOutputs.hpp"
#include "Scripts/Services/Game/Models/RolePlayingGameModelService.hpp"

#include <optional>
#include <string>

namespace Mafia::Services::HubService {
class IRolePlayingGameHubService;
}
namespace Mafia::Presentation::Main::Dialogs {
class RolePlayingScoreDetailsDialogbox;
}

namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel {

using RolePlayingResultGamePlayerModel =
    Game::Result::ResultGamePlayerModel<Domain::Enums::RolePlayingGameRole, Services::Game::Models::RolePlayingGamePlayerPoint>;
using RolePlayingHistory = Services::Game::Models::RolePlayingGameHistoryServiceOutput;
using Game::Result::ResultTheme;
using Game::Result::SignedText;

class RolePlayingHistoryItemView;
class RolePlayingResultGameScrollController;

// The banner of a result; none for a value the page does not know (the banner stays).
std::optional<std::string> WinnerText(Domain::Enums::GameResult result);
// The look by the role's side (none when the role has no entry) and the row's two flags.
ResultTheme ThemeFor(std::optional<Domain::Enums::RolePlayingSide> side, std::optional<bool> traded,
                     std::optional<bool> nostradamusAsMafia);

struct RolePlayingResultTraits {
    using History = RolePlayingHistory;
    using Player = History::PlayerModel;
    using Row = RolePlayingResultGamePlayerModel;
    using Model = Services::Game::Models::RolePlayingGameModelService;
    using GameHub = Services::HubService::IRolePlayingGameHubService;
    using ScoreDetails = Dialogs::RolePlayingScoreDetailsDialogbox;
    using RowView = RolePlayingHistoryItemView;
    using Scroll = RolePlayingResultGameScrollController;
    static constexpr const char* kCellLayout = "Table/RolePlayingHistoryItemView";
    static constexpr bool kSerialKillerWins = true;
    static constexpr bool kKeepsOwnRole = true;
    static constexpr bool kRefreshesAfterLeave = true;

    static std::shared_ptr<Model> Held(const Services::Game::IGameService& games) { return games.rolePlayingData(); }
    template <class TCallback>
    static engine::Job Fetch(Services::Game::IGameService& games, const std::string& id, TCallback callback) {
        return games.GetRolePlayingGameHistory(id, std::move(callback));
    }
    static void Fill(Row& row, const Player& player) {
        row.traded = player.traded;
        row.nostradamusAsMafia = player.nostradamusAsMafia;
    }
    static Game::Result::RowLook Look(const Descriptors::RoleIconDescriptor* roles, const Row& row);
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel
