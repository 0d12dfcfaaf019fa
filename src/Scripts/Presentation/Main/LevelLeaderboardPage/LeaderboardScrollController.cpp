/*
 * Fills leaderboard rows, marking the one whose user id is the account's, and lets the level list
 * grow page by page. Reaching the end sets loadingNew and calls back with the row count; AddData
 * appends the answer and clears the flag, which allows the next report.
 */
#include "Scripts/Presentation/Main/LevelLeaderboardPage/LeaderboardScrollController.hpp"

#include "Scripts/Services/Account/IAccountService.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace Mafia::Presentation::Main::LevelLeaderboardPage {

template <class Cell>
void LeaderboardScrollController<Cell>::InjectDependencies(engine::DiContainer& container) {
    ProfilePage::RowList<Row, Cell>::InjectDependencies(container);
    _accountService = container.TryResolve<Services::Account::IAccountService>();
}

template <class Cell>
void LeaderboardScrollController<Cell>::Fill(Cell& cell, const Row& row) {
    // Without an account service or account data no row is marked as the own one.
    const auto account = _accountService ? _accountService->data() : nullptr;
    cell.SetData(row, account && row.userId == account->userId);
}

// The template bodies live in this source file, so each cell type used elsewhere must be
// instantiated here or linking fails.
template class LeaderboardScrollController<LevelLeaderboardItemView>;
template class LeaderboardScrollController<RankLeaderboardItemView>;

void LevelLeaderboardScrollController::Start() {
    if (auto* scroll = _scroller ? _scroller->scrollRect() : nullptr)
        _scrolled = scroll->onValueChanged.SubscribeScoped([this](engine::ui::Vector2) { ScrollerScrolled(); });
}

void LevelLeaderboardScrollController::ScrollerScrolled() {
    if (!_scroller || loadingNew || _rows.empty() || _scroller->NormalizedScrollPosition() < 1) return;
    // Set before the callback, because a handler that calls AddData at once clears it again.
    loadingNew = true;
    if (onToEndOfScroller) onToEndOfScroller(_rows.size());
}

void LevelLeaderboardScrollController::AddData(std::vector<Row> rows) {
    const auto first = _rows.size();
    _rows.insert(_rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    if (_scroller) {
        _scroller->ReloadDataKeepingPosition();
        // An empty page adds no row at index `first`, so there is nothing to jump to.
        if (first < _rows.size()) _scroller->JumpToDataIndex(static_cast<int>(first), 1, 1);
    }
    // Cleared last, so scroll events raised during the reload or jump are not taken for a new
    // request.
    loadingNew = false;
}

}  // namespace Mafia::Presentation::Main::LevelLeaderboardPage
