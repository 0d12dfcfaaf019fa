// The token record as the preferences store keeps it: sealed ("enc1:" and the Base64 of nonce,
// cipher text and tag) or, from older versions, plain JSON, read back as at start-up.
//
// Input: when the first byte is odd, the rest is sealed under the device key as the store seals
// it (so that the opened text reaches the record reader); else the rest is the stored entry.

#include "FuzzSupport.hpp"

#include "Scripts/DataAccess/PreferencesStoreDataService.hpp"
#include "Scripts/DataAccess/RecordType.hpp"
#include "Scripts/Domain/Account/OAuthTokens.hpp"
#include "Scripts/Services/Serialization/DefaultJsonSerializerService.hpp"
#include "engine/crypto/Crypto.hpp"
#include "engine/platform/DataDirectory.hpp"
#include "engine/platform/KeyStore.hpp"
#include "engine/platform/Preferences.hpp"
#include "support/NullDebugger.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// One device storage in a folder of its own for the whole run, removed at exit.
struct Device {
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("fuzz-sealed-record-" + std::to_string(::getpid()));
    engine::platform::DataDirectory directory{root, root / "assets"};
    std::shared_ptr<engine::platform::Preferences> preferences =
        std::make_shared<engine::platform::Preferences>(directory);
    std::shared_ptr<engine::platform::KeyStore> keyStore = std::make_shared<engine::platform::KeyStore>(directory);
    Mafia::DataAccess::PreferencesStoreDataService store{
        std::make_shared<Mafia::Services::Serialization::DefaultJsonSerializerService>(), preferences, keyStore,
        std::make_shared<TestSupport::NullDebugger>()};
    engine::platform::KeyStore::Key key = keyStore->GetKey().value();

    ~Device() {
        preferences->DeleteAll();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace crypto = engine::crypto;
    using Mafia::DataAccess::PreferencesStoreDataService;
    static Device device;
    if (size == 0) return 0;
    const std::string entity = "OAuthTokens";
    const std::string id = "1";
    const std::string entryKey = PreferencesStoreDataService::RecordKey(entity, id);
    const auto rest = Fuzz::AsText(data + 1, size - 1);

    std::string entry(rest);
    if ((data[0] & 1) != 0) {
        const auto sealed = crypto::AesGcmSeal(device.key, crypto::AsBytes(rest), crypto::AsBytes(entryKey));
        FUZZ_CHECK(sealed.has_value());
        entry = "enc1:" + crypto::Base64Encode(*sealed);
    }
    device.preferences->DeleteAll();
    device.preferences->SetString(PreferencesStoreDataService::IndexKey(entity), "[\"" + id + "\"]");
    device.preferences->SetString(entryKey, entry);

    const auto& type = Mafia::DataAccess::RecordTypeOf<Mafia::Domain::Account::OAuthTokens>();
    const auto record = device.store.LoadRecord(entity, id, type);
    if (record) {
        // A record that opened is sealed again when saved, and reads back.
        device.store.SaveRecord(entity, id, *record, type);
        const std::string saved = device.preferences->GetString(entryKey);
        FUZZ_CHECK(saved.starts_with("enc1:"));
        FUZZ_CHECK(device.store.LoadRecord(entity, id, type) != nullptr);
    }
    return 0;
}
