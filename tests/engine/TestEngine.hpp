#pragma once
// A steppable engine on a manual clock, and a component that records its lifecycle.

#include "engine/Engine.hpp"
#include "engine/net/HttpClient.hpp"

#include <chrono>
#include <cstdlib>
#include <functional>

#include <memory>
#include <string>
#include <vector>

namespace enginetest {

inline constexpr double kFrame = 1.0 / 60.0;

// Real-time limits of the tests, stretched by MAFIA_TEST_TIMEOUT_SCALE (set by the test
// presets: twice for the debug build, which shares the machine with other builds, four times
// for the sanitizer builds, which run several times slower); a limit is a bound on a hang,
// not a measure of speed.
inline std::chrono::milliseconds ScaledTimeout(std::chrono::milliseconds timeout) {
    static const double scale = [] {
        const char* text = std::getenv("MAFIA_TEST_TIMEOUT_SCALE");
        const double value = text ? std::atof(text) : 1.0;
        return value >= 1.0 ? value : 1.0;
    }();
    return std::chrono::milliseconds(static_cast<long long>(static_cast<double>(timeout.count()) * scale));
}

struct TestEngine {
    engine::ManualClock* clock;
    std::unique_ptr<engine::Engine> engine;
    TestEngine() {
        auto c = std::make_unique<engine::ManualClock>();
        clock = c.get();
        engine = std::make_unique<engine::Engine>(std::move(c));
    }
    engine::Scene& scene() { return engine->scene(); }
    void Step(int frames = 1, double dt = kFrame) { engine->StepFrames(frames, dt); }
    // Steps frames until the condition holds; between frames waits (bounded) for network
    // activity, so replies arriving on the transport's thread are taken promptly. False after
    // `timeout` of real time.
    bool StepUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        const auto deadline = std::chrono::steady_clock::now() + ScaledTimeout(timeout);
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            Step();
            if (!condition()) engine->http().WaitForActivity(5);
        }
        return true;
    }
};

// Writes "<name>.<Hook>" into a shared journal.
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        if (recordUpdates) Note("Update");
    }
    void LateUpdate() override {
        if (recordUpdates) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

public:
    bool recordUpdates = false;

private:
    void Note(const char* hook) { _journal.push_back(_name + "." + hook); }
    std::vector<std::string>& _journal;
    std::string _name;
};

}  // namespace enginetest
