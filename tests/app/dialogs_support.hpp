/*
 * Builds the dialog services around a running test engine and gives tests short helpers to drive
 * them. The fixture's constructor loads the layouts, binds the factories and services in a
 * container, starts it and resolves the services that tests call. Shown dialogs register with the
 * one navigation service, which a component ticks on each frame, and input arrives through the
 * driver. The engine has to outlive the rest, as the navigation service holds only a non-owning
 * pointer to it.
 */
#pragma once
// A scene with a main canvas, the navigation service and the dialog services made by a
// container from the shipped dialog layouts.

#include "engine/TestEngine.hpp"
#include "persistence_support.hpp"

#include "Scripts/Presentation/Main/Dialogs/DialogComponents.hpp"
#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Dialogs/MessageBoxService.hpp"
#include "Scripts/Services/Dialogs/ProgressDialogService.hpp"
#include "Scripts/Services/Dialogs/PromptDialogService.hpp"
#include "Scripts/Services/Navigation/NavigationService.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ComponentRegistry.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/InputDriver.hpp"
#include "engine/ui/LayoutLibrary.hpp"
#include "engine/ui/Screen.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace DialogsTest {

// A non-empty environment variable wins and is used without checking that the folder exists.
// Otherwise the search climbs from this source file's folder, then from the working directory, and
// takes the first parent that contains assets/layouts/dialogs.
inline std::filesystem::path DialogLayouts() {
    namespace fs = std::filesystem;
    if (const char* dir = std::getenv("MAFIA_ASSETS_DIR"); dir != nullptr && *dir != '\0')
        return fs::path(dir) / "layouts" / "dialogs";
    // With an error code the filesystem calls report trouble through it and don't throw, so an
    // unreadable parent counts as not found.
    std::error_code ignored;
    for (fs::path start : {fs::absolute(fs::path(__FILE__), ignored).parent_path(), fs::current_path(ignored)}) {
        for (fs::path dir = start; !dir.empty(); dir = dir.parent_path()) {
            if (fs::is_directory(dir / "assets" / "layouts" / "dialogs", ignored)) return dir / "assets" / "layouts" / "dialogs";
            // The root is its own parent, so without this check the climb would never end.
            if (dir == dir.parent_path()) break;
        }
    }
    return {};
}

// Counts quit requests, so a test can press a quit button without ending the test program.
class FakeApplication final : public Mafia::Services::Application::IApplicationService {
public:
    int quits = 0;
    void Quit() override { ++quits; }
    void Restart() override {}
};

// Feeds the back key to the navigation service each frame, as the container's tick does.
class BackKeyPump : public engine::Component {
public:
    // Update uses this pointer without a check, so it must be set before the first frame runs.
    std::shared_ptr<Mafia::Services::Navigation::NavigationService> navigation;

protected:
    void Update() override { navigation->Tick(); }
};

class DialogScene : public ::testing::Test {
protected:
    DialogScene() {
        using namespace Mafia::Services::Dialogs;
        using Mafia::Presentation::Descriptors::DialogBoxDescriptor;
        // The screen is shared static state; resetting it keeps a size set by an earlier test out
        // of this one.
        engine::ui::Screen::Reset();
        auto& canvasObject = t.scene().CreateObject("Canvas");
        canvasObject.set_tag("MainCanvas");
        canvasObject.AddComponent<engine::ui::Canvas>();
        engine::ui::EventSystem::Ensure(*t.engine);

        auto registry = engine::ui::MakeEngineComponentRegistry();
        // The layouts name these components, so they are registered before the folder is loaded.
        Mafia::Presentation::Main::Dialogs::RegisterDialogComponents(*registry);
        layouts = std::make_shared<engine::ui::LayoutLibrary>(registry);
        const auto problems = layouts->AddFolder(DialogLayouts());
        EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());

        debugger = std::make_shared<PersistenceTest::RecordingDebugger>();
        navigation = std::make_shared<Mafia::Services::Navigation::NavigationService>(
            Mafia::Services::Enums::PageType::StartPage, false, debugger,
            std::shared_ptr<engine::Engine>(std::shared_ptr<void>(), t.engine.get()));
        t.scene().CreateObject("BackKey").AddComponent<BackKeyPump>().navigation = navigation;

