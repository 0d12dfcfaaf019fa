/*
 * Supplies a list view with live games and chooses the cheapest way to show a change: a full
 * layout, one inserted cell, or a redraw of the cells on screen. The current games and the heights
 * last laid out are kept apart, because an update may swap the games while the view still shows
 * the old layout. Each update first writes cell heights into the games, since the list view reads
 * them from there. The account's trusted and moderator flags affect both height and template, so
 * they are read anew for each update and each cell.
 */
#include "Scripts/Presentation/Main/LiveGamesPage/Scroller/LiveGamesScrollController.hpp"

#include "Scripts/Presentation/Main/LiveGamesPage/Scroller/LiveGameItemView.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/LayoutLibrary.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::LiveGamesPage::Scroller {

// The template names must be set before injection, as they are read here once. Without a layout
// library no template is registered, and GetCellView then logs an error and yields no cell.
void LiveGamesScrollController::InjectDependencies(engine::DiContainer& container) {
    _accountService = container.TryResolve<Services::Account::IAccountService>();
    auto layouts = container.TryResolve<engine::ui::LayoutLibrary>();
    if (!layouts) return;
    // A layout the library lacks is skipped, which surfaces later when a game asks for it. If two
    // kinds of game share a layout name, emplace keeps the first entry. The factories hold the
    // container by reference, so it must outlive them.
    for (const auto* layout : {&templates.ranked, &templates.friendly, &templates.trusted}) {
        if (!layouts->Contains(*layout)) continue;
        // A cell's avatars and names need their services: every new cell is injected.
        _templates.emplace(*layout, engine::ui::CellTemplate{*layout, [prefab = layouts->PrefabFor(*layout), &container](
                                                                          engine::Scene& scene, engine::GameObject* parent)
                                                                          -> engine::GameObject& {
            auto& cell = prefab(scene, parent);
            container.InjectGameObject(cell);
            return cell;
        }});
    }
}

// Without a list view on the same object the pointer stays null, and the update methods then just
// keep the games and their heights.
void LiveGamesScrollController::Awake() {
    _listView = gameObject().GetComponent<engine::ui::ListView>();
    if (_listView) _listView->set_dataSource(this);
}

// Counts as not trusted while there is no account service or no account data.
bool LiveGamesScrollController::trusted() const {
    const auto account = _accountService ? _accountService->data() : nullptr;
    return account && account->isTrusted;
}

bool LiveGamesScrollController::moderator() const {
    const auto account = _accountService ? _accountService->data() : nullptr;
    return account && account->isModerator;
}

// The height is stored in the shared game object, so every entry of the list must be non-null
// here.
void LiveGamesScrollController::SetCellSize() {
    const bool isTrusted = trusted();
    const bool isModerator = moderator();
    for (auto& game : _liveGamesModel) game->cellSize = CellSize(*game, isTrusted, isModerator);
}

void LiveGamesScrollController::ReloadData(LiveGames games) {
    _liveGamesModel = std::move(games);
    SetCellSize();
    if (_listView) ReloadList();
}

// Unlike ReloadData, this may leave the layout alone. Two games are laid out at once; ten games
// that overflow the screen are laid out at scroll position 0.95 or beyond, but at 0.5 they are
// only stored and the list is marked out of sync.
void LiveGamesScrollController::Reload(LiveGames games) {
    _liveGamesModel = std::move(games);
    SetCellSize();
    if (!_listView) return;
    // Only a player scrolled back in a list longer than the screen keeps the old layout (the
    // view must not jump under them); a list that fits on the screen shows its new game at once.
    if (static_cast<int>(_liveGamesModel.size()) < FewGames || _listView->ScrollSize() <= 0 ||
        _listView->NormalizedScrollPosition() >= NearEnd)
        ReloadList();
    else
        _laidOutInSync = false;
}

void LiveGamesScrollController::InsertGame(std::size_t position, const LiveGamePtr& game) {
    if (!game) return;
    // A position past the end appends: with 5 games, position 9 becomes 5.
    position = std::min(position, _liveGamesModel.size());
    game->cellSize = CellSize(*game, trusted(), moderator());
    _liveGamesModel.insert(_liveGamesModel.begin() + static_cast<std::ptrdiff_t>(position), game);
    if (!_listView) return;
    // The count includes the new game, so going from 1 to 2 shows it at once, while going from 2
    // to 3 depends on the scroll tests.
    const bool showNow = static_cast<int>(_liveGamesModel.size()) < FewGames || _listView->ScrollSize() <= 0 ||
                         _listView->NormalizedScrollPosition() >= NearEnd;
    if (!showNow) {
        _laidOutInSync = false;
        return;
    }
    // A single cell can be inserted only if the view held exactly the games from before this one.
    // After a postponed reload its indexes would no longer match the model, so everything is laid
    // out again instead.
    if (_laidOutInSync && _laidOutSizes.size() + 1 == _liveGamesModel.size() &&
        static_cast<std::size_t>(_listView->NumberOfCells()) == _laidOutSizes.size()) {
        // The recorded heights must shift along with the cells, or the next RefreshActiveCellViews
        // would see a difference and reload. Heights {a, b} with a new game at 1 become {a, new,
        // b}.
        _laidOutSizes.insert(_laidOutSizes.begin() + static_cast<std::ptrdiff_t>(position), game->cellSize);
        _listView->InsertCells(static_cast<int>(position), 1);
        return;
    }
    ReloadList();
}

