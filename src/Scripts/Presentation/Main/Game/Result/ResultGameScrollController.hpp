#pragma once
// The data source of a result's recycling list (a "ListView" on the same object): one row of one
// height per player of the finished game, made from the mode's row layout (`kCellLayout`), each
// new row injected as the container injects what it makes. Speaking and voice changes update
// the row models and refresh the shown rows only.
//
// The traits give the row (`Row`), the history's player (`Player`), the row view (`RowView`, a
// ResultRowViewOf<Traits>), `kCellLayout` and `Fill(Row&, const Player&)` for the mode's own
// fields.

#include "Scripts/Presentation/Main/Game/Result/ResultGameRows.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "engine/Container.hpp"
#include "engine/Object.hpp"
#include "engine/ui/LayoutLibrary.hpp"
#include "engine/ui/ListView.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Mafia::Presentation::Main::Game::Result {

inline constexpr float kResultCellSize = 156.3004f;

template <class TTraits>
class ResultGameScrollController : public engine::Component, public engine::ui::IListViewDataSource {
public:
    using Row = typename TTraits::Row;
    using Player = typename TTraits::Player;
    using Role = decltype(Row{}.role);
    using RowAction = std::function<void(const Row&)>;
    static constexpr float kCellSize = kResultCellSize;
    static constexpr const char* kCellLayout = TTraits::kCellLayout;

    void InjectDependencies(engine::DiContainer& container) override {
        _accountService = container.TryResolve<Services::Account::IAccountService>();
        auto layouts = container.TryResolve<engine::ui::LayoutLibrary>();
        if (!layouts || !layouts->Contains(kCellLayout)) return;
        _cellTemplate = std::make_unique<engine::ui::CellTemplate>(engine::ui::CellTemplate{
            kCellLayout, [prefab = layouts->PrefabFor(kCellLayout), &container](engine::Scene& scene,
                                                                                engine::GameObject* parent) -> engine::GameObject& {
                auto& row = prefab(scene, parent);
                container.InjectGameObject(row);
                return row;
            }});
    }

    int GetNumberOfCells(engine::ui::ListView&) override { return _cellTemplate ? static_cast<int>(_playerModels.size()) : 0; }
    float GetCellViewSize(engine::ui::ListView&, int) override { return kCellSize; }
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& listView, int dataIndex, int) override {
        auto* cell = listView.GetCellView<typename TTraits::RowView>(*_cellTemplate);
        if (!cell) return nullptr;
        cell->onClickInfoButton = [this](const Row& row) {
            if (onClickInfoButton) onClickInfoButton(row);
        };
        cell->onClickReportButton = [this](const Row& row) {
            if (onClickReportButton) onClickReportButton(row);
        };
        cell->onClickCanSpeakButton = [this](const Row& row) {
            if (onClickCanSpeakButton) onClickCanSpeakButton(row);
        };
        const auto& row = _playerModels.at(static_cast<std::size_t>(dataIndex));
        cell->Set(row, row.id == MyUserId());
        return cell;
    }

    // One row per history player in the given order (a moderator viewer gets every can-speak
    // button open), then the list reloaded.
    void SetData(bool amIModerator, std::optional<Role> myRole, const std::vector<Player>& players) {
        _playerModels.clear();
        _playerModels.reserve(players.size());
        for (const auto& player : players) {
            Row row;
            row.coinReward = player.coinReward;
            row.displayName = player.displayName;
            row.id = player.id;
            row.number = player.number;
            row.avatarDetails = player.avatarDetails;
            row.canSpeak = amIModerator ? std::optional<bool>(true) : std::nullopt;
            row.role = player.role;
            row.myRole = myRole;
            row.score = player.score;
            row.isSpeaking = false;
            row.points = player.points;
            TTraits::Fill(row, player);
            _playerModels.push_back(std::move(row));
        }
        _amIModerator = amIModerator;
        if (_scroller) _scroller->ReloadData();
    }
    void Clear() {
        _playerModels.clear();
        _amIModerator = false;
        if (_scroller) _scroller->ReloadData();
    }
    // The row of that user, or null.
    Row* FindRow(std::int64_t userId) {
        for (auto& row : _playerModels)
            if (row.id == userId) return &row;
        return nullptr;
    }
    // The shown rows drawn again from the row models.
    void RefreshShownRows() {
        if (!_scroller) return;
        const auto me = MyUserId();
        for (auto* shown : _scroller->activeCells()) {
            auto* cell = dynamic_cast<typename TTraits::RowView*>(shown);
            const auto index = shown->dataIndex();
            if (!cell || index < 0 || static_cast<std::size_t>(index) >= _playerModels.size()) continue;
            const auto& row = _playerModels[static_cast<std::size_t>(index)];
            cell->Set(row, row.id == me);
        }
    }

    const std::vector<Row>& playerModels() const { return _playerModels; }
    bool amIModerator() const { return _amIModerator; }
    engine::ui::ListView* scroller() const { return _scroller; }

    RowAction onClickInfoButton;
    RowAction onClickReportButton;
    RowAction onClickCanSpeakButton;

protected:
    void Awake() override {
        _scroller = gameObject().template GetComponent<engine::ui::ListView>();
        if (_scroller) _scroller->set_dataSource(this);
    }

private:
    std::int64_t MyUserId() const {
        const auto account = _accountService ? _accountService->data() : nullptr;
        return account ? account->userId : 0;
    }

    engine::ui::ListView* _scroller = nullptr;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::unique_ptr<engine::ui::CellTemplate> _cellTemplate;
    std::vector<Row> _playerModels;
    bool _amIModerator = false;
};

}  // namespace Mafia::Presentation::Main::Game::Result
