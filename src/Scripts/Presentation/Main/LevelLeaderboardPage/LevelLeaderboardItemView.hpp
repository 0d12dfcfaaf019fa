#pragma once
// A row of a leaderboard: the player's line (avatar and name), the level, the place, and
// backgrounds that tell the own row from the others; the rank boards' row also shows the
// score. Tapping the row calls back with it. Its parts, each optional: "_userItemView",
// "_level", "_rank", "_score", "_button", and the backgrounds "_backgroundView",
// "_avatarBackgroundView", "_rankBackgroundView", "_scoreBackgroundView".

#include "Scripts/Services/Leaderboards/Models/LeaderboardUserServiceOutput.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/ui/ListView.hpp"

#include <array>
#include <functional>

namespace engine::ui {
class Button;
}
namespace Mafia::Presentation::Main::User {
class LevelView;
class RankView;
class UserBackgroundView;
class UserItemView;
}  // namespace Mafia::Presentation::Main::User

namespace Mafia::Presentation::Main::LevelLeaderboardPage {

class LevelLeaderboardItemView : public engine::ui::ListCellView, public engine::ui::IBindable {
public:
    using Row = Services::Leaderboards::Models::LeaderboardUserServiceOutput;

    std::function<void(const Row&)> onClick;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void SetData(const Row& row, bool isMyUser);
    void RefreshCellView() override { SetData(_data, _isMyUser); }

    const Row& data() const { return _data; }
    bool isMyUser() const { return _isMyUser; }

protected:
    void Awake() override;

private:
    Row _data;
    bool _isMyUser = false;
    User::UserItemView* _userItemView = nullptr;
    User::LevelView* _level = nullptr;
    User::RankView* _rank = nullptr;
    User::LevelView* _score = nullptr;
    engine::ui::Button* _button = nullptr;
    std::array<User::UserBackgroundView*, 4> _backgrounds{};
    engine::ScopedSubscription _clicked;
};

// The rank boards' row: the same view, its score shown.
class RankLeaderboardItemView final : public LevelLeaderboardItemView {};

}  // namespace Mafia::Presentation::Main::LevelLeaderboardPage
