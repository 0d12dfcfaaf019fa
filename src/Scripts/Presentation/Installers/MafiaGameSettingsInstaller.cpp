/*
 * Turns the settings file in the assets into separate bindings, one per section, so a consumer
 * asks for the one record it needs and never sees the whole file. The steps run in a fixed order:
 * read the text, parse it, put in the host address if one was given, then copy each section into
 * the container. The cryptography settings come last, from their own loader. Each failed step
 * throws a CompositionError, so the work stops at the first problem.
 */
#include "Scripts/Presentation/Installers/MafiaGameSettingsInstaller.hpp"

#include "Scripts/Presentation/Settings/AdSettings.hpp"
#include "Scripts/Presentation/Settings/AppSettings.hpp"
#include "Scripts/Presentation/Settings/LinkSettings.hpp"
#include "Scripts/Presentation/Settings/MarketSettings.hpp"
#include "Scripts/Services/Cryptography/CryptographySettings.hpp"
#include "Scripts/Services/Serialization/DefaultJsonSerializerService.hpp"
#include "Scripts/Services/Serialization/JsonCodec.hpp"
#include "Scripts/WebApi/Infrastructure/ServerSettings.hpp"
#include "engine/platform/DataDirectory.hpp"
#include "engine/platform/Files.hpp"

#include <boost/describe/class.hpp>

namespace Mafia::Presentation::Installers {

namespace {
// The shape of the whole file, used only while it is parsed. The container gets copies of the
// sections, so this object ends with InstallBindings.
struct GameSettingsFile {
    Settings::AppSettings appSettings;
    WebApi::Infrastructure::ServerSettings serverSettings;
    Settings::MarketSettings marketSettings;  // may be left out: no store page
    Settings::LinkSettings linkSettings;      // may be left out: no links
    Settings::AdSettings adSettings;          // may be left out: no videos
};
// The description gives the members to reflection by name. A section added to the struct must be
// added here as well, or code that works from the description doesn't know it exists.
BOOST_DESCRIBE_STRUCT(GameSettingsFile, (), (appSettings, serverSettings, marketSettings, linkSettings, adSettings))
}  // namespace

void MafiaGameSettingsInstaller::InstallBindings(engine::DiContainer& container) {
    auto directory = container.Resolve<engine::platform::DataDirectory>();
    // With an assets folder of /app/assets this gives /app/assets/config/settings.json, which is
    // also the path shown in the errors below.
    const auto path = directory->assetsPath() / AssetPath;
    std::error_code readError;
    const auto text = engine::platform::ReadWholeFile(path, readError);
    if (!text) throw engine::CompositionError("Cannot read " + path.string() + ": " + readError.message());
    std::string error;
    auto settings = Services::Serialization::DefaultJsonSerializerService().Deserialize<GameSettingsFile>(*text, &error);
    if (!settings) throw engine::CompositionError("Cannot read " + path.string() + ": " + error);
    // Must come before the ServerSettings copy is made, or the container would keep the file's
    // address. The test is whether a value was given at all: an empty string inside the optional
    // still replaces the address.
    if (_hostAddress) settings->serverSettings.hostAddress = *_hostAddress;
    container.Bind<Settings::AppSettings>().FromInstance(std::make_shared<Settings::AppSettings>(settings->appSettings));
    container.Bind<WebApi::Infrastructure::ServerSettings>().FromInstance(
        std::make_shared<WebApi::Infrastructure::ServerSettings>(settings->serverSettings));
    container.Bind<Settings::MarketSettings>().FromInstance(
        std::make_shared<Settings::MarketSettings>(settings->marketSettings));
    container.Bind<Settings::LinkSettings>().FromInstance(std::make_shared<Settings::LinkSettings>(settings->linkSettings));
    container.Bind<Settings::AdSettings>().FromInstance(std::make_shared<Settings::AdSettings>(settings->adSettings));

    // The values are secrets: the error names the file and the reason only.
    auto cryptography = Services::Cryptography::CryptographySettings::LoadFromAssets(*directory, &error);
    if (!cryptography) throw engine::CompositionError("Cannot read the cryptography settings: " + error);
    container.Bind<Services::Cryptography::CryptographySettings>().FromInstance(
        std::make_shared<Services::Cryptography::CryptographySettings>(*cryptography));
}

}  // namespace Mafia::Presentation::Installers
