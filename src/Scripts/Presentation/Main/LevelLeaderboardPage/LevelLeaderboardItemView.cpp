/*
 * Shows one leaderboard row and reports taps on it. SetData keeps a copy of the row and the
 * own-row flag, which the click callback and RefreshCellView use later, so a refresh needs no data
 * from outside. Every part is bound as optional and tested before use, which lets different
 * layouts share this code.
 */
#include "Scripts/Presentation/Main/LevelLeaderboardPage/LevelLeaderboardItemView.hpp"

#include "Scripts/Presentation/Main/User/LevelView.hpp"
#include "Scripts/Presentation/Main/User/RankView.hpp"
#include "Scripts/Presentation/Main/User/UserBackgroundView.hpp"
#include "Scripts/Presentation/Main/User/UserItemView.hpp"
#include "engine/ui/Button.hpp"

namespace Mafia::Presentation::Main::LevelLeaderboardPage {

void LevelLeaderboardItemView::BindFields(engine::ui::FieldBinder& binder) {
    binder.BindOptional("_userItemView", _userItemView);
    binder.BindOptional("_level", _level);
    binder.BindOptional("_rank", _rank);
    binder.BindOptional("_score", _score);
    binder.BindOptional("_button", _button);
    binder.BindOptional("_backgroundView", _backgrounds[0]);
    binder.BindOptional("_avatarBackgroundView", _backgrounds[1]);
    binder.BindOptional("_rankBackgroundView", _backgrounds[2]);
    binder.BindOptional("_scoreBackgroundView", _backgrounds[3]);
}

void LevelLeaderboardItemView::Awake() {
    if (_button) _clicked = _button->onClick.SubscribeScoped([this] {
        // Passes the row held at the time of the tap, so a cell reused for another row reports the
        // new one.
        if (onClick) onClick(_data);
    });
}

void LevelLeaderboardItemView::SetData(const Row& row, bool isMyUser) {
    // RefreshCellView passes _data itself, so `row` may be the very object assigned to here.
    _data = row;
    _isMyUser = isMyUser;
    for (auto* background : _backgrounds)
        if (background) background->set_isFirstType(isMyUser);
    if (_userItemView) _userItemView->Set(row.userId, row.avatarDetails, row.displayName, false);
    if (_level) _level->SetLevel(row.level, isMyUser);
    if (_rank) _rank->set_rank(row.rank);
    // The score is drawn by the same kind of view as the level, hence SetLevel.
    if (_score) _score->SetLevel(row.score, isMyUser);
}

}  // namespace Mafia::Presentation::Main::LevelLeaderboardPage
