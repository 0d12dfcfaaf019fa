#pragma once
// The night's seat taps, the same for every game table. Each night action message begins anew:
// the taps bound for the message before are removed, and the delayed work it scheduled (the
// general reset, a row's clean-up) is made stale, so an older message's delay never removes the
// taps or the marks of a newer one. Only the taps bound here are removed; other handlers on a
// seat's onClick stay.

#include "Scripts/Core/Extensions/ComponentExtensions.hpp"
#include "Scripts/Presentation/Main/Game/Table/StateGeneration.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Mafia::Presentation::Main::Game::Table {

template <class Seat>
class NightSeatClicks {
public:
    using Data = typename Seat::DataModel;
    using Tap = std::function<void(const Data&)>;

    explicit NightSeatClicks(engine::Component& owner) : _owner(owner) {}

    // A new night message: the taps of the last one go and its delays no longer act.
    void Begin() {
        Clear();
        _generation.Advance();
    }
    // Removes every tap bound here (the general reset and the end of the night).
    void Clear() { _taps.clear(); }
    void Bind(Seat& seat, Tap tap) { _taps.push_back(seat.onClick().SubscribeScoped(std::move(tap))); }

    // Runs `work` after `seconds` of engine time unless a newer message has begun by then.
    void Schedule(double seconds, std::function<void()> work) {
        const auto stamp = _generation.current();
        _owner.Invoke("night-" + std::to_string(stamp) + "-" + std::to_string(_scheduled++),
                      [this, stamp, work = std::move(work)] {
                          if (_generation.IsCurrent(stamp)) work();
                      },
                      seconds < 0 ? 0 : seconds);
    }

    // The same counted in server time (a dialog's closing).
    void ScheduleByServerTime(double seconds, std::function<void()> work) {
        const auto stamp = _generation.current();
        Core::Extensions::ComponentExtensions::RunAfterTimeByServerTime(
            _owner,
            [this, stamp, work = std::move(work)] {
                if (_generation.IsCurrent(stamp)) work();
            },
            static_cast<float>(seconds));
    }

private:
    engine::Component& _owner;
    StateGeneration _generation;
    std::vector<engine::ScopedSubscription> _taps;
    unsigned long long _scheduled = 0;
};

}  // namespace Mafia::Presentation::Main::Game::Table
