/*
 * Two flags carry the button through a cycle. Press sets _isOnClock, and Release needs it before
 * it will start Drain, which runs as a job one step per frame. While Drain runs,
 * _isOnCounterClockwise blocks both Press and Release, and both flags clear when it ends.
 * ResetToStart cuts the cycle short from any point.
 */
#include "Scripts/Presentation/Main/LobbyPage/MicrophoneButton.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::LobbyPage {

void MicrophoneButton::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_image", _image);
    binder.Bind("_fill", _fill);
}

void MicrophoneButton::set_isActive(bool value) {
    _isActive = value;
    // The sprite follows the flag only here, so sprites assigned later show at the next call.
    if (_image) _image->set_sprite(value ? _activeSprite : _deactiveSprite);
}

void MicrophoneButton::OnPointerDown(engine::ui::PointerEventData&) { Press(); }
void MicrophoneButton::OnPointerUp(engine::ui::PointerEventData&) { Release(); }

void MicrophoneButton::ShowFill(bool shown, float amount) {
    if (!_fill) return;
    _fill->set_fillAmount(amount);
    _fill->gameObject().SetActive(shown);
}

void MicrophoneButton::Press() {
    if (!_isActive || _isOnCounterClockwise) return;
    if (onSelect) onSelect();
    StopJob(_drainJob);
    ShowFill(true, 1);
    _isOnClock = true;
}

void MicrophoneButton::Release() {
    if (!_isActive || !_isOnClock || _isOnCounterClockwise) return;
    if (onDeselect) onDeselect();
    _drainJob = StartJob(Drain());
}

engine::Job MicrophoneButton::Drain() {
    _isOnClock = true;
    _isOnCounterClockwise = true;
    ShowFill(true, 1);
    const double start = engine().time().time;
    for (;;) {
        const double elapsed = engine().time().time - start;
        // A time of zero or less ends the loop on its first test, which also keeps the division
        // below from ever seeing zero. With a time of 2 and 0.5 seconds elapsed, 1.5 remain and
        // the fill is 0.75.
        if (!(_deactiveMicrophoneTime > elapsed)) break;
        _remainingTime = static_cast<float>(_deactiveMicrophoneTime - elapsed);
        if (_fill) _fill->set_fillAmount(_remainingTime / _deactiveMicrophoneTime);
        co_await engine::NextFrame();
    }
    _remainingTime = 0;
    ShowFill(false, 0);
    _isOnClock = false;
    _isOnCounterClockwise = false;
}

void MicrophoneButton::ResetToStart() {
    // The job stops before the fields are cleared, so a running drain cannot write to them
    // afterwards.
    StopAllJobs();
    _isOnClock = false;
    _isOnCounterClockwise = false;
    _remainingTime = 0;
    ShowFill(false, 0);
}

}  // namespace Mafia::Presentation::Main::LobbyPage
