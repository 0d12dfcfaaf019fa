/*
 * Builds a small working scene around the player widgets: real layouts, avatar and dialog services
 * run against account and start-up fakes that send nothing. The fixture's constructor loads the
 * layouts, binds the services and starts the container, so a test body finds it all ready. A test
 * calls Make for an injected view, changes the shared `account` or reads `navigation->backs`, and
 * can remove the view with Destroy.
 */
#pragma once
// A scene with a main canvas, the player widgets' layouts (the shipped ones and the test's
// own), a small avatar catalogue, the account object of the signed-in player, and a container
// that injects whatever a test instantiates.

#include "support/NullDebugger.hpp"
#include "engine/TestEngine.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Descriptors/AvatarDescriptor.hpp"
#include "Scripts/Presentation/Descriptors/DialogBoxDescriptor.hpp"
#include "Scripts/Presentation/Main/User/UserComponents.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Avatar/AvatarFactory.hpp"
#include "Scripts/Services/Avatar/AvatarService.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Navigation/NavigationService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ComponentRegistry.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/LayoutLibrary.hpp"
#include "engine/ui/Screen.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace WidgetsTest {

namespace Models = Mafia::Services::Startup::Models;
using Mafia::Presentation::Descriptors::AvatarDescriptor;

// A non-empty MAFIA_ASSETS_DIR wins and is used without a check that the folder exists. Otherwise
// the search climbs from this header's folder, then from the current one: with the header in
// /src/tests/widgets it tries assets/layouts there, in /src/tests, in /src and so on. An empty
// path means nothing was found.
inline std::filesystem::path LayoutsFolder(const std::string& sub) {
    namespace fs = std::filesystem;
    if (const char* dir = std::getenv("MAFIA_ASSETS_DIR"); dir != nullptr && *dir != '\0')
        return fs::path(dir) / "layouts" / sub;
    std::error_code ignored;
    for (fs::path start : {fs::absolute(fs::path(__FILE__), ignored).parent_path(), fs::current_path(ignored)}) {
        for (fs::path dir = start; !dir.empty(); dir = dir.parent_path()) {
            if (fs::is_directory(dir / "assets" / "layouts" / sub, ignored)) return dir / "assets" / "layouts" / sub;
            // The parent of a root folder is the root itself, so without this test the climb would
            // never end.
            if (dir == dir.parent_path()) break;
        }
    }
    return {};
}

// The account service as the widgets see it: the account object, nothing sent.
class FakeAccountService final : public Mafia::Services::Account::IAccountService {
public:
    std::shared_ptr<Models::AccountDetailsServiceOutput> account;
    std::shared_ptr<Models::AccountDetailsServiceOutput> data() const override { return account; }
    void set_data(std::shared_ptr<Models::AccountDetailsServiceOutput> value) override { account = std::move(value); }
    bool isLoggedIn() const override { return true; }
    void LogOut() override {}
    // This and the requests below drop their arguments and never call the callback, so whatever
    // waits for the answer gets none.
    engine::Job SetAvatar(std::int32_t, Mafia::Services::Infrastructure::ServiceCallback<>) override { return {}; }
    engine::Job SetFrame(std::int32_t, Mafia::Services::Infrastructure::ServiceCallback<>) override { return {}; }
    engine::Job SetCrown(std::int32_t, Mafia::Services::Infrastructure::ServiceCallback<>) override { return {}; }
    engine::Job AcceptRules(Mafia::Services::Infrastructure::ServiceCallback<>) override { return {}; }
    engine::Job SetDisplayName(std::string, Mafia::Services::Infrastructure::ServiceCallback<>) override { return {}; }
    engine::Job ChangeDisplayName(std::string, Mafia::Services::Infrastructure::ServiceCallback<>) override { return {}; }
    engine::Job SetProfile(std::string, std::int32_t, Models::Gender, std::int32_t, std::int32_t, std::int32_t,
                           Mafia::Services::Infrastructure::ServiceCallback<>) override {
        return {};
    }
    Mafia::Services::Account::OAuthTokensValidationResult ValidateTokens(std::int32_t) const override { return {}; }
};

// The start-up service's kept game data; no requests.
class FakeStartupService final : public Mafia::Services::Startup::IStartupService {
public:
    // WidgetScene puts game data here whose accountDetails is the fixture's own account.
    // FakeAccountService::set_data does not touch it, so a test that swaps the account must set
    // both to keep them in step.
    std::shared_ptr<Models::GetGameDataServiceOutput> kept;
    std::shared_ptr<Models::GetGameDataServiceOutput> data() const override { return kept; }
    void set_data(std::shared_ptr<Models::GetGameDataServiceOutput> value) override { kept = std::move(value); }
    template <class T = void>
    using Callback = Mafia::Services::Infrastructure::ServiceCallback<T>;
    engine::Job GetGameData(Callback<std::shared_ptr<Models::GetGameDataServiceOutput>>) override { return {}; }
    engine::Job GetStartupData(Callback<Models::GetStartupDataServiceOutput>) override { return {}; }
    engine::Job SetNotificationToken(std::string, Callback<>) override { return {}; }
};

