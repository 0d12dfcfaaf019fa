#pragma once
// The sign-in and registration pages as the client makes them: the shipped page layouts under
// the main canvas, the client's installers with the real services, and a fake game server on
// a real socket that the REST calls reach. The user acts through the input driver (typing
// into fields, pressing buttons by name); the tests step frames until what they wait for has
// happened, bounded in time.
//
// Services the client's installers do not bind yet (the sign-in services, the controllers)
// are bound here, and only when missing, so the fixture follows the composition as it grows.

#include "app/persistence_support.hpp"
#include "app/utilities_support.hpp"
#include "engine/TestEngine.hpp"
#include "fakeserver/FakeGameServer.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/DataAccess/ISharedPreferencesService.hpp"
#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Presentation/Components/ErrorableInputField.hpp"
#include "Scripts/Presentation/Installers/AssetInstallers.hpp"
#include "Scripts/Presentation/Installers/ClientScene.hpp"
#include "Scripts/Presentation/Installers/MafiaGameSettingsInstaller.hpp"
#include "Scripts/Presentation/Installers/PlatformInstaller.hpp"
#include "Scripts/Presentation/Installers/ServicesInstaller.hpp"
#include "Scripts/Presentation/Installers/UIContextInstaller.hpp"
#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/LoginPage/ConfirmPagePanelController.hpp"
#include "Scripts/Presentation/Main/LoginPage/LoginByCodeController.hpp"
#include "Scripts/Presentation/Main/LoginPage/LoginByPasswordController.hpp"
#include "Scripts/Presentation/ServiceRunners/SignedInEntry.hpp"
#include "Scripts/Presentation/Main/LoginPage/SetPasswordController.hpp"
#include "Scripts/Presentation/Main/RegistrationPage/RegisterPagePanelController.hpp"
#include "Scripts/Services/Account/AccountService.hpp"
#include "Scripts/Services/Application/IApplicationRestartHook.hpp"
#include "Scripts/Services/Auth/AuthService.hpp"
#include "Scripts/Services/Avatar/AvatarFactory.hpp"
#include "Scripts/Services/Avatar/AvatarService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Navigation/NavigationService.hpp"
#include "Scripts/Services/Navigation/Page.hpp"
#include "Scripts/Services/Shops/ShopService.hpp"
#include "Scripts/Services/Startup/StartupService.hpp"
#include "Scripts/Services/UserToken/IUserTokenService.hpp"
#include "Scripts/Services/Version/VersionService.hpp"
#include "Scripts/WebApi/Account/AccountApi.hpp"
#include "Scripts/WebApi/Auth/AuthApi.hpp"
#include "Scripts/WebApi/Startup/StartupApi.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Analytics/AnalyticsService.hpp"
#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Services/Badge/IBadgeService.hpp"
#include "Scripts/Services/Cryptography/ICryptographyService.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Infrastructure/IServiceResponseHandler.hpp"
#include "Scripts/Services/Infrastructure/InternetReachabilityChecker.hpp"
#include "Scripts/Services/Platform/IPlatformService.hpp"
#include "Scripts/Services/Serialization/ISerializerService.hpp"
#include "Scripts/Services/Settings/SettingsService.hpp"
#include "Scripts/Services/SystemInfo/ISystemInfoService.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpRequest.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpResponseHandler.hpp"
#include "Scripts/WebApi/Infrastructure/IPendingRequestService.hpp"
#include "Scripts/WebApi/Infrastructure/IUrlService.hpp"
#include "Scripts/WebApi/Shops/IShopApi.hpp"
#include "engine/platform/DeviceInfo.hpp"
#include "engine/ui/Button.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneContext.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/InputDriver.hpp"
#include "engine/ui/LayoutLibrary.hpp"
#include "engine/ui/Screen.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SignInTest {

namespace svc = Mafia::Services;
namespace web = Mafia::WebApi;
namespace login = Mafia::Presentation::Main::LoginPage;
namespace registration = Mafia::Presentation::Main::RegistrationPage;
using svc::Enums::PageType;

inline constexpr const char* Mobile = "09123456789";

// The reply envelope of the game server.
inline std::string Envelope(int code, const std::string& model = "null", const std::string& message = "null") {
    return R"({"code":)" + std::to_string(code) + R"(,"message":)" + message + R"(,"model":)" + model + "}";
}
inline fakeserver::Reply Ok(const std::string& model = "null") { return {.status = 200, .body = Envelope(0, model)}; }
inline fakeserver::Reply Refused(int code, const std::string& quotedMessage) {
    return {.status = 200, .body = Envelope(code, "null", quotedMessage)};
}

// An account whose game data says the profile is complete or not.
inline std::string GameData(bool profileCompleted, const std::string& extraAccountFields = "") {
    return R"({"accountDetails":{"userId":42,"displayName":"","coins":10,"gems":2,"avatarDetails":{"avatar":3,"crown":0,"frame":0},)"
           R"("avatarInventory":[3,5,8],"isProfileCompleted":)" +
           std::string(profileCompleted ? "true" : "false") + extraAccountFields + R"(},"settings":{}})";
}

// Tells the test about each restart the application service is asked for (it runs its
// hooks just before it reloads the scene).
class RestartHook final : public svc::Application::IApplicationRestartHook {
public:
    explicit RestartHook(std::function<void()> onRestart) : _onRestart(std::move(onRestart)) {}
    void OnBeforeRestart() override { _onRestart(); }

private:
    std::function<void()> _onRestart;
};

// Binds what the client's installers lack so far, and nothing they already bind.
class MissingBindings final : public engine::Installer {
public:
    MissingBindings(std::shared_ptr<engine::ui::LayoutLibrary> layouts, std::function<void()> onRestart)
        : _layouts(std::move(layouts)), _onRestart(std::move(onRestart)) {}

    void InstallBindings(engine::DiContainer& c) override {
        BindIfMissing<svc::Version::IVersionService, svc::Version::VersionService>(c);
        BindIfMissing<web::Auth::IAuthApi, web::Auth::AuthApi>(c);
        BindIfMissing<svc::Auth::IAuthService, svc::Auth::AuthService>(c);
        BindIfMissing<web::Account::IAccountApi, web::Account::AccountApi>(c);
        BindIfMissing<svc::Account::IAccountService, svc::Account::AccountService>(c);
        BindIfMissing<web::Startup::IStartupApi, web::Startup::StartupApi>(c);
        BindIfMissing<svc::Startup::IStartupService, svc::Startup::StartupService>(c);
        BindIfMissing<svc::Shops::IShopService, svc::Shops::ShopService>(c);
        if (!c.HasBinding<svc::Avatar::IAvatarFactory>()) {
            auto prefab = _layouts->PrefabFor("User/AvatarItemView");
            c.Bind<svc::Avatar::IAvatarFactory>()
                .FromMethod([prefab](engine::DiContainer& container) {
                    return std::make_shared<svc::Avatar::AvatarFactory>(container, prefab);
                })
                .AsSingle();
        }
        BindIfMissing<svc::Avatar::IAvatarService, svc::Avatar::AvatarService>(c);
        BindControllerIfMissing<Mafia::Presentation::ServiceRunners::SignedInEntry>(c);
        BindControllerIfMissing<login::LoginByCodeController>(c);
        BindControllerIfMissing<login::LoginByPasswordController>(c);
        BindControllerIfMissing<login::ConfirmPagePanelController>(c);
        BindControllerIfMissing<login::SetPasswordController>(c);
        BindControllerIfMissing<registration::RegisterPagePanelController>(c);
        c.Bind<svc::Application::IApplicationRestartHook>().FromInstance(std::make_shared<RestartHook>(_onRestart));
    }

private:
    template <class I, class T>
    static void BindIfMissing(engine::DiContainer& c) {
        if (!c.HasBinding<I>()) c.Bind<I>().template To<T>().AsSingle();
    }
    template <class T>
    static void BindControllerIfMissing(engine::DiContainer& c) {
        if (!c.HasBinding<T>()) c.Bind<T>().AsTransient();
    }

    std::shared_ptr<engine::ui::LayoutLibrary> _layouts;
    std::function<void()> _onRestart;
};

class SignInScene : public ::testing::Test {
protected:
    SignInScene() {
        std::string error;
        EXPECT_TRUE(server.Start(0, &error)) << error;
        server.SetDefaultReply({.status = 404});
        engine::ui::Screen::Reset();
    }
    ~SignInScene() override {
        Release();
        driver.reset();
        t.engine.reset();  // the scene and its container go before the server
        server.Stop();
    }

    // Makes the client's scene with the given pages (layout names) and the login page first.
    // `startPage` is read again when a restart builds the scene anew.
    void Compose(std::vector<std::string> pages = {"Pages/LoginPage", "Pages/Registration", "Pages/HomePage"}) {
        namespace inst = Mafia::Presentation::Installers;
        const auto assets = UtilitiesTest::ShippedAssets();
        ASSERT_FALSE(assets.empty()) << "the shipped assets folder is not found";
        const inst::PlatformPaths paths{data.path(), assets};
        const std::string host = server.baseUrl();
        // The test lets go of the old composition's services, as nothing of the application
        // keeps them across a restart.
        std::function<void()> onRestart = [this] {
            ++restartCount;
            Release();
        };
        auto start = startPage;
        t.engine->LoadScene("Main", [paths, host, pages, start, onRestart](engine::Scene& scene) {
            auto layouts = inst::LoadClientLayouts(paths.assets);
            auto& canvasObject = scene.CreateObject("Canvas");
            canvasObject.set_tag("MainCanvas");
            canvasObject.SetActive(false);
            auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
            canvasObject.AddComponent<engine::ui::CanvasScaler>();
            engine::ui::EventSystem::Ensure(scene.engine());
            for (const auto& name : pages) layouts.library->Instantiate(name, scene, &canvasObject).SetActive(false);
            canvasObject.SetActive(true);

            auto& audioObject = scene.CreateObject("AudioPlayer");
            auto& player = audioObject.AddComponent<Mafia::Presentation::Audios::AudioPlayer>();
            player.musicAudioSource = &audioObject.CreateChild("Music").AddComponent<engine::audio::AudioSource>();
            player.sfxAudioSource = &audioObject.CreateChild("SoundEffects").AddComponent<engine::audio::AudioSource>();
            player.narratorAudioSource = &audioObject.CreateChild("Narrator").AddComponent<engine::audio::AudioSource>();

            auto& uiContext = scene.CreateObject("UIContext").AddComponent<inst::UIContextInstaller>();
            uiContext.canvasTransform = &canvas.rectTransform();

            inst::ServicesInstallerSettings settings;
            settings.startPage = *start;
            settings.printStack = false;
            settings.layouts = layouts.library;
            auto& context = scene.CreateObject("SceneContext").AddComponent<engine::SceneContext>();
            context.AddInstaller<inst::PlatformInstaller>(paths);
            context.AddInstaller<inst::MafiaGameSettingsInstaller>(host);
            context.AddInstaller<inst::AudioDatabaseInstaller>();
            context.AddInstaller<inst::AvatarDescriptorInstaller>();
            context.AddInstaller<inst::DialogBoxInstaller>();
            context.AddInstaller(std::shared_ptr<engine::Installer>(std::shared_ptr<void>(), &uiContext));
            context.AddInstaller<inst::ServicesInstaller>(std::move(settings));
            context.AddInstaller<MissingBindings>(layouts.library, onRestart);
        });
        Resolve();
        driver = std::make_unique<engine::ui::InputDriver>(*t.engine);
        Step(2);
    }

    // The services of the current container (after a restart: of the new one).
    void Resolve() {
        auto* c = engine::SceneContext::Of(*t.engine);
        ASSERT_NE(c, nullptr);
        navigation = c->Resolve<svc::Navigation::INavigationService>();
        messageBoxes = c->Resolve<svc::Dialogs::IMessageBoxService>();
        tokens = c->Resolve<svc::UserToken::IUserTokenService>();
        preferences = c->Resolve<Mafia::DataAccess::ISharedPreferencesService>();
        account = c->Resolve<svc::Account::IAccountService>();
    }

    void Release() {
        navigation.reset();
        messageBoxes.reset();
        tokens.reset();
        preferences.reset();
        account.reset();
    }

    void Step(int frames = 1) { t.Step(frames); }

    // Steps frames until the condition holds or the time is up (the HTTP replies arrive on
    // their own thread, so the frames also wait a little for network activity).
    bool StepUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        return t.StepUntil(condition, timeout);
    }
    // Lets every queued job, reply and closing animation finish: steps until nothing more
    // arrives at the server and the frames have caught up.
    void Settle(int frames = 90) {
        for (int i = 0; i < frames; ++i) {
            t.Step();
            t.engine->http().WaitForActivity(1);
        }
    }

    void Type(const std::string& field, const std::string& text) {
        auto r = driver->Type(field, text);
        ASSERT_TRUE(r) << r.reason;
        Step();
    }
    void Click(const std::string& name) {
        auto r = driver->Click(name);
        ASSERT_TRUE(r) << r.reason;
        Step();
    }
    void Choose(const std::string& dropdown, int index) {
        auto r = driver->ChooseOption(dropdown, index);
        ASSERT_TRUE(r) << r.reason;
        Step(2);
    }

    bool Visible(const std::string& name) const {
        auto* object = driver->Find(name);
        return object && object->activeInHierarchy();
    }
    // The page on top of the history.
    PageType TopPage() const {
        auto* nav = dynamic_cast<svc::Navigation::NavigationService*>(navigation.get());
        if (!nav || nav->pageStack().empty()) return PageType::ChatPage;
        return nav->pageStack().back()->type;
    }
    std::size_t HistoryLength() const {
        auto* nav = dynamic_cast<svc::Navigation::NavigationService*>(navigation.get());
        return nav ? nav->pageStack().size() : 0;
    }

    // The box the message-box service made last while it is still open, else null.
    Mafia::Presentation::Main::Dialogs::MessageBox* OpenBox() const {
        auto* box = messageBoxes->lastMessageBox();
        return box && box->gameObject().activeInHierarchy() ? box : nullptr;
    }
    std::string BoxText() const {
        auto* box = OpenBox();
        return box && box->message() ? box->message()->persianText() : std::string("<no box>");
    }
    std::string BoxCaption() const {
        auto* box = OpenBox();
        return box && box->caption() ? box->caption()->persianText() : std::string("<no box>");
    }
    // Presses the box's first button (OK or retry) and lets it close.
    void PressBoxButton() {
        auto* box = OpenBox();
        ASSERT_NE(box, nullptr);
        ASSERT_FALSE(box->buttons().empty());
        const auto pressed = engine::MakeRef(*box);
        auto r = driver->Click(box->buttons().front().button->gameObject().path());
        ASSERT_TRUE(r) << r.reason;
        Step();
        // The box closes with its animation; what its button started may show the next box meanwhile.
        ASSERT_TRUE(StepUntil([&] { return !pressed.IsAlive(); })) << "the box does not close";
    }

    std::vector<fakeserver::RecordedRequest> Requests(const std::string& path) const {
        std::vector<fakeserver::RecordedRequest> out;
        for (auto& r : server.requests())
            if (r.path == path) out.push_back(r);
        return out;
    }
    std::size_t Sent(const std::string& path) const { return Requests(path).size(); }
    bool WaitSent(const std::string& path, std::size_t count) {
        return StepUntil([&] { return Sent(path) >= count; });
    }

    // The request paths under the versioned base.
    static std::string Api(const std::string& path) { return "/api/v1/" + path; }

    fakeserver::FakeGameServer server;
    PersistenceTest::TemporaryDirectory data;
    int restartCount = 0;
    // The page the composition opens first (the start-up flow's part in these tests).
    std::shared_ptr<PageType> startPage = std::make_shared<PageType>(PageType::LoginPage);
    enginetest::TestEngine t;
    std::unique_ptr<engine::ui::InputDriver> driver;
    std::shared_ptr<svc::Navigation::INavigationService> navigation;
    std::shared_ptr<svc::Dialogs::IMessageBoxService> messageBoxes;
    std::shared_ptr<svc::UserToken::IUserTokenService> tokens;
    std::shared_ptr<Mafia::DataAccess::ISharedPreferencesService> preferences;
    std::shared_ptr<svc::Account::IAccountService> account;
};

}  // namespace SignInTest
