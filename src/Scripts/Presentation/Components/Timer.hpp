#pragma once
// A countdown on server time with a filled image and an optional seconds text.
//
// StartTimer(remaining, total) raises onStartTimer and starts a per-frame tick: with elapsed
// the server-time seconds since the start, the fill is (remaining - elapsed) / total, kept
// within [0, 1], and the text the whole seconds left (never below 0). Once elapsed reaches
// the total (not the remaining time) the fill is 0, onEndTimer is raised and the tick ends.
// A new StartTimer replaces the running tick; StopTimer raises onStopTimer and ends it.

#include "engine/Event.hpp"
#include "engine/Job.hpp"
#include "engine/Object.hpp"

#include <optional>

namespace engine::ui {
class Image;
}
namespace Plugins::PersianSupport {
class PersianText;
}

namespace Mafia::Presentation::Components {

class Timer : public engine::Component {
public:
    engine::ui::Image* _timerImage = nullptr;                   // filled image
    Plugins::PersianSupport::PersianText* _timerText = nullptr;  // optional

    void StartTimer(float remainingSeconds, float totalSeconds);
    void StopTimer();
    void DeactiveTimerImage();  // fill 0
    void ResetValues();         // fill 1
    void SetActive(bool active);

    double fillAmount() const { return _fillAmount; }
    void set_fillAmount(double value);
    float remainingSeconds() const { return _remainingSeconds; }
    void set_remainingSeconds(float value) { _remainingSeconds = value; }
    float totalSeconds() const { return _totalSeconds; }
    void set_totalSeconds(float value) { _totalSeconds = value; }
    bool isRunning() const { return _running; }

    engine::Event<> onStartTimer;
    engine::Event<> onStopTimer;
    engine::Event<> onEndTimer;

protected:
    void OnDisable() override {  // the engine stops the component's jobs
        _running = false;
        _tick.reset();
    }

private:
    engine::Job Tick();
    void StopTick();

    double _fillAmount = 1.0;
    float _remainingSeconds = 0;
    float _totalSeconds = 0;
    std::optional<engine::Job> _tick;
    bool _running = false;
};

}  // namespace Mafia::Presentation::Components