// The real navigation, counting the back requests.
class CountingNavigation final : public Mafia::Services::Navigation::INavigationService {
public:
    explicit CountingNavigation(std::shared_ptr<Mafia::Services::Navigation::NavigationService> inner)
        : real(std::move(inner)) {}
    std::shared_ptr<Mafia::Services::Navigation::NavigationService> real;
    int backs = 0;

    using PagePanel = Mafia::Services::Navigation::PagePanel;
    using Page = Mafia::Services::Navigation::Page;
    using Popup = Mafia::Services::Navigation::Popup;
    using PageType = Mafia::Services::Enums::PageType;
    PagePanel* lastPagePanel() const override { return real->lastPagePanel(); }
    void set_lastPagePanel(PagePanel* value) override { real->set_lastPagePanel(value); }
    bool Blocked() const override { return real->Blocked(); }
    void set_Blocked(bool value) override { real->set_Blocked(value); }
    // Counted but not passed on, so the real page stack stays as it was and a test can check the
    // request alone.
    void Back() override { ++backs; }
    void CloseAll() override { real->CloseAll(); }
    void ClosePopup(Popup& popup) override { real->ClosePopup(popup); }
    void InitializePagePanel(PagePanel& pagePanel, Page& page) override { real->InitializePagePanel(pagePanel, page); }
    void Open(PageType type) override { real->Open(type); }
    Page& Get(PageType type) override { return real->Get(type); }
    void OpenAsPrimary(PageType type) override { real->OpenAsPrimary(type); }
    void OpenPagePanel(PagePanel& pagePanel) override { real->OpenPagePanel(pagePanel); }
    void OpenPopup(Popup& popup) override { real->OpenPopup(popup); }
    void PopFromPagePanels() override { real->PopFromPagePanels(); }
    void PrintStack() override { real->PrintStack(); }
    Page* openPage() const override { return real->openPage(); }
    std::vector<Popup*> openPopups() const override { return real->openPopups(); }
};

// Avatars 1 (plain) and 7 (with an effect material), frames 0 and 3, crowns 0 and 2.
inline std::shared_ptr<AvatarDescriptor> SmallAvatarCatalogue() {
    auto d = std::make_shared<AvatarDescriptor>();
    // The ids leave gaps, so a test can ask for one that is not listed, such as avatar 5 or frame
    // 1.
    d->avatars = {{1, "avatar-1", ""}, {7, "avatar-7", "glow"}};
    d->frames = {{0, "frame-0", "number-0"}, {3, "frame-3", "number-3"}};
    d->crowns = {{0, "crown-0", ""}, {2, "crown-2", ""}};
    d->avatarNotSupport = "avatar-unknown";
    d->frameNotSupport = "frame-unknown";
    d->numberNotSupport = "number-unknown";
    d->crownNotSupport = "crown-unknown";
    d->emptyFrame = "frame-empty";
    d->empty = "avatar-empty";
    return d;
}

class WidgetScene : public ::testing::Test {
protected:
    // gtest makes a new fixture for each test, so changes to the account or the catalogue do not
    // carry over. `accounts`, `startup`, `avatars` and `debugger` are already made by their
    // initialisers when this body runs.
    WidgetScene() {
        using namespace Mafia::Services;
        engine::ui::Screen::Reset();
        canvas = &t.scene().CreateObject("Canvas");
        canvas->set_tag("MainCanvas");
        canvas->AddComponent<engine::ui::Canvas>();
        engine::ui::EventSystem::Ensure(*t.engine);

        registry = engine::ui::MakeEngineComponentRegistry();
        Mafia::Presentation::Main::User::RegisterUserComponents(*registry);
        layouts = std::make_shared<engine::ui::LayoutLibrary>(registry);
        const auto problems = layouts->AddFolder(LayoutsFolder("user"));
        // EXPECT and not ASSERT, because ASSERT returns from the function, which a constructor
        // does not allow. A bad layout marks the test as failed, but the set-up runs on.
        EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());

        account = std::make_shared<Models::AccountDetailsServiceOutput>();
        account->userId = 42;
        // The account service and the game data get the same object, not copies, so setting
        // `account->userId` in a test is seen through both.
        accounts->account = account;
        auto game = std::make_shared<Models::GetGameDataServiceOutput>();
        game->accountDetails = account;
        startup->kept = game;

