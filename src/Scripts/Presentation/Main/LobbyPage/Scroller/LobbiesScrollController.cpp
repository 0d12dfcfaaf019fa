/*
 * Holds the lobby models and feeds them to a list view that asks for cells by index. An
 * id-to-index map lets a single lobby be replaced without a search through the list. ReloadData
 * lays the list out again, AppendLobby tries to add only the new cells, and Refresh and
 * UpdateLobby rewrite cells already on screen. _laidOutAsPrefix records whether the laid-out cells
 * still match the front of the models, which decides how an append is shown. Clicks travel from a
 * cell through Forward to the controller's own handlers.
 */
#include "Scripts/Presentation/Main/LobbyPage/Scroller/LobbiesScrollController.hpp"

#include "Scripts/Presentation/Main/LobbyPage/LobbyListRules.hpp"
#include "Scripts/Presentation/Main/LobbyPage/Scroller/LobbyItemView.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "engine/Container.hpp"
#include "engine/ui/LayoutLibrary.hpp"

namespace Mafia::Presentation::Main::LobbyPage::Scroller {

void LobbiesScrollController::InjectDependencies(engine::DiContainer& container) {
    _accountService = container.TryResolve<Services::Account::IAccountService>();
    // Without the layout the template stays null, and GetNumberOfCells then reports zero cells, so
    // GetCellView has no index to be asked for and its dereference of the template holds.
    if (auto layouts = container.TryResolve<engine::ui::LayoutLibrary>(); layouts && layouts->Contains(kCellLayout))
        _cellTemplate = std::make_unique<engine::ui::CellTemplate>(
            engine::ui::CellTemplate{kCellLayout, layouts->PrefabFor(kCellLayout)});
}

void LobbiesScrollController::Awake() {
    _scroller = gameObject().GetComponent<engine::ui::ListView>();
    if (_scroller) _scroller->set_dataSource(this);
}

int LobbiesScrollController::GetNumberOfCells(engine::ui::ListView&) {
    return _cellTemplate ? static_cast<int>(_lobbyModels.size()) : 0;
}

float LobbiesScrollController::GetCellViewSize(engine::ui::ListView&, int) { return kCellSize; }

engine::ui::ListCellView* LobbiesScrollController::GetCellView(engine::ui::ListView& listView, int dataIndex, int) {
    auto* cell = listView.GetCellView<LobbyItemView>(*_cellTemplate);
    if (!cell) return nullptr;
    // Handlers are assigned on every request because a cell may be a recycled one. Each lambda
    // reads the controller's handler at click time, so a handler set after the cell was made still
    // runs.
    cell->joinOnClick = [this](const Lobby& lobby) { Forward(joinOnClick, lobby); };
    cell->joinAsGhostOnClick = [this](const Lobby& lobby) { Forward(joinAsGhostOnClick, lobby); };
    cell->infoOnClick = [this](const Lobby& lobby) { Forward(infoOnClick, lobby); };
    cell->lobbyLevelOnClick = [this](const Lobby& lobby) { Forward(lobbyLevelOnClick, lobby); };
    const auto account = _accountService ? _accountService->data() : nullptr;
    // With no account the viewer counts as not trusted and the id is 0. An index outside the
    // models throws here.
    cell->Set(_lobbyModels.at(static_cast<std::size_t>(dataIndex)), account && account->isTrusted,
              account ? account->userId : 0);
    return cell;
}

void LobbiesScrollController::SetModels(std::vector<Lobby> lobbies) {
    _lobbyModels = std::move(lobbies);
    _indexById.clear();
    _indexById.reserve(_lobbyModels.size());
    // emplace leaves an existing key alone, so with a duplicate id the map keeps the first
    // position.
    for (std::size_t i = 0; i < _lobbyModels.size(); ++i) _indexById.emplace(_lobbyModels[i].id, i);
}

void LobbiesScrollController::ReloadData(std::vector<Lobby> lobbies) {
    SetModels(std::move(lobbies));
    if (_scroller) _scroller->ReloadDataKeepingPosition();
    _laidOutAsPrefix = true;
}

void LobbiesScrollController::ReloadForVip(std::vector<Lobby> lobbies) { ReloadData(std::move(lobbies)); }

// The lobby joins the models even when nothing is shown yet. A later append that does show brings
// in the cells of all entries still waiting.
void LobbiesScrollController::AppendLobby(const Lobby& lobby) {
    _lobbyModels.push_back(lobby);
    _indexById.emplace(_lobbyModels.back().id, _lobbyModels.size() - 1);
    if (!_scroller || !ReloadsOnOrdinaryInsert(_lobbyModels.size(), _scroller->NormalizedScrollPosition())) return;
    const int laidOut = _scroller->NumberOfCells();
    const int now = static_cast<int>(_lobbyModels.size());
    // With 5 cells laid out and 8 models, InsertCells(5, 3) adds the last three. After a Refresh
    // the old cells may not match the front of the list, so a full reload restores the match
    // first.
    if (_laidOutAsPrefix && laidOut < now) {
        _scroller->InsertCells(laidOut, now - laidOut);
    } else {
        _scroller->ReloadDataKeepingPosition();
        _laidOutAsPrefix = true;
    }
}

void LobbiesScrollController::ShowInCell(engine::ui::ListCellView& shown, std::size_t index) const {
    auto* cell = dynamic_cast<LobbyItemView*>(&shown);
    // After a Refresh with a shorter list, a shown cell can have an index past the end; it is left
    // as it was.
    if (!cell || index >= _lobbyModels.size()) return;
    const auto account = _accountService ? _accountService->data() : nullptr;
    cell->Set(_lobbyModels[index], account && account->isTrusted, account ? account->userId : 0);
}

void LobbiesScrollController::Refresh(std::vector<Lobby> lobbies) {
    SetModels(std::move(lobbies));
    // The list view is not told of the new count, so its number of cells may differ from the
    // models until the next reload.
    _laidOutAsPrefix = false;
    if (!_scroller) return;
    // The cells hold copies of their lobbies: each shown cell gets its entry anew.
    for (auto* shown : _scroller->activeCells())
        if (shown->dataIndex() >= 0) ShowInCell(*shown, static_cast<std::size_t>(shown->dataIndex()));
}

bool LobbiesScrollController::UpdateLobby(const Lobby& lobby) {
    const auto it = _indexById.find(lobby.id);
    if (it == _indexById.end()) return false;
    // Replacing the entry in place keeps its position, and its id is the one searched for, so the
    // map needs no change. Only the first entry of a duplicate id is updated.
    _lobbyModels[it->second] = lobby;
    if (!_scroller) return true;
    for (auto* shown : _scroller->activeCells())
        if (shown->dataIndex() >= 0 && static_cast<std::size_t>(shown->dataIndex()) == it->second)
            ShowInCell(*shown, it->second);
    return true;
}

}  // namespace Mafia::Presentation::Main::LobbyPage::Scroller
