/*
 * Gates clicks with a ready flag that the countdown's start and end events flip, so Action runs
 * only while the flag is set. BindFields must fill the pointers before Awake subscribes to them.
 */
#include "Scripts/Presentation/Main/Game/TimerButton.hpp"

#include "Scripts/Presentation/Components/Timer.hpp"
#include "Scripts/Presentation/Main/Game/VoteStyleButton.hpp"
#include "engine/ui/Button.hpp"

namespace Mafia::Presentation::Main::Game {

void TimerButton::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind(".", _button);
    binder.Bind("timer", _timer);
}

void TimerButton::StartTimer() {
    if (!_timer) return;
    _timer->StartTimer(static_cast<float>(_time), static_cast<float>(_time));
}

void TimerButton::ResetValues() {
    if (_timer) _timer->DeactiveTimerImage();
    _isActive = true;
}

void TimerButton::Awake() {
    if (_button) _clicked = _button->onClick.SubscribeScoped([this] {
        if (_isActive) Action();
    });
    if (_timer) {
        // StartTimer leaves the flag to these events, so without a timer it starts no cool-down.
        _timerStarted = _timer->onStartTimer.SubscribeScoped([this] { _isActive = false; });
        _timerEnded = _timer->onEndTimer.SubscribeScoped([this] { _isActive = true; });
    }
}

}  // namespace Mafia::Presentation::Main::Game
