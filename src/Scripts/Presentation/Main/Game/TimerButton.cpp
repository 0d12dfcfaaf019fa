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
    _timer->onStartTimer.UnsubscribeAll();
    _timer->onEndTimer.UnsubscribeAll();
    _timer->onStartTimer.Subscribe([this] { _isActive = false; });
    _timer->onEndTimer.Subscribe([this] { _isActive = true; });
    _timer->StartTimer(static_cast<float>(_time), static_cast<float>(_time));
}

void TimerButton::ResetValues() {
    if (_timer) _timer->DeactiveTimerImage();
    _isActive = true;
}

void TimerButton::Awake() {
    WireClick(_button, [this] {
        if (_isActive) Action();
    });
}

}  // namespace Mafia::Presentation::Main::Game