        // The empty owner makes a shared_ptr that points at the engine without owning it; `t`
        // keeps the ownership. A shared_ptr made from the raw pointer alone would delete the
        // engine a second time.
        navigation = std::make_shared<CountingNavigation>(std::make_shared<Navigation::NavigationService>(
            Enums::PageType::StartPage, false, debugger, std::shared_ptr<engine::Engine>(std::shared_ptr<void>(), t.engine.get())));

        auto catalogue = std::make_shared<Mafia::Presentation::Descriptors::DialogBoxDescriptor>();
        catalogue->dialogs = {{"AvatarDialogBox", "Dialogs/AvatarDialogBox"}};

        container = std::make_unique<engine::DiContainer>(&t.scene());
        auto& c = *container;
        c.Bind<Navigation::INavigationService>().FromInstance(navigation);
        c.Bind<Debugger::IDebuggerService>().FromInstance(debugger);
        c.Bind<AvatarDescriptor>().FromInstance(avatars);
        c.Bind<Account::IAccountService>().FromInstance(accounts);
        c.Bind<Startup::IStartupService>().FromInstance(startup);
        c.Bind<Mafia::Presentation::Descriptors::DialogBoxDescriptor>().FromInstance(catalogue);
        c.Bind<engine::ui::LayoutLibrary>().FromInstance(layouts);
        // The lambda holds its own shared pointer to the library, so it does not depend on the
        // fixture's member. The prefab is looked up when the factory is made, not when it is
        // bound.
        auto lib = layouts;
        c.Bind<Avatar::IAvatarFactory>()
            .FromMethod([lib](engine::DiContainer& dc) {
                return std::make_shared<Avatar::AvatarFactory>(dc, lib->PrefabFor("User/AvatarItemView"));
            })
            .AsSingle();
        c.Bind<Avatar::IAvatarService>().To<Avatar::AvatarService>().AsSingle();
        c.Bind<Dialogs::DialogBoxService>().FromNewComponentOnNewGameObject<Dialogs::DialogBoxService>("DialogBoxService").AsSingle();
        // The bindings are all in place before the start. The dialog service is bound AsSingle, so
        // `dialogs` is the same object the container injects elsewhere.
        c.Start();
        dialogs = c.Resolve<Dialogs::DialogBoxService>();
    }
    // The container is dropped while the other members, the scene in `t` included, still exist.
    ~WidgetScene() override { container.reset(); }

    // A new copy of the layout under the canvas, injected; its root's T.
    template <class T>
    T& Make(const std::string& layout) {
        // Injection comes before the view is handed out, so a test gets one whose services are
        // already set. T has to sit on the layout's root object, otherwise this throws. The scene
        // owns the view; the reference is not valid after Destroy.
        auto& object = layouts->Instantiate(layout, t.scene(), canvas);
        container->InjectGameObject(object);
        auto* view = object.GetComponent<T>();
        if (!view) throw std::logic_error(layout + " has no such view");
        return *view;
    }
    // Adds a layout written by the test.
    void AddLayout(const std::string& name, const std::string& text) {
        // The library takes the text first and the name second, the reverse of this method. A
        // failed ASSERT leaves only AddLayout; the calling test goes on unless it checks
        // HasFatalFailure.
        const auto problems = layouts->AddFromText(text, name);
        ASSERT_TRUE(problems.empty()) << problems.front();
    }
    void Destroy(engine::Component& view) {
        // The whole game object goes, not just the component. The step after it lets the engine
        // run a frame before the test looks again; `view` must not be used from then on.
        t.engine->Destroy(view.gameObject());
        t.Step();
    }

    // Declared first, so it is built before and destroyed after the members that refer to its
    // scene and engine.
    enginetest::TestEngine t;
    engine::GameObject* canvas = nullptr;
    std::shared_ptr<engine::ui::ComponentRegistry> registry;
    std::shared_ptr<engine::ui::LayoutLibrary> layouts;
    std::shared_ptr<TestSupport::NullDebugger> debugger = std::make_shared<TestSupport::NullDebugger>();
    std::shared_ptr<AvatarDescriptor> avatars = SmallAvatarCatalogue();
    std::shared_ptr<Models::AccountDetailsServiceOutput> account;
    std::shared_ptr<FakeAccountService> accounts = std::make_shared<FakeAccountService>();
    std::shared_ptr<FakeStartupService> startup = std::make_shared<FakeStartupService>();
    std::shared_ptr<CountingNavigation> navigation;
    std::unique_ptr<engine::DiContainer> container;
    std::shared_ptr<Mafia::Services::Dialogs::DialogBoxService> dialogs;
};

}  // namespace WidgetsTest
