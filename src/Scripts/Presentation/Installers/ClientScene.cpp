/*
 * Composes the client's scene from the asset folder. The build reads the configuration, indexes
 * the layouts into one library, works out which page layout holds which page types, and
 * instantiates the one with the start page; the others go to the page source to be made later. The
 * canvas comes first, then audio, voice and the UI context, and last the scene context, whose
 * installers receive the settings gathered on the way. Layout problems are collected in lists, so
 * one CompositionError can name several of them at once.
 */
#include "Scripts/Presentation/Installers/ClientScene.hpp"

#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Presentation/Installers/AssetInstallers.hpp"
#include "Scripts/Presentation/Installers/ClientPages.hpp"
#include "Scripts/Presentation/Installers/MafiaGameSettingsInstaller.hpp"
#include "Scripts/Presentation/Installers/ServicesInstaller.hpp"
#include "Scripts/Presentation/Installers/UIContextInstaller.hpp"
#include "Scripts/Services/Navigation/Page.hpp"
#include "Scripts/Services/Network/MafiaNetworkAuthenticator.hpp"
#include "Scripts/Services/Network/MafiaNetworkManager.hpp"
#include "Scripts/Services/VoiceChat/VoiceChatObject.hpp"
#include "Scripts/Services/Serialization/DefaultJsonSerializerService.hpp"
#include "Scripts/Services/Serialization/JsonCodec.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneContext.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/bridges/RewardedVideoStandIn.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ComponentRegistry.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/LayoutLibrary.hpp"

// The areas whose component types the layouts use: one registration function each.
#include "Scripts/Presentation/Components/UiComponents.hpp"
#include "Scripts/Presentation/Main/Dialogs/DialogComponents.hpp"
#include "Scripts/Presentation/Main/Game/GameComponents.hpp"
#include "Scripts/Presentation/Main/HomePage/HomePageComponents.hpp"
#include "Scripts/Presentation/Main/HomePage/Shop/ShopComponents.hpp"
#include "Scripts/Presentation/Main/AvatarPage/AvatarPageComponents.hpp"
#include "Scripts/Presentation/Main/HomePage/Group/GroupComponents.hpp"
#include "Scripts/Presentation/Main/LiveGamesPage/LiveGamesComponents.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyPageComponents.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorGameComponents.hpp"
#include "Scripts/Presentation/Main/CommandoGame/CommandoGameComponents.hpp"
#include "Scripts/Presentation/Main/RankGamePage/RankGameComponents.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/RolePlayingGameComponents.hpp"
#include "Scripts/Presentation/Main/SetupsPage/SetupsPage.hpp"
#include "Scripts/Presentation/Main/LoginPage/SignInComponents.hpp"
#include "Scripts/Presentation/Main/ProfilePage/ProfileComponents.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/FooterComponents.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Header/HeaderComponents.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Table/TableComponents.hpp"
#include "Scripts/Presentation/Main/StartPage/StartPageComponents.hpp"
#include "Scripts/Presentation/Main/TutorialPage/TutorialPageComponents.hpp"
#include "Scripts/Presentation/Main/User/UserComponents.hpp"

#include <boost/describe/class.hpp>

#include <algorithm>
#include <set>

namespace Mafia::Presentation::Installers {

namespace {
namespace fs = std::filesystem;
using Services::Enums::PageType;

// The field names are the JSON keys, since the description below is what tells them to the
// serializer. The start page is held as a plain number so that a value outside the enum can still
// be quoted in the error.
struct ServicesFile {
    std::int32_t startPage = static_cast<std::int32_t>(PageType::StartPage);
    bool printStack = true;
};
BOOST_DESCRIBE_STRUCT(ServicesFile, (), (startPage, printStack))

std::string Listed(const std::vector<std::string>& problems) {
    // Each problem begins with a line break and two blanks, so the headings passed before it end
    // in a colon with no space after it. An empty list gives an empty text.
    std::string text;
    for (const auto& p : problems) text += "\n  " + p;
    return text;
}
}  // namespace

// Fails in three steps, each naming the path: the file cannot be read, its text does not
// deserialize, or its number is no page type. Whether a layout holds the page is not known here;
// BuildClientScene decides that.
ClientConfiguration LoadClientConfiguration(const fs::path& assets) {
    const auto path = assets / ClientConfiguration::AssetPath;
    std::error_code readError;
    const auto text = engine::platform::ReadWholeFile(path, readError);
    if (!text) throw engine::CompositionError("Cannot read " + path.string() + ": " + readError.message());
    std::string error;
    auto file = Services::Serialization::DefaultJsonSerializerService().Deserialize<ServicesFile>(*text, &error);
    if (!file) throw engine::CompositionError("Cannot read " + path.string() + ": " + error);
    const auto type = static_cast<PageType>(file->startPage);
    // The cast accepts any integer, so the number is checked through its name: the test counts on
    // PageTypeName giving the bare digits for a value it has no name for. If 7 had no name, "7"
    // would equal "7" and the file would be refused. Without that fallback in PageTypeName,
    // unknown numbers would pass.
    if (Services::Enums::PageTypeName(type) == std::to_string(file->startPage))
        throw engine::CompositionError("Cannot read " + path.string() + ": " + std::to_string(file->startPage) +
                                       " is not a page type");
    return {type, file->printStack};
}

// Each call builds a new registry on top of the engine's own. Layouts are parsed against the one
// held by ClientLayoutCache, so a new area needs its call in this list for its components to be
// known there.
std::shared_ptr<engine::ui::ComponentRegistry> MakeClientComponentRegistry() {
    auto registry = engine::ui::MakeEngineComponentRegistry();
    // ---- Each area that defines components used in layouts registers them here. ----
    engine::platform::RegisterPlatformComponents(*registry);
    Components::RegisterUiComponents(*registry);
    Main::Dialogs::RegisterDialogComponents(*registry);
    Main::User::RegisterUserComponents(*registry);
    Main::StartPage::RegisterStartPageComponents(*registry);
    Main::LoginPage::RegisterSignInComponents(*registry);
    Main::HomePage::RegisterHomePageComponents(*registry);
    Main::HomePage::RegisterShopComponents(*registry);
    Main::AvatarPage::RegisterAvatarPageComponents(*registry);
    Main::HomePage::Group::RegisterGroupComponents(*registry);
    Main::Game::RegisterGameComponents(*registry);
    Main::RolePlayingGame::RegisterRolePlayingGameComponents(*registry);
    Main::RolePlayingGame::Header::RegisterRolePlayingHeaderComponents(*registry);
    Main::RolePlayingGame::Footer::RegisterRolePlayingFooterComponents(*registry);
    Main::RolePlayingGame::Table::RegisterRolePlayingTableComponents(*registry);
    Main::LobbyPage::RegisterLobbyPageComponents(*registry);
    Main::RankGamePage::RegisterRankGameComponents(*registry);
    Main::LiveGamesPage::RegisterLiveGamesComponents(*registry);
    Main::ProfilePage::RegisterProfileComponents(*registry);
    Main::InterrogatorGame::RegisterInterrogatorGameComponents(*registry);
    Main::CommandoGame::RegisterCommandoGameComponents(*registry);
    Main::SetupsPage::RegisterSetupsPageComponents(*registry);
    Main::TutorialPage::RegisterTutorialComponents(*registry);
    // ---- end of the list ----
    return registry;
}

// The static is initialised on the first call, and once even if several threads arrive together,
// so every library made by LoadClientLayouts works from the same cache. The reference stays valid
// until static objects are destroyed at exit.
const std::shared_ptr<engine::ui::ParsedLayoutCache>& ClientLayoutCache() {
    // The registry and the parsed layouts outlive a scene: a restart reads the files again and
    // takes the parsed form of each one that did not change.
    static const auto cache = std::make_shared<engine::ui::ParsedLayoutCache>(MakeClientComponentRegistry());
    return cache;
}

ClientLayouts LoadClientLayouts(const fs::path& assets) {
    const fs::path root = assets / "layouts";
    std::error_code error;
    if (!fs::is_directory(root, error)) throw engine::CompositionError("There is no layout folder " + root.string());
    // Every folder, in path order, so the result does not depend on the file system's order.
    std::vector<fs::path> folders{root};
    // The error_code overloads do not throw when a folder cannot be listed; the loop ends instead,
    // and the check after it turns the code into a CompositionError.
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error))
        if (it->is_directory(error)) folders.push_back(it->path());
    if (error) throw engine::CompositionError("Cannot list " + root.string() + ": " + error.message());
    // The root stays in front and only the folders found below it are sorted, which fixes the
    // order in which names enter the library.
    std::sort(folders.begin() + 1, folders.end());

    ClientLayouts out;
    out.library = std::make_shared<engine::ui::LayoutLibrary>(ClientLayoutCache());
    std::vector<std::string> problems;
    const fs::path pagesFolder = root / "pages";
    for (const auto& folder : folders) {
        // The library does not say which folder a name came from, so the names are noted before
        // each folder is indexed and compared afterwards. If A and B were known and the pages
        // folder adds P and Q, the difference P, Q is the page list. Taking this copy after
        // indexing would leave no pages at all.
        const auto before = out.library->names();
        // Read now, parsed when first used: the start builds only what its first page needs.
        for (auto& p : out.library->IndexFolder(folder)) problems.push_back(std::move(p));
        if (folder != pagesFolder) continue;
        const std::set<std::string> known(before.begin(), before.end());
        for (const auto& name : out.library->names())
            if (!known.count(name)) out.pages.push_back(name);
    }
    // Thrown only after the last folder, so one failed start reports the bad files of all folders
    // together.
    if (!problems.empty()) throw engine::CompositionError("The layouts have problems:" + Listed(problems));
    return out;
}

// The configuration and the layouts are read before the first object is created, so a failure
// there leaves the scene untouched. After that the order matters: the index is filtered before the
// start page is chosen, the choice decides which layout is made, and the list of made roots must
// match the filtered index position by position.
void BuildClientScene(engine::Scene& scene, const ClientOptions& options) {
    const auto configuration = LoadClientConfiguration(options.paths.assets);
    auto layouts = LoadClientLayouts(options.paths.assets);

    // The canvas stays inactive while the pages are made, so nothing of them wakes before
    // the container has injected it.
    auto& canvasObject = scene.CreateObject("Canvas");
    canvasObject.set_tag("MainCanvas");
    canvasObject.SetActive(false);
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvasObject.AddComponent<engine::ui::CanvasScaler>();
    engine::ui::EventSystem::Ensure(scene.engine());

    // Which page layout holds which pages, read without making them (every page layout is
    // parsed, so a broken one fails the start even when it is not among the pages made).
    std::vector<std::string> problems;
    auto index = IndexPageLayouts(*layouts.library, layouts.pages, problems);
    if (!problems.empty()) throw engine::CompositionError("The pages cannot be made:" + Listed(problems));
    if (options.pages)
        std::erase_if(index, [&](const PageLayout& entry) {
            // True for a layout to drop, one the caller did not list. With A and B indexed and
            // pages set to B, only B remains, and the types of A no longer count for the duplicate
            // check or the start page. An unset option keeps every layout; an empty list drops
            // them all, and the start page check then throws.
            return std::find(options.pages->begin(), options.pages->end(), entry.layout) == options.pages->end();
        });
    // One page of a type: the pages made later join the navigation with no check of their own.
    std::set<PageType> pageTypes;
    // An insert that adds nothing means the type was seen before, in another layout or earlier in
    // the same one. The message names the layout where the repeat was met, not the one that came
    // first.
    for (const auto& entry : index)
        for (const auto type : entry.types)
            if (!pageTypes.insert(type).second)
                problems.push_back("a second page of the type " + Services::Enums::PageTypeName(type) + " (" + entry.layout + ")");
    if (!problems.empty()) throw engine::CompositionError("The pages cannot be made:" + Listed(problems));

    ServicesInstallerSettings services;
    // An option given by the caller wins over the file, even a printStack of false: value_or asks
    // whether the option is set, not what it holds.
    services.startPage = options.startPage.value_or(configuration.startPage);
    services.printStack = options.printStack.value_or(configuration.printStack);
    services.layouts = layouts.library;
    // Only a configured start page may be replaced; one the caller asked for must exist. If
    // HomePage is the only page left and the file says StartPage, the client warns and opens at
    // HomePage, while the same layouts with options.startPage set to StartPage throw.
    if (!pageTypes.count(services.startPage)) {
        // Until every page exists: the home page stands in for a missing start page.
        if (!options.startPage && pageTypes.count(PageType::HomePage)) {
            scene.engine().log().Warning("There is no page " + Services::Enums::PageTypeName(services.startPage) +
                                         "; the client starts at the HomePage");
            services.startPage = PageType::HomePage;
        } else {
            throw engine::CompositionError("There is no page " + Services::Enums::PageTypeName(services.startPage) +
                                           " to start at");
        }
    }

    // Only the start page is made with the scene; the navigation service makes the others when
    // they are first asked for, and the rest one a frame after the first frame.
    std::vector<engine::GameObject*> made(index.size(), nullptr);
    // The checks above leave exactly one entry with the start page's type, so the search can stop
    // at the first match. The slots of `made` follow the filtered index, and those still null tell
    // ClientPages which layouts remain to be made.
    for (std::size_t i = 0; i < index.size(); ++i) {
        const auto& types = index[i].types;
        if (std::find(types.begin(), types.end(), services.startPage) == types.end()) continue;
        made[i] = layouts.library->TryInstantiate(index[i].layout, scene, &canvasObject, problems);
        // The page needs an inactive flag of its own because the canvas is activated further down;
        // without it the page would become active along with the canvas, before navigation opens
        // it.
        if (made[i]) made[i]->SetActive(false);
        break;
    }
    if (!problems.empty()) throw engine::CompositionError("The pages cannot be made:" + Listed(problems));
    // The ad library's own screen for rewarded videos, over the pages (it moves on top when it shows).
    layouts.library->TryInstantiate(RewardedVideoStandInLayout, scene, &canvasObject, problems);
    if (!problems.empty()) throw engine::CompositionError("The rewarded video's screen cannot be made:" + Listed(problems));
    canvasObject.SetActive(true);
    // ClientPages shares the library but holds the scene and the canvas by reference, so it must
    // not be used once they are gone. The index and the list of made roots are moved into it and
    // are not to be read below.
    services.pages = std::make_shared<ClientPages>(layouts.library, scene, canvasObject, std::move(index), std::move(made));

    auto& audioObject = scene.CreateObject("AudioPlayer");
    auto& player = audioObject.AddComponent<Audios::AudioPlayer>();
    // Each channel points at a source on its own child object, so the three play and are set up
    // independently.
    player.musicAudioSource = &audioObject.CreateChild("Music").AddComponent<engine::audio::AudioSource>();
    player.sfxAudioSource = &audioObject.CreateChild("SoundEffects").AddComponent<engine::audio::AudioSource>();
    player.narratorAudioSource = &audioObject.CreateChild("Narrator").AddComponent<engine::audio::AudioSource>();

    BuildVoiceObjects(scene, options);

    auto& uiContext = scene.CreateObject("UIContext").AddComponent<UIContextInstaller>();
    // Set before the installer is handed to the context, so the canvas is known by the time its
    // bindings are installed.
    uiContext.canvasTransform = &canvas.rectTransform();

    auto& context = scene.CreateObject("SceneContext").AddComponent<engine::SceneContext>();
    context.AddInstaller<PlatformInstaller>(options.paths);
    context.AddInstaller<MafiaGameSettingsInstaller>(options.hostAddress);
    context.AddInstaller<AudioDatabaseInstaller>();
    context.AddInstaller<AvatarDescriptorInstaller>();
    context.AddInstaller<DialogBoxInstaller>();
    context.AddInstaller<GameDescriptorsInstaller>();
    context.AddInstaller<RoleIconDescriptorInstaller>();
    // This installer is a component that belongs to its scene object, so the context must not
    // delete it. Sharing with an empty owner gives a pointer that counts and frees nothing; the
    // object therefore has to live as long as the context uses it.
    context.AddInstaller(std::shared_ptr<engine::Installer>(std::shared_ptr<void>(), &uiContext));
    context.AddInstaller<ServicesInstaller>(std::move(services));
}

