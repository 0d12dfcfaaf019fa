#pragma once
// The client's one scene, composed from the assets:
//   - the canvas tagged "MainCanvas" (with its scaler) and the engine's event system;
//   - one layout library with every layout file under <assets>/layouts (all folders), read
//     with the component types of every area (MakeClientComponentRegistry), each layout
//     parsed when first used;
//   - the start page's layout instantiated under the canvas, inactive until navigation opens
//     it; the other page layouts known by the pages they hold and made by the navigation
//     service when first asked for or in the frames after the first (ClientPages);
//   - the audio player with its three channels;
//   - the UI context installer, and the scene context with the installers in order:
//     platform, game settings, audio catalogue, avatar catalogue, dialog catalogue, UI
//     context, services (with the start page and the page-stack switch of
//     <assets>/config/services.json).
// Layout problems, missing files and a start page without a page are composition failures
// (engine::CompositionError naming what is wrong).

#include "Scripts/Presentation/Installers/PlatformInstaller.hpp"
#include "Scripts/Services/Enums/PageType.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Scene;
}  // namespace engine
namespace engine::ui {
class ComponentRegistry;
class LayoutLibrary;
class ParsedLayoutCache;
}  // namespace engine::ui

namespace Mafia::Presentation::Installers {

struct ClientOptions {
    PlatformPaths paths;
    std::optional<std::string> hostAddress;                 // replaces the server settings' host
    std::optional<Services::Enums::PageType> startPage;     // replaces the configured start page
    std::optional<bool> printStack;                         // replaces the configured switch
    // The page layouts to make (by layout name); none: every page layout.
    std::optional<std::vector<std::string>> pages;
    // 16-bit 48 kHz WAV files the voice chat reads its microphone from and plays into; none:
    // silence in, a recorder out.
    std::optional<std::filesystem::path> voiceInput;
    std::optional<std::filesystem::path> voiceOutput;
};

// The editor data of the services installer, from <assets>/config/services.json:
//   { "startPage": 100, "printStack": true }
struct ClientConfiguration {
    static constexpr const char* AssetPath = "config/services.json";
    Services::Enums::PageType startPage = Services::Enums::PageType::StartPage;
    bool printStack = true;
};
// Throws engine::CompositionError for a missing or broken file or an unknown page type.
ClientConfiguration LoadClientConfiguration(const std::filesystem::path& assets);

// The engine's widgets and the component types of every area of the application.
std::shared_ptr<engine::ui::ComponentRegistry> MakeClientComponentRegistry();
// The client's registry, made once, with the layouts parsed from it so far.
const std::shared_ptr<engine::ui::ParsedLayoutCache>& ClientLayoutCache();

struct ClientLayouts {
    std::shared_ptr<engine::ui::LayoutLibrary> library;
    std::vector<std::string> pages;  // the names of the page layouts, in file-name order
};
// Every layout under <assets>/layouts, read and known by name, each parsed when first used;
// throws engine::CompositionError listing the files that cannot be read or are named twice.
ClientLayouts LoadClientLayouts(const std::filesystem::path& assets);

// The rewarded video's screen (engine::platform::RewardedVideoStandIn), made under the canvas
// with the scene.
inline constexpr const char* RewardedVideoStandInLayout = "Platform/RewardedVideoStandIn";

void BuildClientScene(engine::Scene& scene, const ClientOptions& options);

// The voice session's objects: "NetworkManager" (the network manager and its authenticator)
// and "VoiceChat" (the voice system, its two triggers and the VoiceChatObject linking them),
// the voice system attached to the manager's client. Throws engine::CompositionError for a
// WAV file it cannot use.
void BuildVoiceObjects(engine::Scene& scene, const ClientOptions& options);

// Loads (or reloads) the engine's scene as the client's scene.
void LoadClientScene(engine::Engine& engine, const ClientOptions& options);

}  // namespace Mafia::Presentation::Installers
