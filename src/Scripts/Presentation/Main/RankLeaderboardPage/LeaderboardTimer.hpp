#pragma once
// The countdown to the end of a rank board's running period: days, hours, minutes and seconds,
// ticking once a second on the engine's clock and stopping at zero. A past period (page 2 and
// on) shows zeros and does not tick. Its parts: "_days" (its parent object is the days' box),
// "_hours", "_minutes", "_seconds".

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Core/Time/TimeSpan.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>

namespace Plugins::PersianSupport {
class PersianText;
}

namespace Mafia::Presentation::Main::RankLeaderboardPage {

enum class RankLeaderboardType : std::int32_t { Weekly = 0, Monthly = 1, Seasonly = 2 };

class LeaderboardTimer : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;

    // Days left in the week by the date's day of the week: the week ends as Saturday begins.
    static int RemainingDays(const Core::Time::DateTime& date);
    // The end of the running period of that board after `now`.
    static Core::Time::DateTime PeriodEnd(RankLeaderboardType type, const Core::Time::DateTime& now);

    void RemainderTime(RankLeaderboardType type, const Core::Time::DateTime& now, std::int32_t page);
    void StartTimer();
    void Timer();
    void ShowTextTime(const Core::Time::TimeSpan& span);
    void ResetValues();
    void HiddenValues();

    const Core::Time::TimeSpan& remaining() const { return _remaining; }

private:
    Plugins::PersianSupport::PersianText* _days = nullptr;
    Plugins::PersianSupport::PersianText* _hours = nullptr;
    Plugins::PersianSupport::PersianText* _minutes = nullptr;
    Plugins::PersianSupport::PersianText* _seconds = nullptr;
    Core::Time::TimeSpan _remaining;
};

}  // namespace Mafia::Presentation::Main::RankLeaderboardPage
