/*
 * Decides what a live tab shows from the games and the viewer's rights alone, touching no view.
 * TabGames picks and orders the shared pointers, CellSize and CellTemplateOf choose a cell's
 * height and layout, and ApplyUpdate writes a pushed game into the listed object.
 */
#include "Scripts/Presentation/Main/LiveGamesPage/LiveGameRules.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::LiveGamesPage {

using Domain::Enums::GameType;

LiveGames TabGames(LiveTab tab, LiveTabUpdate update, const LiveGames& games) {
    LiveGames shown;
    const auto type = tab == LiveTab::Ranked ? GameType::Ranked : GameType::Friendly;
    for (const auto& game : games) {
        if (!game || game->gameType != type) continue;
        // The friendly tab keeps removed games even on opening, as does the ranked tab on a reload
        // or refresh.
        if (tab == LiveTab::Ranked && update == LiveTabUpdate::Open && game->isDeleted) continue;
        shown.push_back(game);
    }
    if (tab == LiveTab::Ranked)
        std::stable_sort(shown.begin(), shown.end(),
                         [](const LiveGamePtr& a, const LiveGamePtr& b) { return a->startDate < b->startDate; });
    return shown;
}

float CellSize(const LiveGame& game, bool isTrusted, bool isModerator) {
    // With 12 players in a ranked game, a plain viewer gets Small (12 < 13), a moderator Tall (12
    // is not below 11).
    const std::size_t threshold = game.gameType == GameType::Friendly || isTrusted || isModerator ? 11 : 13;
    return game.players.size() < threshold ? LiveCellSizes::Small : LiveCellSizes::Tall;
}

const std::string& CellTemplateOf(const LiveCellTemplates& templates, const LiveGame& game, bool isTrusted,
                                  bool isModerator) {
    if (game.gameType == GameType::Friendly) return templates.friendly;
    return isTrusted || isModerator ? templates.trusted : templates.ranked;
}

void ApplyUpdate(LiveGame& listed, const LiveGame& pushed) {
    listed.creatorDisplayName = pushed.creatorDisplayName;
    listed.gameId = pushed.gameId;
    // The type is overwritten too, so a caller that must notice a change reads the old one first.
    listed.gameType = pushed.gameType;
    listed.lobbyName = pushed.lobbyName;
    listed.setupType = pushed.setupType;
    listed.startDate = pushed.startDate;
    listed.level = pushed.level;
    listed.viewerCount = pushed.viewerCount;
    listed.moderators = pushed.moderators;
    listed.players = pushed.players;
    listed.reportedCount = pushed.reportedCount;
    listed.trustedViewerCount = pushed.trustedViewerCount;
}

}  // namespace Mafia::Presentation::Main::LiveGamesPage