        auto catalogue = std::make_shared<DialogBoxDescriptor>();
        // The third entry points to a layout that doesn't exist on purpose, for the lookup that
        // must fail with a log line.
        catalogue->dialogs = {{"ColorfulMessageBox", "Dialogs/ColorfulMessageBox"},
                              {"ContactUsMessageBox", "Dialogs/ContactUsMessageBox"},
                              {"BrokenDialogBox", "Dialogs/NoSuchLayout"}};

        container = std::make_unique<engine::DiContainer>(&t.scene());
        container->Bind<Mafia::Services::Navigation::INavigationService>().FromInstance(navigation);
        container->Bind<Mafia::Services::Debugger::IDebuggerService>().FromInstance(debugger);
        container->Bind<Mafia::Services::Application::IApplicationService>().FromInstance(application);
        container->Bind<DialogBoxDescriptor>().FromInstance(catalogue);
        container->Bind<engine::ui::LayoutLibrary>().FromInstance(layouts);
        // The factory lambdas capture this local copy, so they hold the library themselves and
        // don't depend on the fixture object.
        auto lib = layouts;
        container->Bind<IMessageBoxFactory>()
            .FromMethod([lib](engine::DiContainer& c) {
                return std::make_shared<MessageBoxFactory>(c, lib->PrefabFor("Dialogs/MessageBox"));
            })
            .AsSingle();
        container->Bind<IProgressDialogFactory>()
            .FromMethod([lib](engine::DiContainer& c) {
                return std::make_shared<ProgressDialogFactory>(c, lib->PrefabFor("Dialogs/ProgressDialog"));
            })
            .AsSingle();
        container->Bind<IPromptDialogFactory>()
            .FromMethod([lib](engine::DiContainer& c) {
                return std::make_shared<PromptDialogFactory>(c, lib->PrefabFor("Dialogs/PromptDialog"));
            })
            .AsSingle();
        container->Bind<IMessageBoxService>().To<MessageBoxService>().AsSingle();
        container->Bind<IProgressDialogService>().To<ProgressDialogService>().AsSingle();
        container->Bind<IPromptDialogService>().To<PromptDialogService>().AsSingle();
        container->Bind<DialogBoxService>().FromNewComponentOnNewGameObject<DialogBoxService>("DialogBoxService").AsSingle();
        // The container is started after the last binding and before the first service is
        // resolved.
        container->Start();

        messageBoxes = container->Resolve<IMessageBoxService>();
        progress = container->Resolve<IProgressDialogService>();
        prompts = container->Resolve<IPromptDialogService>();
        dialogs = container->Resolve<DialogBoxService>();
        driver = std::make_unique<engine::ui::InputDriver>(*t.engine);
    }
    // Members are destroyed in reverse order, which would drop the driver and the resolved
    // services before the container. Resetting it here lets it go while all of them still exist.
    ~DialogScene() override { container.reset(); }

    void Step(int frames = 1) { t.Step(frames); }
    // Adding 0.5 before the cut rounds to the nearest frame. With a frame of 1/60 second, 0.3
    // seconds gives 18.5 and so 18 frames, while a quotient of 17.999 would otherwise be cut to
    // 17.
    void Seconds(double s) { t.Step(static_cast<int>(s / enginetest::kFrame + 0.5)); }
    std::size_t popups() const { return navigation->popupCount(); }
    void Click(const std::string& path) {
        auto r = driver->Click(path);
        // A failed assertion returns from this helper only, so the test continues without the step
        // below.
        ASSERT_TRUE(r) << r.reason;
        Step();
    }

    // Declared first and so destroyed last, after the services and the driver that point into the
    // engine.
    enginetest::TestEngine t;
    std::shared_ptr<engine::ui::LayoutLibrary> layouts;
    std::shared_ptr<PersistenceTest::RecordingDebugger> debugger;
    // Created before the constructor body runs, which binds it in the container.
    std::shared_ptr<FakeApplication> application = std::make_shared<FakeApplication>();
    std::shared_ptr<Mafia::Services::Navigation::NavigationService> navigation;
    std::unique_ptr<engine::DiContainer> container;
    std::shared_ptr<Mafia::Services::Dialogs::IMessageBoxService> messageBoxes;
    std::shared_ptr<Mafia::Services::Dialogs::IProgressDialogService> progress;
    std::shared_ptr<Mafia::Services::Dialogs::IPromptDialogService> prompts;
    std::shared_ptr<Mafia::Services::Dialogs::DialogBoxService> dialogs;
    std::unique_ptr<engine::ui::InputDriver> driver;
};

}  // namespace DialogsTest
