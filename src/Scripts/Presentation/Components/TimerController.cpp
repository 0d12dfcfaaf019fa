/*
 * Shows the time left until _endTime in three texts. SetEndTime draws once at once and then
 * schedules UpdateTime every second; the update that finds no time left cancels the repeat and
 * writes zeros.
 */
#include "Scripts/Presentation/Components/TimerController.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"

#include <cmath>
#include <string>

namespace Mafia::Presentation::Components {

namespace {
constexpr const char* kRepeat = "UpdateTime";

std::string TwoDigits(long long value) {
    std::string text = std::to_string(value);
    // Pads only short numbers: 7 becomes "07", while 120 stays "120".
    if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
    return text;
}

void Show(Plugins::PersianSupport::PersianText* text, const std::string& value) {
    if (text) text->set_persianText(value);
}
}  // namespace

void TimerController::SetEndTime(Core::Time::DateTime endTime) {
    _endTime = endTime;
    _timerRunning = true;
    CancelInvoke(kRepeat);
    UpdateTime();
    // The update above clears the flag when the end has already passed, and then no repeat is
    // scheduled.
    if (_timerRunning) InvokeRepeating(kRepeat, [this] { UpdateTime(); }, 1.0, 1.0);
}

void TimerController::UpdateTime() {
    if (!_timerRunning) return;
    const auto span = _endTime - Services::Infrastructure::ServerTime::now();
    if (span.ticks() <= 0) {
        _timerRunning = false;
        CancelInvoke(kRepeat);
        SetTimeToZero();
        return;
    }
    // Total hours, so days are not lost: 26 hours and 5 minutes shows 26 and 05.
    Show(_hourText, TwoDigits(static_cast<long long>(std::floor(span.TotalHours()))));
    Show(_minuteText, TwoDigits(span.Minutes()));
    Show(_secondText, TwoDigits(span.Seconds()));
}

void TimerController::SetTimeToZero() {
    Show(_hourText, "00");
    Show(_minuteText, "00");
    Show(_secondText, "00");
}

}  // namespace Mafia::Presentation::Components
