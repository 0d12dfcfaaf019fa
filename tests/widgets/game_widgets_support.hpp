/*
 * Prepares everything a table widget needs before a test creates it, then lets the test drive time
 * by hand. The constructor registers components, loads layouts and places the executor in the
 * scene; tests hand the executor or the hub to a widget and step frames. Outgoing hub calls become
 * plain strings, so a test can compare them in order. The server time offset is static and
 * outlives a scene, so it is zeroed at both ends.
 */
#pragma once
// The player widgets' scene with the game table's shared widgets and their shipped layouts, a
// scene executor for delayed runs, and a main hub that records the calls it is asked to send.

#include "widgets_support.hpp"

#include "Scripts/Presentation/Main/Game/GameComponents.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"
#include "Scripts/Services/SceneExecutor/SceneExecutorService.hpp"

#include <string>
#include <variant>
#include <vector>

namespace WidgetsTest {

// Records every call as "Method a b" (flags as true/false).
class RecordingMainHub final : public Mafia::Services::HubService::IMainHubService {
public:
    std::vector<std::string> calls;

    // A method named M with the arguments 7 and true is recorded as "M 7 true"; without arguments
    // the line is just the name.
    void InvokeServer(const Mafia::Services::HubService::HubInvocation& invocation) override {
        std::string line(invocation.method);
        for (const auto& argument : invocation.arguments) {
            line += ' ';
            // Flags are handled first because std::to_string would turn true into "1", and strings
            // need their own branch because it does not accept them.
            std::visit(
                [&](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<V, bool>)
                        line += v ? "true" : "false";
                    else if constexpr (std::is_same_v<V, std::string>)
                        line += v;
                    else
                        line += std::to_string(v);
                },
                argument);
        }
        calls.push_back(line);
    }
    void StartHub(std::function<void()>) override {}
    void StopHub(std::function<void()>) override {}
    engine::Task StartHubAsync() override { return engine::Task::Completed(); }
    engine::Task StopHubAsync() override { return engine::Task::Completed(); }
    engine::Event<>& onClosedPurposefully() override { return _unused; }
    engine::Event<>& onFailedPurposefully() override { return _unused; }
    engine::Event<>& onConnected() override { return _unused; }
    engine::Event<>& onReconnected() override { return _unused; }
    engine::Event<>& onReconnecting() override { return _unused; }

private:
    // All five event accessors return this one object, and nothing in the class raises it.
    engine::Event<> _unused;
};

class GameWidgetScene : public WidgetScene {
protected:
    GameWidgetScene() {
        // The components are registered before the layouts that use them are read.
        Mafia::Presentation::Main::Game::RegisterGameComponents(*registry);
        const auto problems = layouts->AddFolder(LayoutsFolder("game/widgets"));
        EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
        auto& object = t.scene().CreateObject("SceneExecutor");
        // An alias of an empty pointer: it has an address but no ownership. The scene destroys the
        // executor, so copies held by widgets do not keep it alive.
        executor = std::shared_ptr<Mafia::Services::SceneExecutor::SceneExecutorService>(
            std::shared_ptr<void>(), &object.AddComponent<Mafia::Services::SceneExecutor::SceneExecutorService>());
        Mafia::Services::Infrastructure::ServerTime::differenceTicks = 0;
    }
    ~GameWidgetScene() override { Mafia::Services::Infrastructure::ServerTime::differenceTicks = 0; }

    // Moves server time on by whole seconds and runs a frame.
    void ServerSecondsPass(double seconds) {
        // 1.5 seconds adds 15,000,000 ticks. Only the server offset jumps; the engine clock moves
        // by the single frame below.
        Mafia::Services::Infrastructure::ServerTime::differenceTicks += static_cast<std::int64_t>(seconds * 1e7);
        t.Step();
    }

    std::shared_ptr<Mafia::Services::SceneExecutor::SceneExecutorService> executor;
    std::shared_ptr<RecordingMainHub> mainHub = std::make_shared<RecordingMainHub>();
};

}  // namespace WidgetsTest
