// The client's entry point. Until the start-up flow exists it runs a smoke scene: the engine
// and the application's core services, composed as the client composes them, log what they
// do for a few seconds, then the client quits.

#include "Scripts/Presentation/Installers/MafiaGameSettingsInstaller.hpp"
#include "Scripts/Presentation/Installers/PlatformInstaller.hpp"
#include "Scripts/Presentation/Installers/ServicesInstaller.hpp"
#include "engine/platform/DataDirectory.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/SceneExecutor/ISceneExecutorService.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneContext.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using Mafia::Services::Debugger::IDebuggerService;
using Mafia::Services::SceneExecutor::ISceneExecutorService;

class Smoke : public engine::Component {
public:
    explicit Smoke(double seconds) : _seconds(seconds) {}
    void Construct(std::shared_ptr<IDebuggerService> debugger, std::shared_ptr<ISceneExecutorService> executor) {
        _debugger = std::move(debugger);
        _executor = std::move(executor);
    }
    void InjectDependencies(engine::DiContainer& container) override { container.Call(*this, &Smoke::Construct); }

protected:
    void Start() override {
        _debugger->Log(std::string("smoke scene started"));
        InvokeRepeating("beat", [this] {
            _debugger->Log("frame " + std::to_string(engine().time().frameCount) + ", game time " +
                           std::to_string(engine().time().time));
        }, 1.0, 1.0);
        // A worker hands its log over to the main thread and waits for it.
        _worker = std::thread([debugger = _debugger] { debugger->LogOnMainThread(std::string("hello from a worker")); });
        _executor->DelayedRun([this] {
            _debugger->Log(std::string("smoke scene done"));
            engine().Quit(0);
        }, static_cast<float>(_seconds));
    }
    void OnDestroy() override {
        if (_worker.joinable()) _worker.join();
    }

private:
    double _seconds;
    std::shared_ptr<IDebuggerService> _debugger;
    std::shared_ptr<ISceneExecutorService> _executor;
    std::thread _worker;
};

}  // namespace

int main(int argc, char** argv) {
    double seconds = 3.0;
    Mafia::Presentation::Installers::PlatformPaths paths{
        engine::platform::DataDirectory::DefaultPersistentDataPath("mafia-client"), "assets"};
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
        if (std::strcmp(argv[i], "--assets") == 0) paths.assets = argv[i + 1];
        if (std::strcmp(argv[i], "--data") == 0) paths.persistentData = argv[i + 1];
    }

    engine::Engine engine;
    engine.log().set_echo(true);
    engine.set_targetFrameRate(60);
    try {
        engine.LoadScene("Main", [seconds, paths](engine::Scene& scene) {
            auto& context = scene.CreateObject("SceneContext").AddComponent<engine::SceneContext>();
            context.AddInstaller<Mafia::Presentation::Installers::PlatformInstaller>(paths);
            context.AddInstaller<Mafia::Presentation::Installers::MafiaGameSettingsInstaller>();
            context.AddInstaller<Mafia::Presentation::Installers::ServicesInstaller>();
            scene.CreateObject("Smoke").AddComponent<Smoke>(seconds);
        });
        return engine.Run();
    } catch (const engine::CompositionError& e) {
        std::fprintf(stderr, "The client could not be composed: %s\n", e.what());
        return 1;
    }
}