void LiveGamesScrollController::RefreshActiveCellViews(LiveGames games) {
    _liveGamesModel = std::move(games);
    SetCellSize();
    if (!_listView) return;
    // The list lays its cells out by the sizes of its last reload: a list of another length,
    // a game grown into a taller cell or one that needs another template is laid out again.
    bool sameLayout = _listView->NumberOfCells() == static_cast<int>(_liveGamesModel.size());
    // Exact comparison of floats works here because both sides are results of CellSize, not sums
    // or measurements.
    for (std::size_t i = 0; sameLayout && i < _liveGamesModel.size(); ++i)
        sameLayout = i < _laidOutSizes.size() && _laidOutSizes[i] == _liveGamesModel[i]->cellSize;
    const bool isTrusted = trusted();
    const bool isModerator = moderator();
    const auto cells = _listView->activeCells();
    // Templates are checked just for the cells on screen; the others get theirs when GetCellView
    // builds them.
    for (auto* cell : cells) {
        const auto index = static_cast<std::size_t>(cell->dataIndex());
        if (!sameLayout || index >= _liveGamesModel.size()) break;
        sameLayout = cell->cellIdentifier() == CellTemplateOf(templates, *_liveGamesModel[index], isTrusted, isModerator);
    }
    if (!sameLayout) {
        ReloadList();
        return;
    }
    // Matching count, heights and shown templates mean the view fits the model again, even after a
    // postponed reload, so InsertGame may insert single cells from here on.
    _laidOutInSync = true;
    // Each shown cell draws its game again.
    for (auto* cell : cells)
        if (auto* view = dynamic_cast<LiveGameItemView*>(cell))
            view->Set(_liveGamesModel[static_cast<std::size_t>(cell->dataIndex())], isTrusted, isModerator);
}

// The height stored in the game is still the one from before the change, which is how growth or
// shrinking is noticed.
void LiveGamesScrollController::RefreshGame(const LiveGamePtr& game) {
    if (!game || !_listView) return;
    const bool isTrusted = trusted();
    const bool isModerator = moderator();
    const float size = CellSize(*game, isTrusted, isModerator);
    if (size != game->cellSize) {
        game->cellSize = size;
        ReloadList();
        return;
    }
    // Cells are matched by pointer, not by game id, so the caller must pass the very object that
    // is in the list.
    for (auto* cell : _listView->activeCells())
        if (auto* view = dynamic_cast<LiveGameItemView*>(cell); view && view->game() == game) view->Set(game, isTrusted, isModerator);
}

// Callers must have checked _listView. The heights are recorded together with the reload so that
// later refreshes compare against what was really laid out.
void LiveGamesScrollController::ReloadList() {
    _laidOutInSync = true;
    _laidOutSizes.clear();
    for (const auto& game : _liveGamesModel) _laidOutSizes.push_back(game->cellSize);
    _listView->ReloadDataKeepingPosition();
}

int LiveGamesScrollController::GetNumberOfCells(engine::ui::ListView&) { return static_cast<int>(_liveGamesModel.size()); }

// The fallback height covers an index from an older, longer layout after the games were swapped
// for a shorter list.
float LiveGamesScrollController::GetCellViewSize(engine::ui::ListView&, int dataIndex) {
    if (dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= _liveGamesModel.size()) return LiveCellSizes::Small;
    return _liveGamesModel[static_cast<std::size_t>(dataIndex)]->cellSize;
}

const engine::ui::CellTemplate* LiveGamesScrollController::TemplateFor(const std::string& layout) {
    const auto found = _templates.find(layout);
    return found == _templates.end() ? nullptr : &found->second;
}

// Template and contents are chosen with the same pair of flags, so a cell is not filled for a
// different kind of player than its layout was made for.
engine::ui::ListCellView* LiveGamesScrollController::GetCellView(engine::ui::ListView& listView, int dataIndex, int) {
    if (dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= _liveGamesModel.size()) return nullptr;
    const auto& game = _liveGamesModel[static_cast<std::size_t>(dataIndex)];
    if (!game) return nullptr;
    const bool isTrusted = trusted();
    const bool isModerator = moderator();
    const auto* cellTemplate = TemplateFor(CellTemplateOf(templates, *game, isTrusted, isModerator));
    if (!cellTemplate) {
        engine().log().Error("The live list has no cell template for the game " + game->gameId);
        return nullptr;
    }
    auto* cell = listView.GetCellView<LiveGameItemView>(*cellTemplate);
    if (!cell) return nullptr;
    // The callbacks are copied into the cell, so a handler changed on the controller reaches a
    // cell the next time the list asks for it here.
    cell->onClick = onClick;
    cell->onClickJoinAsModerator = onClickJoinAsModerator;
    cell->onClickInfo = onClickInfo;
    cell->onClickLevel = onClickLevel;
    cell->onClickUser = onClickUser;
    cell->Set(game, isTrusted, isModerator);
    return cell;
}

}  // namespace Mafia::Presentation::Main::LiveGamesPage::Scroller
