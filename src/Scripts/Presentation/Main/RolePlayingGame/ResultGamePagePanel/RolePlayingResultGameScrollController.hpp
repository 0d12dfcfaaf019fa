#pragma once
// The data source of the result page's recycling list (a "ListView" on the same object): one
// row of one height per player of the finished game, made from "Table/RolePlayingHistoryItemView".
// Speaking and voice changes update the row models and refresh the shown rows only.

#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingResultGamePlayerModel.hpp"
#include "engine/Object.hpp"
#include "engine/ui/ListView.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Mafia::Services::Account {
class IAccountService;
}

namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel {

class RolePlayingResultGameScrollController : public engine::Component, public engine::ui::IListViewDataSource {
public:
    using Row = RolePlayingResultGamePlayerModel;
    using RowAction = std::function<void(const Row&)>;
    static constexpr float kCellSize = 156.3004f;
    static constexpr const char* kCellLayout = "Table/RolePlayingHistoryItemView";

    void InjectDependencies(engine::DiContainer& container) override;

    int GetNumberOfCells(engine::ui::ListView& listView) override;
    float GetCellViewSize(engine::ui::ListView& listView, int dataIndex) override;
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& listView, int dataIndex, int cellIndex) override;

    // One row per history player in the given order, then the list reloaded.
    void SetData(bool amIModerator, std::optional<Domain::Enums::RolePlayingGameRole> myRole,
                 const std::vector<RolePlayingHistory::PlayerModel>& players);
    void Clear();
    // The row of that user, or null.
    Row* FindRow(std::int64_t userId);
    // The shown rows drawn again from the row models.
    void RefreshShownRows();

    const std::vector<Row>& playerModels() const { return _playerModels; }
    bool amIModerator() const { return _amIModerator; }
    engine::ui::ListView* scroller() const { return _scroller; }

    RowAction onClickInfoButton;
    RowAction onClickReportButton;
    RowAction onClickCanSpeakButton;

protected:
    void Awake() override;

private:
    std::int64_t MyUserId() const;

    engine::ui::ListView* _scroller = nullptr;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::unique_ptr<engine::ui::CellTemplate> _cellTemplate;
    std::vector<Row> _playerModels;
    bool _amIModerator = false;
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel
