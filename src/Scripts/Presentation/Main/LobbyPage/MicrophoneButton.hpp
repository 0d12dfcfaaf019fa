#pragma once
// The push-to-talk button of the lobby room and of the result pages. A press while usable runs
// onSelect and fills the ring; the release runs onDeselect at once and drains the ring over
// `_deactiveMicrophoneTime` seconds of game time, during which presses do nothing. Its parts:
// "_image" (the face, `_activeSprite` while usable, `_deactiveSprite` while not) and "_fill"
// (the ring, an image whose fill amount shows the drain).

#include "engine/Job.hpp"
#include "engine/Object.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <string>

namespace engine::ui {
class Image;
}

namespace Mafia::Presentation::Main::LobbyPage {

class MicrophoneButton : public engine::Component,
                         public engine::ui::IBindable,
                         public engine::ui::IPointerDownHandler,
                         public engine::ui::IPointerUpHandler {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;

    bool isActive() const { return _isActive; }
    void set_isActive(bool value);

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    // The same as a pointer pressed and released on the button.
    void Press();
    void Release();
    void ResetToStart();

    bool isOnClock() const { return _isOnClock; }
    bool isOnCounterClockwise() const { return _isOnCounterClockwise; }
    float remainingTime() const { return _remainingTime; }
    engine::ui::Image* fill() const { return _fill; }

    void set_activeSprite(std::string value) { _activeSprite = std::move(value); }
    void set_deactiveSprite(std::string value) { _deactiveSprite = std::move(value); }
    void set_deactiveMicrophoneTime(float value) { _deactiveMicrophoneTime = value; }

    std::function<void()> onSelect;
    std::function<void()> onDeselect;

private:
    engine::Job Drain();
    void ShowFill(bool shown, float amount);

    engine::ui::Image* _image = nullptr;
    engine::ui::Image* _fill = nullptr;
    std::string _activeSprite;
    std::string _deactiveSprite;
    float _deactiveMicrophoneTime = 1.0f;
    engine::Job _drainJob;
    bool _isActive = true;
    bool _isOnClock = false;
    bool _isOnCounterClockwise = false;
    float _remainingTime = 0;
};

}  // namespace Mafia::Presentation::Main::LobbyPage
