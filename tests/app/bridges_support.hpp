/*
 * Builds a scene whose container holds the real services over a fake hub, and gives tests short
 * ways to resolve them and read the log. A test derives from the fixture, sets its restart hooks
 * if it needs them, calls Compose, and then resolves services and drives the platform singletons
 * directly. Compose hands the fixture's hub, hooks and new settings to an installer, which binds
 * them when the scene loads. The singletons outlive a test, so they are reset both before and
 * after it. The fixture and the hub share a journal that keeps the order of hub calls.
 */
#pragma once
// The platform bridges and small services composed as the application composes them, over
// the platform's stand-ins (reset for every test) and a main hub that tests drive.

#include "engine/TestEngine.hpp"

#include "Scripts/Presentation/Installers/ServicesInstaller.hpp"
#include "Scripts/Presentation/Settings/AppSettings.hpp"
#include "Scripts/Services/Ads/RewardedScene.hpp"
#include "Scripts/Services/Analytics/AnalyticsActivator.hpp"
#include "Scripts/Services/Analytics/AnalyticsService.hpp"
#include "Scripts/Services/Application/ApplicationService.hpp"
#include "Scripts/Services/Audio/AudioService.hpp"
#include "Scripts/Services/Badge/BadgeService.hpp"
#include "Scripts/Services/Client/ClientService.hpp"
#include "Scripts/Services/ExternalNavigation/ExternalNavigationService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/Permissions/AndroidPermissionService.hpp"
#include "Scripts/Services/Platform/ExternalLinkService.hpp"
#include "Scripts/Services/Platform/PlatformService.hpp"
#include "Scripts/Services/Serialization/DefaultJsonSerializerService.hpp"
#include "engine/SceneContext.hpp"
#include "engine/platform/bridges/AnalyticsPlatform.hpp"
#include "engine/platform/bridges/AndroidDevice.hpp"
#include "engine/platform/bridges/RewardedVideoNetwork.hpp"
#include "engine/platform/bridges/RuntimePermissions.hpp"
#include "engine/platform/bridges/UrlOpener.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bridgestest {

namespace ep = engine::platform;
using namespace Mafia::Services;

// A main hub whose stop ends when the test says so (or at once when nothing is connected).
class FakeMainHub final : public HubService::IMainHubService {
public:
    // Not owned. While it is null nothing is recorded; Compose points it at the fixture's journal.
    std::vector<std::string>* journal = nullptr;  // "StopHub", "StartHub" (+ "(callback)")
    bool connected = true;

    // Starts synchronously: the connected flag is set before the callback runs, so the callback
    // already finds the hub connected. The journal notes whether a callback was passed.
    void StartHub(std::function<void()> onStarted) override {
        Note(onStarted ? "StartHub(callback)" : "StartHub");
        connected = true;
        if (onStarted) onStarted();
    }
    // While connected, this only stores the callback, and the stop stays open until FinishStop.
    // One callback is held at a time, so a second stop before then replaces the first one's.
    void StopHub(std::function<void()> onStopped) override {
        Note("StopHub");
        // With no connection there is nothing to wait for: the callback runs inside this call and
        // stopping() does not become true.
        if (!connected) {
            if (onStopped) onStopped();
            return;
        }
        _pendingStop = std::move(onStopped);
        _stopping = true;
    }
    // The task forms are complete on return and touch neither the journal nor the connection flag.
    engine::Task StartHubAsync() override { return engine::Task::Completed(); }
    engine::Task StopHubAsync() override { return engine::Task::Completed(); }
    // The five event accessors return one shared event, which this class does not raise. It is
    // there so that services can subscribe.
    engine::Event<>& onClosedPurposefully() override { return _unused; }
    engine::Event<>& onFailedPurposefully() override { return _unused; }
    engine::Event<>& onConnected() override { return _unused; }
    engine::Event<>& onReconnected() override { return _unused; }
    engine::Event<>& onReconnecting() override { return _unused; }
    void InvokeServer(const HubService::HubInvocation&) override {}
    // True from a StopHub on a connected hub until FinishStop, so a test can check that a stop is
    // being waited for.
    bool stopping() const { return _stopping; }
    // The connection has stopped: its callback runs (on the main thread, as the dispatcher
    // would hand it over).
    void FinishStop() {
        _stopping = false;
        connected = false;
        // The callback is taken out before it runs, since it may call back into the hub. A StopHub
        // made from inside it could then store a new callback without this method erasing it
        // afterwards.
        auto callback = std::move(_pendingStop);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly; a
        // second FinishStop then calls nothing.
        _pendingStop = nullptr;
        if (callback) callback();
    }

private:
    void Note(const char* text) {
        if (journal) journal->push_back(text);
    }
    std::function<void()> _pendingStop;
    bool _stopping = false;
    engine::Event<> _unused;
};

// Binds the services of this area in the order the composition binds them.
struct BridgesInstaller final : engine::Installer {
    // The three members must be filled in before the scene loads, because InstallBindings reads
    // them then. Compose does this.
    std::shared_ptr<Mafia::Presentation::Settings::AppSettings> settings;
    std::shared_ptr<FakeMainHub> hub;
    std::vector<std::shared_ptr<Application::IApplicationRestartHook>> restartHooks;

