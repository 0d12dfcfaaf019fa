#pragma once
// Clocks and the frame's time facts.

#include <chrono>
#include <cstdint>

namespace engine {

// The monotonic clock the real run loop paces frames with. Tests inject a ManualClock.
class IClock {
public:
    virtual ~IClock() = default;
    virtual double NowSeconds() const = 0;            // monotonic, seconds
    virtual void SleepFor(double seconds) = 0;         // the run loop's wait between frames
};

class SystemClock final : public IClock {
public:
    double NowSeconds() const override;
    void SleepFor(double seconds) override;
};

// A clock that moves only when told to; SleepFor advances it.
class ManualClock final : public IClock {
public:
    double NowSeconds() const override { return _now; }
    void SleepFor(double seconds) override { Advance(seconds); }
    void Advance(double seconds) { _now += seconds; }

private:
    double _now = 0.0;
};

// What a frame knows of time. Game time is scaled and stands still while paused;
// unscaled time follows the frame deltas as they came.
struct FrameTime {
    std::uint64_t frameCount = 0;        // frames begun so far; the first frame is 1
    double deltaTime = 0.0;              // scaled delta of this frame
    double unscaledDeltaTime = 0.0;
    double time = 0.0;                   // scaled time since start
    double unscaledTime = 0.0;           // real time since start, as the frames saw it
    double timeScale = 1.0;
};

}  // namespace engine
