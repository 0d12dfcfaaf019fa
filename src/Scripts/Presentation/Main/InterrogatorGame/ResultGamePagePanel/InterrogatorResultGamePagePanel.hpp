/*
 * Fits the shared result page to this mode through one traits struct, which names the types and
 * supplies the small functions that differ. The row view, scroll controller, page controller and
 * panel all take that same struct, so they agree on the row and model types. Data comes either
 * from what the game service holds or from a fetch by game id; Fill then adds the mode's own value
 * to a row, and Look reads it.
 */
#pragma once
// The Interrogator result page: the shared result page over the Interrogator hub, history and score details,
// opened by the Interrogator table when its game finishes and by the profile's game history for a past
// Interrogator game. A row takes the mafia's look when its role is a mafia role or the player was traded.

#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"
#include "Scripts/Presentation/Main/Game/Result/ResultGamePageController.hpp"
#include "Scripts/Presentation/Main/Game/Result/ResultGamePagePanel.hpp"
#include "Scripts/Presentation/Main/Game/Result/ResultGameScrollController.hpp"
#include "Scripts/Presentation/Main/Game/Result/ResultRowView.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/Game/Models/InterrogatorGameModelService.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"

namespace Mafia::Presentation::Main::Dialogs {
class InterrogatorScoreDetailsDialogbox;
}

namespace Mafia::Presentation::Main::InterrogatorGame::ResultGamePagePanel {

using InterrogatorResultGamePlayerModel = Game::Result::ResultGamePlayerModel<Domain::Enums::InterrogatorGameRole, Services::Game::Models::InterrogatorGamePlayerPoint>;

// Declared ahead because the traits name these classes while their bases take the traits as
// argument. Incomplete types are enough for the aliases.
class InterrogatorHistoryItemView;
class InterrogatorResultGameScrollController;

struct InterrogatorResultTraits {
    using History = Services::Game::Models::InterrogatorGameHistoryServiceOutput;
    using Player = History::PlayerModel;
    using Row = InterrogatorResultGamePlayerModel;
    using Model = Services::Game::Models::InterrogatorGameModelService;
    using GameHub = Services::HubService::IInterrogatorGameHubService;
    using ScoreDetails = Dialogs::InterrogatorScoreDetailsDialogbox;
    using RowView = InterrogatorHistoryItemView;
    using Scroll = InterrogatorResultGameScrollController;
    static constexpr const char* kCellLayout = "Result/InterrogatorHistoryItemView";
    static constexpr bool kSerialKillerWins = false;
    static constexpr bool kKeepsOwnRole = false;
    static constexpr bool kRefreshesAfterLeave = false;

    // Gives the data the game service already holds and starts no request, unlike Fetch.
    static std::shared_ptr<Model> Held(const Services::Game::IGameService& games) { return games.interrogatorData(); }
    template <class TCallback>
    static engine::Job Fetch(Services::Game::IGameService& games, const std::string& id, TCallback callback) {
        return games.GetInterrogatorGameHistory(id, std::move(callback));
    }
    // Must run before Look on the same row: with the flag unset, a traded player of a citizen role
    // would get the citizen theme.
    static void Fill(Row& row, const Player& player) { row.traded = player.traded; }
    static Game::Result::RowLook Look(const Descriptors::RoleIconDescriptor* roles, const Row& row);
};

// These two are real classes, though empty, because an alias cannot be declared ahead. The page
// controller is not named in the traits, so an alias does for it.
class InterrogatorHistoryItemView final : public Game::Result::ResultRowViewOf<InterrogatorResultTraits> {};
class InterrogatorResultGameScrollController final : public Game::Result::ResultGameScrollController<InterrogatorResultTraits> {};
using InterrogatorResultGamePageController = Game::Result::ResultGamePageController<InterrogatorResultTraits>;

class InterrogatorResultGamePagePanel final : public Game::Result::ResultGamePagePanel<InterrogatorResultTraits> {
public:
    // Gives the inherited history call a name of this mode; the model is passed on unchanged.
    void GetInterrogatorGameHistory(const std::shared_ptr<Model>& model) { GetGameHistory(model); }
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame::ResultGamePagePanel