    void InstallBindings(engine::DiContainer& c) override {
        c.Bind<Mafia::Presentation::Settings::AppSettings>().FromInstance(settings);
        c.Bind<Serialization::ISerializerService>().To<Serialization::DefaultJsonSerializerService>().AsSingle();
        c.Bind<Platform::IPlatformService>().To<Platform::PlatformService>().AsSingle();
        // Bound under the interface, so services that ask for the main hub receive the very object
        // the test drives.
        c.Bind<HubService::IMainHubService>().FromInstance(hub);
        // The only binding here that is made with the scene, as a component on its own new object.
        // The other services are made when first resolved or needed.
        c.Bind<ExternalNavigation::IExternalNavigationService>()
            .FromNewComponentOnNewGameObject<ExternalNavigation::ExternalNavigationService>()
            .AsSingle()
            .NonLazy();
        c.Bind<Permissions::IAndroidPermissionService>().To<Permissions::AndroidPermissionService>().AsSingle();
        c.BindInterfacesTo<Audio::AudioService, Audio::IAudioService>().AsSingle();
        c.Bind<Analytics::AnalyticsService>().AsSingle();
        c.Bind<Client::IClientService>().To<Client::ClientService>().AsSingle();
        c.Bind<Application::IApplicationService>().To<Application::ApplicationService>().AsSingle();
        c.Bind<Badge::IBadgeService>().To<Badge::BadgeService>().AsSingle();
        c.Bind<Platform::IExternalLinkService>().To<Platform::ExternalLinkService>().AsSingle();
        // Each hook gets its own binding under the same interface, in the vector's order. An empty
        // vector binds none.
        for (auto& hook : restartHooks) c.Bind<Application::IApplicationRestartHook>().FromInstance(hook);
    }
};

// Every stand-in of the platform starts as a new device would.
inline void ResetPlatform() {
    ep::AndroidDevice::Instance().Reset();
    ep::RuntimePermissions::Instance().Reset();
    ep::RewardedVideoNetwork::Instance().Reset();
    ep::AnalyticsPlatform::Instance().Reset();
    ep::UrlOpener::Instance().Reset();
    // The ready video is kept for the process: a failed request clears it.
    Ads::RewardedScene::Request("reset", nullptr, nullptr, nullptr);
    // Answers the request just made with a load error, which empties the ready video's id. The
    // network has no reset for that id, as the scene class holds it.
    ep::RewardedVideoNetwork::Instance().FailLoad("reset");
    // Removes the traces of that request, so a test finds no requested zones or responses but its
    // own.
    ep::RewardedVideoNetwork::Instance().Reset();
}

// Compose must run before Resolve or container() is of use. It may be called again in the same
// test, for example with another store name.
class Bridges : public ::testing::Test {
protected:
    void SetUp() override { ResetPlatform(); }
    void TearDown() override { ResetPlatform(); }

    // Loads the scene with the application's core installer and this area's bindings.
    void Compose(std::string storeName = "Bazaar") {
        // A new installer and new settings for each call, while the hub and the hooks stay the
        // same across calls.
        installer = std::make_shared<BridgesInstaller>();
        installer->settings = std::make_shared<Mafia::Presentation::Settings::AppSettings>();
        installer->settings->debug = true;
        installer->settings->platform.name = std::move(storeName);
        installer->hub = hub;
        // Copied here, so hooks added to the fixture's list after Compose are not bound.
        installer->restartHooks = restartHooks;
        hub->journal = &journal;
        // The lambda captures this shared pointer by value and so keeps the installer alive by
        // itself, without reaching through the fixture.
        auto bridges = installer;
        t.engine->LoadScene("main", [bridges](engine::Scene& s) {
            auto& context = s.CreateObject("SceneContext").AddComponent<engine::SceneContext>();
            context.AddInstaller(bridges);
            context.AddInstaller<Mafia::Presentation::Installers::ServicesInstaller>(
                Mafia::Presentation::Installers::ServicesInstaller::Scope::MainThreadOnly);
        });
        // A failed ASSERT leaves only the function it stands in, so the calling test would go on.
        // ASSERT also requires a function that returns void, which is why Compose returns nothing.
        ASSERT_NE(container(), nullptr);
    }
    // Looked up afresh each time, because every Compose loads a new scene with a new container.
    // Pointers resolved earlier still refer to the old services.
    engine::DiContainer* container() const { return engine::SceneContext::Of(*t.engine); }
    template <class T>
    std::shared_ptr<T> Resolve() {
        // Dereferences the container without a check, so a scene must have been composed first.
        return container()->Resolve<T>();
    }
    // Both lists grow through the whole test. Exact comparisons need a log().Clear() before the
    // step they are about.
    std::vector<std::string> Plain() const { return t.engine->log().Texts(engine::LogLevel::Plain); }
    std::vector<std::string> Errors() const { return t.engine->log().Texts(engine::LogLevel::Error); }

    enginetest::TestEngine t;
    std::vector<std::string> journal;
    std::shared_ptr<FakeMainHub> hub = std::make_shared<FakeMainHub>();
    std::vector<std::shared_ptr<Application::IApplicationRestartHook>> restartHooks;
    // Kept after Compose so that a test can still reach the settings its services were bound with.
    std::shared_ptr<BridgesInstaller> installer;
};

}  // namespace bridgestest
