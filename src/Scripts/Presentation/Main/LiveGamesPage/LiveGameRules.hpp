#pragma once
// The live list's rules without views: which games a tab shows and in which order, how high a
// game's cell is, which cell template draws it, and what a pushed update changes.

#include "Scripts/Services/Game/Models/LiveGameServiceOutput.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Mafia::Presentation::Main::LiveGamesPage {

using LiveGame = Services::Game::Models::LiveGameServiceOutput;
// The page, its tabs, their lists and the cells share each game: an update changes it once
// and every holder sees it.
using LiveGamePtr = std::shared_ptr<LiveGame>;
using LiveGames = std::vector<LiveGamePtr>;

enum class LiveTab { Ranked = 0, Friendly = 1 };
// What a tab does with a new list: opening it (the ranked tab drops removed games), or a
// reload or refresh while open (removed games stay, with their overlay).
enum class LiveTabUpdate { Open, Reload, Refresh };

struct LiveCellSizes {
    static constexpr float Small = 602.0f;
    static constexpr float Tall = 788.2f;
};

// The cell templates; the big ones exist in the design but no game picks them.
struct LiveCellTemplates {
    std::string ranked = "Live/LiveGameRankedItemView";
    std::string friendly = "Live/LiveGameFriendlyItemView";
    std::string trusted = "Live/LiveGameTrustedItemView";
};

// The games of a tab: the ranked tab keeps Ranked games ordered by start (earliest first, ties
// in list order); the friendly tab keeps Friendly games in list order.
LiveGames TabGames(LiveTab tab, LiveTabUpdate update, const LiveGames& games);

// A friendly game, or any game seen by a trusted player or a moderator, is tall from 11
// players on; any other from 13.
float CellSize(const LiveGame& game, bool isTrusted, bool isModerator);

const std::string& CellTemplateOf(const LiveCellTemplates& templates, const LiveGame& game, bool isTrusted,
                                  bool isModerator);

// A pushed game onto the listed one: its counts, people, names, mode, type and start; not its
// deleted mark, VIP flag or setup.
void ApplyUpdate(LiveGame& listed, const LiveGame& pushed);

}  // namespace Mafia::Presentation::Main::LiveGamesPage