// The VoiceChatObject and the voice system both point at the same two triggers. Replacing a
// trigger means setting it in both places, or the two would work with different ones.
void BuildVoiceObjects(engine::Scene& scene, const ClientOptions& options) {
    auto& networkObject = scene.CreateObject("NetworkManager");
    networkObject.AddComponent<Services::Network::MafiaNetworkAuthenticator>();
    auto& manager = networkObject.AddComponent<Services::Network::MafiaNetworkManager>();

    auto& voiceObject = scene.CreateObject("VoiceChat");
    auto& voice = voiceObject.AddComponent<Services::VoiceChat::VoiceChatObject>();
    voice.comms = &voiceObject.AddComponent<engine::voice::VoiceChatSystem>();
    voice.broadcast = &voiceObject.AddComponent<engine::voice::VoiceBroadcastTrigger>();
    voice.receipt = &voiceObject.AddComponent<engine::voice::VoiceReceiptTrigger>();
    voice.comms->broadcast = voice.broadcast;
    voice.comms->receipt = voice.receipt;
    try {
        // An unset option skips its call, and the voice system keeps the input or output it
        // already has. A runtime_error from opening a WAV file is rethrown as a CompositionError,
        // so it reaches the caller as the same type as the other composition failures.
        if (options.voiceInput)
            voice.comms->set_input(std::make_unique<engine::voice::WavFileVoiceInput>(*options.voiceInput));
        if (options.voiceOutput)
            voice.comms->set_output(std::make_unique<engine::voice::WavFileVoiceOutput>(*options.voiceOutput));
    } catch (const std::runtime_error& e) {
        throw engine::CompositionError(std::string("The voice chat's audio file cannot be used: ") + e.what());
    }
    // Attached last, when the triggers and both audio ends are in place; an unusable WAV file
    // leaves the function before this point.
    voice.comms->Attach(manager.client());
}

void LoadClientScene(engine::Engine& engine, const ClientOptions& options) {
    // The options are captured by value, so the scene builder does not depend on how long the
    // caller's object lives.
    engine.LoadScene("Main", [options](engine::Scene& scene) { BuildClientScene(scene, options); });
}

}  // namespace Mafia::Presentation::Installers
