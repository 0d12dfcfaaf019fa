#include "Scripts/Presentation/Main/LobbyPage/Scroller/LobbiesScrollController.hpp"

#include "Scripts/Presentation/Main/LobbyPage/LobbyListRules.hpp"
#include "Scripts/Presentation/Main/LobbyPage/Scroller/LobbyItemView.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "engine/Container.hpp"
#include "engine/ui/LayoutLibrary.hpp"

namespace Mafia::Presentation::Main::LobbyPage::Scroller {

void LobbiesScrollController::InjectDependencies(engine::DiContainer& container) {
    _accountService = container.TryResolve<Services::Account::IAccountService>();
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
    cell->joinOnClick = [this](const Lobby& lobby) { Forward(joinOnClick, lobby); };
    cell->joinAsGhostOnClick = [this](const Lobby& lobby) { Forward(joinAsGhostOnClick, lobby); };
    cell->infoOnClick = [this](const Lobby& lobby) { Forward(infoOnClick, lobby); };
    cell->lobbyLevelOnClick = [this](const Lobby& lobby) { Forward(lobbyLevelOnClick, lobby); };
    const auto account = _accountService ? _accountService->data() : nullptr;
    cell->Set(_lobbyModels.at(static_cast<std::size_t>(dataIndex)), account && account->isTrusted,
              account ? account->userId : 0);
    return cell;
}

void LobbiesScrollController::ReloadData(std::vector<Lobby> lobbies) {
    _lobbyModels = std::move(lobbies);
    if (_scroller) _scroller->ReloadDataKeepingPosition();
}

void LobbiesScrollController::ReloadForVip(std::vector<Lobby> lobbies) { ReloadData(std::move(lobbies)); }

void LobbiesScrollController::ReloadAndChangeListCount(std::vector<Lobby> lobbies) {
    _lobbyModels = std::move(lobbies);
    if (!_scroller) return;
    if (ReloadsOnOrdinaryInsert(_lobbyModels.size(), _scroller->NormalizedScrollPosition()))
        _scroller->ReloadDataKeepingPosition();
}

void LobbiesScrollController::Refresh(std::vector<Lobby> lobbies) {
    _lobbyModels = std::move(lobbies);
    if (!_scroller) return;
    // The cells hold copies of their lobbies: each shown cell gets its entry anew.
    const auto account = _accountService ? _accountService->data() : nullptr;
    for (auto* shown : _scroller->activeCells()) {
        auto* cell = dynamic_cast<LobbyItemView*>(shown);
        const auto index = shown->dataIndex();
        if (!cell || index < 0 || static_cast<std::size_t>(index) >= _lobbyModels.size()) continue;
        cell->Set(_lobbyModels[static_cast<std::size_t>(index)], account && account->isTrusted,
                  account ? account->userId : 0);
    }
}

}  // namespace Mafia::Presentation::Main::LobbyPage::Scroller
