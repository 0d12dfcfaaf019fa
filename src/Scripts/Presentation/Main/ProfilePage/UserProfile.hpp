#pragma once
// The statistics view of a player, the own one and another's: the header (name, avatar,
// unique code, group, level, score, rank, wins by kind, hours played), one row per role
// counter summed over the modes and over friendly and ranked games (a row shows only when
// its count is not 0), and the league medals (a medal shows only when the placing is there).
//
// Its parts, each optional: the header texts "_maxScoreRecordText", "_scoreText",
// "_rankedWinsText", "_playedTimeText", "_mafiaWinsText", "_levelText", "_friendlyWinsText",
// "_citizenWinsText", "_asModeratorCountText", "_rankText", "_uniqueCodeText", the name
// "_displayName", the avatar "_avatar", the group card "_group" with "_groupTitleText" and its badge "_groupBadge"; a text
// per counter row named after the row (its parent object is the row) and "independentWins";
// a text per league placing named after it (its parent is the medal); the titles "_rolesTitle",
// "_medals", "_seasonlyTitle", "_seasonlyRow", "_monthlyTitle", "_monthlyRow",
// "_weeklyTitle", "_weeklyRow"; the scroll view "_scroll".

#include "Scripts/Services/Users/Models/GetStatsServiceOutput.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class ScrollRect;
}
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Main::HomePage::Group {
class BadgeItemView;
}  // namespace Mafia::Presentation::Main::HomePage::Group
namespace Mafia::Presentation::Main::User {
class AvatarItemView;
class DisplayName;
}  // namespace Mafia::Presentation::Main::User

namespace Mafia::Presentation::Main::ProfilePage {

// One counter row: its name and its count.
struct ProfileCounter {
    const char* name;
    std::int32_t value;
};

inline constexpr std::size_t kProfileCounterCount = 35;
inline constexpr std::size_t kLeaguePlacingCount = 9;

// The 35 role counter rows of a record, in the view's order, each the plain sum of the
// friendly and ranked counts of the modes that count it.
std::array<ProfileCounter, kProfileCounterCount> ProfileCounters(const Services::Users::Models::GetStatsServiceOutput& stats);

// The nine league placings (seasonal, monthly, weekly; first to third), named as the record.
std::array<std::pair<const char*, std::optional<std::int32_t>>, kLeaguePlacingCount> LeaguePlacings(
    const Services::Users::Models::GetStatsServiceOutput::LeagueRecordModel& league);

class UserProfile : public engine::Component, public engine::ui::IBindable {
public:
    using Stats = Services::Users::Models::GetStatsServiceOutput;
    static constexpr const char* kNone = "_";

    void BindFields(engine::ui::FieldBinder& binder) override;
    void SetStats(const Stats& output);

    const std::optional<Stats>& model() const { return _model; }
    std::int64_t userId() const { return _userId; }

private:
    struct Row {
        Plugins::PersianSupport::PersianText* text = nullptr;
    };

    std::optional<Stats> _model;
    std::int64_t _userId = 0;

    Plugins::PersianSupport::PersianText* _maxScoreRecordText = nullptr;
    Plugins::PersianSupport::PersianText* _scoreText = nullptr;
    Plugins::PersianSupport::PersianText* _rankedWinsText = nullptr;
    Plugins::PersianSupport::PersianText* _playedTimeText = nullptr;
    Plugins::PersianSupport::PersianText* _mafiaWinsText = nullptr;
    Plugins::PersianSupport::PersianText* _levelText = nullptr;
    Plugins::PersianSupport::PersianText* _friendlyWinsText = nullptr;
    Plugins::PersianSupport::PersianText* _citizenWinsText = nullptr;
    Plugins::PersianSupport::PersianText* _asModeratorCountText = nullptr;
    Plugins::PersianSupport::PersianText* _rankText = nullptr;
    Plugins::PersianSupport::PersianText* _uniqueCodeText = nullptr;
    Plugins::PersianSupport::PersianText* _groupTitleText = nullptr;
    HomePage::Group::BadgeItemView* _groupBadge = nullptr;
    Plugins::PersianSupport::PersianText* _independentWinsText = nullptr;
    User::DisplayName* _displayName = nullptr;
    User::AvatarItemView* _avatar = nullptr;
    engine::GameObject* _group = nullptr;
    engine::GameObject* _rolesTitle = nullptr;
    engine::GameObject* _medals = nullptr;
    std::array<engine::GameObject*, 6> _leagueSections{};  // title and row: seasonal, monthly, weekly
    engine::ui::ScrollRect* _scroll = nullptr;
    std::array<Plugins::PersianSupport::PersianText*, kProfileCounterCount> _counterTexts{};
    std::array<Plugins::PersianSupport::PersianText*, kLeaguePlacingCount> _leagueTexts{};
};

}  // namespace Mafia::Presentation::Main::ProfilePage
