#include "Scripts/Presentation/Components/Timer.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace Mafia::Presentation::Components {

using Services::Infrastructure::ServerTime;

void Timer::set_fillAmount(double value) {
    _fillAmount = std::clamp(std::isnan(value) ? 0.0 : value, 0.0, 1.0);
    if (_timerImage) _timerImage->set_fillAmount(static_cast<float>(_fillAmount));
}

void Timer::StartTimer(float remainingSeconds, float totalSeconds) {
    StopTick();  // a second tick beside the first would fight over the fill and end twice
    _remainingSeconds = remainingSeconds;
    _totalSeconds = totalSeconds;
    onStartTimer.Invoke();
    if (!isActiveAndEnabled()) return;
    _running = true;
    // The first step runs at once and may already end the tick (a total of 0 or less).
    const engine::Job job = StartJob(Tick());
    if (_running) _tick = job;
}

void Timer::StopTimer() {
    onStopTimer.Invoke();
    StopTick();
}

void Timer::StopTick() {
    _running = false;
    if (_tick) {
        const engine::Job job = *_tick;
        _tick.reset();
        StopJob(job);
    }
}

engine::Job Timer::Tick() {
    const auto start = ServerTime::now();
    while (true) {
        const double elapsed = (ServerTime::now() - start).TotalSeconds();
        if (elapsed >= _totalSeconds) {
            set_fillAmount(0);
            // Finished before the event: a handler may start the timer again.
            _running = false;
            _tick.reset();
            onEndTimer.Invoke();
            co_return;
        }
        const double left = _remainingSeconds - elapsed;
        set_fillAmount(left / _totalSeconds);
        if (_timerText) _timerText->set_text(std::to_string(static_cast<long long>(std::max(0.0, std::floor(left)))));
        co_await engine::NextFrame();
    }
}

void Timer::DeactiveTimerImage() { set_fillAmount(0); }

void Timer::ResetValues() { set_fillAmount(1); }

void Timer::SetActive(bool active) { gameObject().SetActive(active); }

}  // namespace Mafia::Presentation::Components
