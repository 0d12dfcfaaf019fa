/*
 * Feeds the result list: it holds the row models and hands the list view a filled, recycled cell
 * for each index asked for. SetData and Clear replace the models and reload the list, whereas a
 * small change goes through FindRow and then RefreshShownRows. Cell clicks are forwarded to the
 * callbacks the page has set.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingResultGameScrollController.hpp"

#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingHistoryItemView.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "engine/Container.hpp"
#include "engine/ui/LayoutLibrary.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel {

void RolePlayingResultGameScrollController::InjectDependencies(engine::DiContainer& container) {
    _accountService = container.TryResolve<Services::Account::IAccountService>();
    auto layouts = container.TryResolve<engine::ui::LayoutLibrary>();
    // Without the layout no template is made, GetNumberOfCells reports 0 and the list has no cell
    // to ask for, which is why GetCellView can use the template untested.
    if (!layouts || !layouts->Contains(kCellLayout)) return;
    // A row's avatar, name and role icon need their services: every new row is injected as the
    // container injects what it makes.
    _cellTemplate = std::make_unique<engine::ui::CellTemplate>(engine::ui::CellTemplate{
        kCellLayout, [prefab = layouts->PrefabFor(kCellLayout), &container](engine::Scene& scene,
                                                                            engine::GameObject* parent) -> engine::GameObject& {
            // The container is captured by reference, so it must outlive this template.
            auto& row = prefab(scene, parent);
            container.InjectGameObject(row);
            return row;
        }});
}

void RolePlayingResultGameScrollController::Awake() {
    // Until this has run, or if the object has no list view, SetData and Clear just change the
    // models.
    _scroller = gameObject().GetComponent<engine::ui::ListView>();
    if (_scroller) _scroller->set_dataSource(this);
}

std::int64_t RolePlayingResultGameScrollController::MyUserId() const {
    const auto account = _accountService ? _accountService->data() : nullptr;
    return account ? account->userId : 0;
}

int RolePlayingResultGameScrollController::GetNumberOfCells(engine::ui::ListView&) {
    return _cellTemplate ? static_cast<int>(_playerModels.size()) : 0;
}

float RolePlayingResultGameScrollController::GetCellViewSize(engine::ui::ListView&, int) { return kCellSize; }

engine::ui::ListCellView* RolePlayingResultGameScrollController::GetCellView(engine::ui::ListView& listView,
                                                                          int dataIndex, int) {
    auto* cell = listView.GetCellView<RolePlayingHistoryItemView>(*_cellTemplate);
    if (!cell) return nullptr;
    // Set anew on each use because cells are recycled; assigning replaces the earlier handler, so
    // clicks do not pile up. The page's callback is read at the click and may be set later.
    cell->onClickInfoButton = [this](const Row& row) {
        if (onClickInfoButton) onClickInfoButton(row);
    };
    cell->onClickReportButton = [this](const Row& row) {
        if (onClickReportButton) onClickReportButton(row);
    };
    cell->onClickCanSpeakButton = [this](const Row& row) {
        if (onClickCanSpeakButton) onClickCanSpeakButton(row);
    };
    // An index outside the models throws here instead of reading past the end.
    const auto& row = _playerModels.at(static_cast<std::size_t>(dataIndex));
    cell->Set(row, row.id == MyUserId());
    return cell;
}

void RolePlayingResultGameScrollController::SetData(bool amIModerator,
                                                    std::optional<Domain::Enums::RolePlayingGameRole> myRole,
                                                    const std::vector<RolePlayingHistory::PlayerModel>& players) {
    // The models must be in place before the reload, since the list view takes its count and cells
    // from them.
    _playerModels = MakeRows(amIModerator, myRole, players);
    _amIModerator = amIModerator;
    if (_scroller) _scroller->ReloadData();
}

void RolePlayingResultGameScrollController::Clear() {
    _playerModels.clear();
    if (_scroller) _scroller->ReloadData();
}

// The pointer goes into the model list and is good until the next SetData or Clear. A change made
// through it shows after RefreshShownRows.
RolePlayingResultGameScrollController::Row* RolePlayingResultGameScrollController::FindRow(std::int64_t userId) {
    for (auto& row : _playerModels)
        if (row.id == userId) return &row;
    return nullptr;
}

// Updates the active cells in place, without a reload. Rows out of view need nothing: GetCellView
// reads the current model when they scroll in.
void RolePlayingResultGameScrollController::RefreshShownRows() {
    if (!_scroller) return;
    // The rows hold copies of their models: each shown row gets its model anew.
    const auto me = MyUserId();
    for (auto* shown : _scroller->activeCells()) {
        auto* cell = dynamic_cast<RolePlayingHistoryItemView*>(shown);
        const auto index = shown->dataIndex();
        // Passes over cells of another type and indexes without a model: with 10 models, 0 to 9
        // are drawn, while -1 or 10 is skipped.
        if (!cell || index < 0 || static_cast<std::size_t>(index) >= _playerModels.size()) continue;
        const auto& row = _playerModels[static_cast<std::size_t>(index)];
        cell->Set(row, row.id == me);
    }
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel
