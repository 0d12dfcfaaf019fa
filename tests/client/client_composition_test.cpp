// The client composed from the shipped assets by its own scene builder, against the fake
// game server: every binding resolves, the UI shell is wired, and a restart composes anew.

#include "client_support.hpp"

#include "Scripts/Presentation/Audios/AudioDatabase.hpp"
#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Presentation/Descriptors/AvatarDescriptor.hpp"
#include "Scripts/Presentation/Descriptors/DialogBoxDescriptor.hpp"
#include "Scripts/Presentation/Installers/AssetInstallers.hpp"
#include "Scripts/Presentation/Installers/ClientPages.hpp"
#include "Scripts/Presentation/Installers/ClientScene.hpp"
#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/ProgressDialog.hpp"
#include "Scripts/Presentation/Main/Dialogs/PromptDialog.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Dialogs/IProgressDialogService.hpp"
#include "Scripts/Services/Dialogs/IPromptDialogService.hpp"
#include "Scripts/Services/ExternalNavigation/ExternalNavigationService.hpp"
#include "Scripts/Services/HubService/HubServiceBase.hpp"
#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"
#include "Scripts/Services/HubService/IConnectionProgressBox.hpp"
#include "Scripts/Services/HubService/IGroupHubService.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Navigation/Page.hpp"
#include "Scripts/WebApi/Infrastructure/ServerSettings.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace {
using namespace Mafia;
using Services::Enums::PageType;

TEST(ClientComposition, EveryBindingResolvesAndTheUiShellIsWired) {
    ClientTest::Client client;
    auto& c = client.container();
    ASSERT_TRUE(c.started());

    // The host given to the client replaces the configured one.
    EXPECT_EQ(c.Resolve<WebApi::Infrastructure::ServerSettings>()->hostAddress, client.server.baseUrl());
    // The records read from the assets.
    EXPECT_TRUE(c.Resolve<Presentation::Audios::AudioDatabase>()->Get("ClickAudioSFX").has_value());
    EXPECT_FALSE(c.Resolve<Presentation::Descriptors::DialogBoxDescriptor>()->dialogs.empty());
    EXPECT_NE(c.Resolve<Presentation::Descriptors::AvatarDescriptor>(), nullptr);
    EXPECT_NE(c.Resolve<Presentation::Installers::DialogBoxInstaller>(), nullptr);
    EXPECT_NE(c.Resolve<Presentation::Installers::AvatarDescriptorInstaller>(), nullptr);

    // The UI root is the rectangle of the canvas tagged "MainCanvas".
    auto* canvas = client.engine().FindWithTag("MainCanvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(c.Resolve<engine::ui::RectTransform>("UIRoot").get(), canvas->GetComponent<engine::ui::RectTransform>());

    // The scene components the container makes, each on its own object: the service runner when
    // the container started, the dialog service when first asked for.
    auto* runner = client.engine().scene().FindObjectOfType<Presentation::ServiceRunners::ServiceRunner>();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(c.Resolve<Presentation::ServiceRunners::ServiceRunner>().get(), runner);
    const auto dialogService = c.Resolve<Services::Dialogs::DialogBoxService>();
    auto* dialogs = client.engine().scene().FindObjectOfType<Services::Dialogs::DialogBoxService>();
    ASSERT_NE(dialogs, nullptr);
    EXPECT_EQ(dialogService.get(), dialogs);
    // The audio player of the scene got its catalogue and volumes.
    ASSERT_NE(Presentation::Audios::AudioPlayer::instance(), nullptr);
    // The five hub services, one each, at their paths on the host, none connected yet; the
    // external navigation service, made at start on an object of its own, holds the main hub.
    namespace Hubs = Services::HubService;
    const auto address = [](const auto& hub) { return dynamic_cast<const Hubs::HubServiceBase&>(*hub).address(); };
    EXPECT_EQ(address(c.Resolve<Hubs::IMainHubService>()), client.server.baseUrl() + "/signalr/main");
    EXPECT_EQ(address(c.Resolve<Hubs::IGroupHubService>()), client.server.baseUrl() + "/signalr/group");
    EXPECT_EQ(address(c.Resolve<Hubs::IRolePlayingGameHubService>()), client.server.baseUrl() + "/signalr/CustomGame");
    EXPECT_EQ(address(c.Resolve<Hubs::IInterrogatorGameHubService>()), client.server.baseUrl() + "/signalr/interrogatorGame");
    EXPECT_EQ(address(c.Resolve<Hubs::ICommandoGameHubService>()), client.server.baseUrl() + "/signalr/commandoGame");
    EXPECT_EQ(c.Resolve<Hubs::IMainHubService>(), c.Resolve<Hubs::IMainHubService>());
    EXPECT_FALSE(dynamic_cast<const Hubs::HubServiceBase&>(*c.Resolve<Hubs::IMainHubService>()).hasHub());
    EXPECT_NE(client.engine().scene().FindObjectOfType<Services::ExternalNavigation::ExternalNavigationService>(), nullptr);

    // The box services make their boxes from the library's templates, under the main canvas.
    auto& box = c.Resolve<Services::Dialogs::IMessageBoxService>()->Error("متن", "خطا ", nullptr);
    client.t.Step();
    EXPECT_TRUE(box.gameObject().IsChildOf(*canvas));
    auto& wait = c.Resolve<Services::Dialogs::IProgressDialogService>()->Show("a", "b");
    auto& prompt = c.Resolve<Services::Dialogs::IPromptDialogService>()->Show("p", [](std::string) {}, "t", "c");
    client.t.Step();
    EXPECT_TRUE(wait.gameObject().activeInHierarchy());
    EXPECT_TRUE(prompt.gameObject().activeInHierarchy());
    // The hub services' wait box opens a wait overlay and closes it again.
    const auto overlays = [&] {
        return client.engine().scene().FindObjectsOfType<Presentation::Main::Dialogs::ProgressDialog>().size();
    };
    const auto overlaysBefore = overlays();
    auto hide = c.Resolve<Services::HubService::IConnectionProgressBox>()->Show("a", "b");
    client.t.Step();
    EXPECT_EQ(overlays(), overlaysBefore + 1);
    hide();
    client.t.Step();
    EXPECT_EQ(overlays(), overlaysBefore);
    // The catalogue service makes a catalogue entry that has a layout.
    EXPECT_NE(dialogs->Get<Presentation::Main::Dialogs::MessageBox>("ColorfulMessageBox"), nullptr);

    // Navigation found every page and opened the start page, whose chain ends at the login
    // page on a first run; the other pages stay closed.
    auto navigation = c.Resolve<Services::Navigation::INavigationService>();
    EXPECT_TRUE(client.StepUntil([&] { return navigation->Get(PageType::LoginPage).opened(); }));
    for (auto type : {PageType::StartPage, PageType::Registration, PageType::HomePage})
        EXPECT_FALSE(navigation->Get(type).opened()) << Services::Enums::PageTypeName(type);

    // A restart composes everything anew (the old navigation service, still held here, cannot
    // share its address with the new one as a freed container may).
    client.engine().ReloadScene();
    client.t.Step();
    EXPECT_NE(client.container().Resolve<Services::Navigation::INavigationService>(), navigation);
    EXPECT_TRUE(client.container().started());
    EXPECT_TRUE(client.container().Resolve<Services::Navigation::INavigationService>()->Get(PageType::StartPage).opened());
}

TEST(ClientComposition, StartsAtTheConfiguredPageOrFailsClearly) {
    // A start page without a page of its own is a composition failure when asked for...
    try {
        ClientTest::Client client({.pages = ClientTest::kHomePageOnly, .startPage = PageType::Inbox, .scenarioJson = {}});
        ADD_FAILURE() << "composed without an Inbox page";
    } catch (const engine::CompositionError& e) {
        EXPECT_NE(std::string(e.what()).find("There is no page Inbox"), std::string::npos) << e.what();
    }
    // ...and, for the configured one, the home page stands in with a warning.
    ClientTest::Client client(ClientTest::HomePageOnly());
    EXPECT_TRUE(client.Resolve<Services::Navigation::INavigationService>()->Get(PageType::HomePage).opened());
    bool warned = false;
    for (const auto& w : client.engine().log().Texts(engine::LogLevel::Warning))
        warned = warned || w.find("There is no page StartPage") != std::string::npos;
    EXPECT_TRUE(warned);
}

// Pages made after the start join the navigation without a check of their own, so two page
// layouts holding pages of one type are refused when the scene is composed.
TEST(ClientComposition, TwoPageLayoutsOfOnePageTypeFailTheStart) {
    namespace fs = std::filesystem;
    const fs::path shipped = UtilitiesTest::ShippedAssets();
    PersistenceTest::TemporaryDirectory assets, data;
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "layouts") fs::create_directory_symlink(entry.path(), assets.path() / entry.path().filename());
    fs::create_directories(assets.path() / "layouts" / "pages");
    for (const auto& entry : fs::directory_iterator(shipped / "layouts"))
        if (entry.path().filename() != "pages")
            fs::create_directory_symlink(entry.path(), assets.path() / "layouts" / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(shipped / "layouts" / "pages"))
        fs::create_symlink(entry.path(), assets.path() / "layouts" / "pages" / entry.path().filename());
    std::ifstream in(shipped / "layouts" / "pages" / "InboxesPage.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string name = "\"Pages/InboxesPage\"";
    ASSERT_NE(text.find(name), std::string::npos);
    text.replace(text.find(name), name.size(), "\"Pages/InboxesCopy\"");
    std::ofstream(assets.path() / "layouts" / "pages" / "InboxesCopy.json") << text;

    engine::Engine engine(std::make_unique<engine::ManualClock>());
    Presentation::Installers::ClientOptions options;
    options.paths = {data.path(), assets.path()};
    options.hostAddress = "http://127.0.0.1:9";
    try {
        Presentation::Installers::LoadClientScene(engine, options);
        ADD_FAILURE() << "composed with two Inbox pages";
    } catch (const engine::CompositionError& e) {
        EXPECT_NE(std::string(e.what()).find("a second page of the type"), std::string::npos) << e.what();
    }
}

// The scene makes its start page alone; a page asked for is made then, and the others follow
// one a frame: every page layout ends up made, in layout order before the dialogs, holding the
// very page types its index named, each page injected so that it opens.
TEST(ClientComposition, PagesAreMadeWhenFirstAskedForAndTheRestAfterTheFirstFrame) {
    ClientTest::Client client;
    auto& scene = client.engine().scene();
    const auto madeTypes = [&] {
        std::set<PageType> types;
        for (auto* page : scene.FindObjectsOfType<Services::Navigation::Page>(true)) types.insert(page->type);
        return types;
    };
    const auto layouts = Presentation::Installers::LoadClientLayouts(UtilitiesTest::ShippedAssets());
    std::vector<std::string> problems;
    const auto index = Presentation::Installers::IndexPageLayouts(*layouts.library, layouts.pages, problems);
    ASSERT_TRUE(problems.empty());
    ASSERT_EQ(index.size(), layouts.pages.size());
    std::set<PageType> indexed;
    for (const auto& entry : index) indexed.insert(entry.types.begin(), entry.types.end());
    ASSERT_TRUE(indexed.count(PageType::Tutorial));

    const auto atStart = madeTypes();
    EXPECT_TRUE(atStart.count(PageType::StartPage));
    EXPECT_LT(atStart.size(), 4u) << "the first frame made more than the start page and the one it opens";
    EXPECT_FALSE(atStart.count(PageType::Tutorial));

    // A dialog made under the canvas before a page stays on top of it.
    auto* canvas = client.engine().FindWithTag("MainCanvas");
    ASSERT_NE(canvas, nullptr);
    auto& box = client.Resolve<Services::Dialogs::IMessageBoxService>()->Error("متن", "خطا ", nullptr);
    auto navigation = client.Resolve<Services::Navigation::INavigationService>();
    auto& tutorial = navigation->Get(PageType::Tutorial);
    EXPECT_FALSE(tutorial.gameObject().activeInHierarchy());
    navigation->Open(PageType::Tutorial);
    client.t.Step();
    EXPECT_TRUE(tutorial.opened());
    EXPECT_TRUE(tutorial.gameObject().activeInHierarchy());

    ASSERT_TRUE(client.engine().StepUntil([&] { return madeTypes() == indexed; }, 200, enginetest::kFrame));
    const auto children = canvas->children();
    const auto placeOf = [&](const engine::GameObject& object) {
        const engine::GameObject* top = &object;
        while (top->parent() != canvas) top = top->parent();
        return std::find(children.begin(), children.end(), top) - children.begin();
    };
    // Each layout's pages are its index entry's, and the layouts lie in order under the canvas.
    std::ptrdiff_t last = -1;
    for (const auto& entry : index) {
        std::set<PageType> own(entry.types.begin(), entry.types.end());
        ASSERT_FALSE(own.empty()) << entry.layout;
        auto& page = navigation->Get(*own.begin());
        const auto place = placeOf(page.gameObject());
        std::set<PageType> there;
        for (auto* p : children[static_cast<std::size_t>(place)]->GetComponentsInChildren<Services::Navigation::Page>(true))
            there.insert(p->type);
        EXPECT_EQ(there, own) << entry.layout;
        EXPECT_GT(place, last) << entry.layout;
        last = place;
    }
    EXPECT_LT(last, placeOf(box.gameObject()));
}

TEST(ClientComposition, BrokenAssetsAreCompositionFailuresThatNameTheProblem) {
    namespace fs = std::filesystem;
    const auto shipped = UtilitiesTest::ShippedAssets();
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> breakIt;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"no audio catalogue", [](const fs::path& a) { fs::remove(a / "audio" / "audio-database.txt"); },
         "audio-database.txt"},
        {"a broken audio line", [](const fs::path& a) { std::ofstream(a / "audio" / "audio-database.txt") << "Bad Channel 0 1 1\n"; },
         "line 1"},
        {"no dialog catalogue", [](const fs::path& a) { fs::remove(a / "descriptors" / "dialogs.json"); }, "dialogs.json"},
        {"no start page setting", [](const fs::path& a) { fs::remove(a / "config" / "services.json"); }, "services.json"},
        {"an unknown start page", [](const fs::path& a) { std::ofstream(a / "config" / "services.json") << R"({"startPage": 7})"; },
         "7 is not a page type"},
        {"a layout with an unknown type",
         [](const fs::path& a) {
             std::ofstream(a / "layouts" / "pages" / "Broken.json") << R"({"root": {"components": {"NoSuchThing": {}}}})";
         },
         "NoSuchThing"},
        {"no message box template", [](const fs::path& a) { fs::remove(a / "layouts" / "dialogs" / "MessageBox.json"); },
         "Dialogs/MessageBox"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PersistenceTest::TemporaryDirectory copy;
        fs::copy(shipped, copy.path(), fs::copy_options::recursive);
        c.breakIt(copy.path());
        PersistenceTest::TemporaryDirectory data;
        enginetest::TestEngine t;
        Presentation::Installers::ClientOptions options;
        options.paths = {data.path(), copy.path()};
        options.pages = ClientTest::kHomePageOnly;
        try {
            Presentation::Installers::LoadClientScene(*t.engine, options);
            ADD_FAILURE() << "composed";
        } catch (const engine::CompositionError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace
