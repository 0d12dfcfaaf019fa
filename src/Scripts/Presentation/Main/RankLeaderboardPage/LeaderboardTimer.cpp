/*
 * Counts down to the end of a weekly, monthly or seasonal period. RemainderTime measures the gap
 * from now to PeriodEnd and stores it in _remaining; a repeating call to Timer then shows that
 * value and takes a second off. ResetValues both stops the repetition and writes zeros, so it
 * serves as the common way to halt.
 */
#include "Scripts/Presentation/Main/RankLeaderboardPage/LeaderboardTimer.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Utilities/PersianDate.hpp"

#include <array>
#include <cstdlib>
#include <string>

namespace Mafia::Presentation::Main::RankLeaderboardPage {

namespace {
constexpr const char* kTick = "LeaderboardTimer";
constexpr std::int64_t kTicksPerDay = 24 * Core::Time::TimeSpan::TicksPerHour;

void Write(Plugins::PersianSupport::PersianText* text, const std::string& value) {
    if (text) text->set_persianText(value);
}
}  // namespace

void LeaderboardTimer::BindFields(engine::ui::FieldBinder& binder) {
    binder.BindOptional("_days", _days);
    binder.BindOptional("_hours", _hours);
    binder.BindOptional("_minutes", _minutes);
    binder.BindOptional("_seconds", _seconds);
}

// Day 0 gives (0 + 1) % 7 = 1, Monday, and so 5 days to Saturday. Saturday itself gives 7, not 0,
// because its own midnight has already begun the new week.
int LeaderboardTimer::RemainingDays(const Core::Time::DateTime& date) {
    // Day 0 of the calendar (0001-01-01) was a Monday; 0 is Sunday here.
    const auto dayOfWeek = static_cast<int>((date.wallTicks() / kTicksPerDay + 1) % 7);
    static constexpr std::array<int, 7> kDays = {6, 5, 4, 3, 2, 1, 7};  // Sunday .. Saturday
    return kDays[static_cast<std::size_t>(dayOfWeek)];
}

Core::Time::DateTime LeaderboardTimer::PeriodEnd(RankLeaderboardType type, const Core::Time::DateTime& now) {
    switch (type) {
        case RankLeaderboardType::Weekly: {
            const std::int64_t wall = now.wallTicks();
            // Cuts the local time back to midnight, then removes the offset to get UTC. On a
            // Wednesday at 15:30 with offset +210 minutes, midnight is Tuesday 20:30 UTC, and 3
            // days more give Saturday 00:00 local time.
            const std::int64_t midnight = wall - wall % kTicksPerDay;
            const std::int64_t offset = static_cast<std::int64_t>(now.offsetMinutes()) * Core::Time::TimeSpan::TicksPerMinute;
            return Core::Time::DateTime::FromUtcTicks(midnight - offset + RemainingDays(now) * kTicksPerDay,
                                                      now.offsetMinutes());
        }
        case RankLeaderboardType::Monthly: return Core::Utilities::PersianDate::NextPersianMonth(now);
        case RankLeaderboardType::Seasonly: return Core::Utilities::PersianDate::NextPersianSeason(now);
    }
    // A type outside the enum ends now, which leaves a gap of zero.
    return now;
}

void LeaderboardTimer::RemainderTime(RankLeaderboardType type, const Core::Time::DateTime& now, std::int32_t page) {
    const auto span = PeriodEnd(type, now) - now;
    _remaining = Core::Time::TimeSpan(std::llabs(span.ticks()));
    if (_days)
        if (auto* box = _days->gameObject().parent()) box->SetActive(true);
    if (page >= 2 && page <= 4)
        ResetValues();
    else
        StartTimer();
}

void LeaderboardTimer::StartTimer() {
    // Cancels a countdown already running; two at once would take off two seconds each second.
    ResetValues();
    InvokeRepeating(kTick, [this] { Timer(); }, 0, 1);
}

void LeaderboardTimer::Timer() {
    // From 2.7 seconds the display goes 2, 1, then zeros, and the repetition ends.
    if (_remaining.ticks() < Core::Time::TimeSpan::TicksPerSecond) {
        ResetValues();
        return;
    }
    ShowTextTime(_remaining);
    // Fractions of a second are dropped.
    const std::int64_t seconds = _remaining.ticks() / Core::Time::TimeSpan::TicksPerSecond;
    _remaining = Core::Time::TimeSpan((seconds - 1) * Core::Time::TimeSpan::TicksPerSecond);
}

void LeaderboardTimer::ShowTextTime(const Core::Time::TimeSpan& span) {
    // 90061 seconds appear as 1 day, 1 hour, 1 minute and 1 second. Days are not wrapped and
    // numbers get no leading zero.
    const std::int64_t total = span.ticks() / Core::Time::TimeSpan::TicksPerSecond;
    Write(_seconds, std::to_string(total % 60));
    Write(_minutes, std::to_string(total / 60 % 60));
    Write(_hours, std::to_string(total / 3600 % 24));
    Write(_days, std::to_string(total / 86400));
}

void LeaderboardTimer::ResetValues() {
    CancelInvoke(kTick);
    for (auto* text : {_days, _hours, _minutes, _seconds}) Write(text, "0");
}

// Blanks the texts without stopping the tick, so a running countdown would write over them.
void LeaderboardTimer::HiddenValues() {
    for (auto* text : {_days, _hours, _minutes, _seconds}) Write(text, "");
}

}  // namespace Mafia::Presentation::Main::RankLeaderboardPage
