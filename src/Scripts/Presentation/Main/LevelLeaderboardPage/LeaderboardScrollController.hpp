#pragma once
// The data sources of the leaderboards' lists: rows 180 high, the own row marked. The level
// board's list also reports reaching its end (`onToEndOfScroller` with the row count) once
// until `loadingNew` is cleared, and takes further pages (`AddData`), jumping to the first
// new row.

#include "Scripts/Presentation/Main/LevelLeaderboardPage/LevelLeaderboardItemView.hpp"
#include "Scripts/Presentation/Main/ProfilePage/RowList.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Mafia::Services::Account {
class IAccountService;
}

namespace Mafia::Presentation::Main::LevelLeaderboardPage {

template <class Cell>
class LeaderboardScrollController
    : public ProfilePage::RowList<Services::Leaderboards::Models::LeaderboardUserServiceOutput, Cell> {
public:
    using Row = Services::Leaderboards::Models::LeaderboardUserServiceOutput;
    static constexpr float kCellSize = 180;

    void InjectDependencies(engine::DiContainer& container) override;

protected:
    float CellSize(int) const override { return kCellSize; }
    void Fill(Cell& cell, const Row& row) override;

    std::shared_ptr<Services::Account::IAccountService> _accountService;
};

class LevelLeaderboardScrollController final : public LeaderboardScrollController<LevelLeaderboardItemView> {
public:
    static constexpr const char* kCellLayout = "Leaderboard/LevelLeaderboardItemView";

    std::function<void(std::size_t)> onToEndOfScroller;
    bool loadingNew = false;

    void AddData(std::vector<Row> rows);
    void ScrollerScrolled();

protected:
    const char* cellLayout() const override { return kCellLayout; }
    void Start() override;

private:
    engine::ScopedSubscription _scrolled;
};

class RankLeaderboardScrollController final : public LeaderboardScrollController<RankLeaderboardItemView> {
public:
    static constexpr const char* kCellLayout = "Leaderboard/RankLeaderboardItemView";

protected:
    const char* cellLayout() const override { return kCellLayout; }
};

}  // namespace Mafia::Presentation::Main::LevelLeaderboardPage
