#pragma once
// Records as entries of the preferences store: the record of id X of entity name N is the text
// under the key "N-X"; the index of N is the text under "N.entitiyList", a compact JSON array
// of the stored ids in the order they were first saved, without duplicates. A missing or empty
// index means no records. The store never asks the preferences store to flush.
//
// Records whose type is encrypted at rest (the token pair) are stored sealed with AES-256-GCM
// under the key store's key, bound to their entry key: the entry holds "enc1:" followed by the
// Base64 of nonce, cipher text and tag. An entry that still holds plain JSON is read as it is
// and sealed at its next save. When the key store has no key, such a record is not written
// (the caller keeps it in memory), never written in the clear.
//
// An entry that does not read as its record type, or that no longer opens under the key, is
// logged and removed (entry and index id). Texts of sealed records never reach the log.

#include "Scripts/DataAccess/IStoreDataService.hpp"
#include "engine/Container.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine::platform {
class KeyStore;
class Preferences;
}  // namespace engine::platform
namespace Mafia::Services::Debugger {
class IDebuggerService;
}
namespace Mafia::Services::Serialization {
class ISerializerService;
}

namespace Mafia::DataAccess {

class PreferencesStoreDataService final : public IStoreDataService {
public:
    using Inject = engine::Inject<Services::Serialization::ISerializerService, engine::platform::Preferences,
                                  engine::platform::KeyStore, Services::Debugger::IDebuggerService>;
    PreferencesStoreDataService(std::shared_ptr<Services::Serialization::ISerializerService> serializer,
                                std::shared_ptr<engine::platform::Preferences> preferences,
                                std::shared_ptr<engine::platform::KeyStore> keyStore,
                                std::shared_ptr<Services::Debugger::IDebuggerService> debugger);

    // "N-X" and "N.entitiyList".
    static std::string RecordKey(std::string_view entityName, std::string_view entityId);
    static std::string IndexKey(std::string_view entityName);

    void Delete(std::string_view entityName, std::string_view entityId) override;
    void DeleteAll(std::string_view entityName, const IdFilter& filter) override;
    std::shared_ptr<Domain::Entity> LoadRecord(std::string_view entityName, std::string_view entityId,
                                               const RecordType& type) override;
    std::vector<std::shared_ptr<Domain::Entity>> LoadAllRecords(std::string_view entityName,
                                                                const RecordType& type) override;
    void SaveRecord(std::string_view entityName, std::string_view entityId, const Domain::Entity& value,
                    const RecordType& type) override;

private:
    // The index of one entity name: read, changed and written back within one call.
    class EntitiyList {
    public:
        EntitiyList(PreferencesStoreDataService& store, std::string_view entityName);
        const std::vector<std::string>& ids() const { return _ids; }
        void Add(std::string_view entityId);     // writes back only when the id is new
        void Remove(std::string_view entityId);  // writes back only when the id was there

    private:
        void Write();
        PreferencesStoreDataService& _store;
        std::string _key;
        std::vector<std::string> _ids;
    };

    // The JSON of a sealed entry, or nullopt when it cannot be opened.
    std::optional<std::string> Unseal(const std::string& entryKey, std::string_view text, bool& keyMissing);

    std::shared_ptr<Services::Serialization::ISerializerService> _serializer;
    std::shared_ptr<engine::platform::Preferences> _preferences;
    std::shared_ptr<engine::platform::KeyStore> _keyStore;
    std::shared_ptr<Services::Debugger::IDebuggerService> _debugger;
};

}  // namespace Mafia::DataAccess
