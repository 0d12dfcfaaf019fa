// Composing the small services, quitting and restarting the application.

#include "bridges_support.hpp"

#include "Scripts/Services/Dispatcher/IDispatcherService.hpp"

#include <stdexcept>

using namespace bridgestest;

namespace {

// Notes which container was current when it ran: the old one, if it ran before the reload.
class RecordingHook final : public Application::IApplicationRestartHook {
public:
    // One entry for each run, so the list shows how often the hook ran as well as where.
    std::vector<engine::DiContainer*> ranIn;
    // Must be set before a restart, because the hook reads through it.
    engine::Engine* engine = nullptr;
    void OnBeforeRestart() override { ranIn.push_back(engine::SceneContext::Of(*engine)); }
};

// Stands for a service that cannot shut down. Its exception must not keep the later hooks or the
// reload from happening.
class FailingHook final : public Application::IApplicationRestartHook {
public:
    void OnBeforeRestart() override { throw std::runtime_error("voice client would not stop"); }
};

}  // namespace

// Composing alone must have two visible effects, the navigation object in the scene and the
// speaker switched on. The rest of the services are only resolved.
TEST_F(Bridges, CompositionMakesTheNavigationObjectAtOnceAndStartsTheAudioService) {
    // Switched off first, so that finding it on afterwards can only come from the start hook.
    ep::AndroidDevice::Instance().audio.speakerphoneOn = false;
    Compose();
    auto* object = t.scene().FindRoot("ExternalNavigationService");
    ASSERT_NE(object, nullptr) << "made when the container starts, before anyone asks for it";
    ASSERT_NE(object->GetComponent<ExternalNavigation::ExternalNavigationService>(), nullptr);
    // The interface must lead to the component in the scene, not to a second instance, because
    // that component is the one that hears about pauses.
    EXPECT_EQ(Resolve<ExternalNavigation::IExternalNavigationService>().get(),
              object->GetComponent<ExternalNavigation::ExternalNavigationService>());
    EXPECT_TRUE(ep::AndroidDevice::Instance().audio.speakerphoneOn) << "the audio service's start hook ran";

    // Every service of the area resolves, one instance each.
    EXPECT_EQ(Resolve<Badge::IBadgeService>(), Resolve<Badge::IBadgeService>());
    EXPECT_NE(Resolve<Permissions::IAndroidPermissionService>(), nullptr);
    EXPECT_NE(Resolve<Analytics::AnalyticsService>(), nullptr);
    EXPECT_NE(Resolve<Client::IClientService>(), nullptr);
    EXPECT_NE(Resolve<Platform::IExternalLinkService>(), nullptr);
    EXPECT_EQ(Resolve<Platform::IPlatformService>()->GetPlatformType(), Platform::Platform::CafeBazaar);
}

// Quitting is only a request to the engine. The test process goes on and can read the flag and the
// last plain log line.
TEST_F(Bridges, QuitLogsAndAsksTheEngineToQuit) {
    Compose();
    Resolve<Application::IApplicationService>()->Quit();
    EXPECT_TRUE(t.engine->quitRequested());
    EXPECT_EQ(Plain().back(), "Quit Application");
}

// Compares what existed before the restart with what exists after it: container, services and
// scene object must all be new.
TEST_F(Bridges, RestartRunsTheHooksThenReloadsTheSceneWithANewContainerAndNewInstances) {
    auto failing = std::make_shared<FailingHook>();
    auto recording = std::make_shared<RecordingHook>();
    recording->engine = t.engine.get();
    // The failing hook stands first, so the recording one only runs if the exception was caught
    // between them. The list is filled before Compose(), which sets up the container.
    restartHooks = {failing, recording};
    Compose();
    // Kept only for comparing addresses. The old container is gone after the reload, so this
    // pointer must not be read through.
    engine::DiContainer* before = container();
    // Holding the old instances keeps their memory in use, so a new one cannot land at the same
    // address and pass for the old one.
    auto app = Resolve<Application::IApplicationService>();
    auto badges = Resolve<Badge::IBadgeService>();
    // A reference that can be asked whether its object still exists. A plain pointer could not be
    // checked after the reload.
    auto navigation = engine::MakeRef(
        *t.scene().FindRoot("ExternalNavigationService")->GetComponent<ExternalNavigation::ExternalNavigationService>());
    ep::AndroidDevice::Instance().audio.speakerphoneOn = false;  // changed behind the first audio service's back

    // As a button would: inside a frame; the reload happens at the end of it.
    Resolve<Dispatcher::IDispatcherService>()->Post([app] { app->Restart(); });
    // One frame covers both halves, running the posted restart and reloading the scene at its end.
    t.Step();

    EXPECT_EQ(recording->ranIn, std::vector<engine::DiContainer*>{before}) << "hooks run once, before the reload";
    EXPECT_TRUE(t.engine->log().Contains("voice client would not stop")) << "a failing hook is logged";
    ASSERT_NE(container(), nullptr);
    EXPECT_FALSE(navigation.IsAlive()) << "the old scene's objects are gone";
    EXPECT_NE(Resolve<Application::IApplicationService>(), app);
    EXPECT_NE(Resolve<Badge::IBadgeService>(), badges);
    EXPECT_NE(t.scene().FindRoot("ExternalNavigationService"), nullptr) << "made anew";
    EXPECT_TRUE(ep::AndroidDevice::Instance().audio.speakerphoneOn) << "a new audio service started";
}
