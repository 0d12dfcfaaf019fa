#pragma once
// A countdown on the server's clock (ServerTime) to an end time given on that clock, shown as
// hours, minutes and seconds with at least two digits each; refreshed every second until the
// end passes, then all "00".

#include "Scripts/Core/Time/DateTime.hpp"
#include "engine/Object.hpp"

namespace Plugins::PersianSupport {
class PersianText;
}

namespace Mafia::Presentation::Components {

class TimerController : public engine::Component {
public:
    Plugins::PersianSupport::PersianText* _hourText = nullptr;
    Plugins::PersianSupport::PersianText* _minuteText = nullptr;
    Plugins::PersianSupport::PersianText* _secondText = nullptr;

    void SetEndTime(Core::Time::DateTime endTime);
    void UpdateTime();
    void SetTimeToZero();
    bool timerRunning() const { return _timerRunning; }

private:
    Core::Time::DateTime _endTime;
    bool _timerRunning = false;
};

}  // namespace Mafia::Presentation::Components
