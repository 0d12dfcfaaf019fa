/*
 * Turns records into preferences entries and back, with an id index per entity name beside them.
 * Saving writes the record as JSON through its RecordType, seals it if the type asks for that,
 * adds the id to the index and then sets the entry. Loading goes the other way, and an entry that
 * turns out unusable is deleted on the spot, so a load can change the store. The index is not
 * cached between calls: each operation that needs it builds a short-lived EntitiyList, which reads
 * the current text, so loops that may delete work on their own copy of the ids.
 */
#include "Scripts/DataAccess/PreferencesStoreDataService.hpp"

#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Serialization/JsonCodec.hpp"
#include "engine/crypto/Crypto.hpp"
#include "engine/platform/KeyStore.hpp"
#include "engine/platform/Preferences.hpp"

#include <algorithm>

namespace Mafia::DataAccess {

namespace crypto = engine::crypto;

namespace {
// Part of the stored format. With another prefix, Unseal would refuse the entries already sealed
// and LoadRecord would then remove them.
constexpr std::string_view kSealedPrefix = "enc1:";

// Plain JSON objects start with '{' (after any white space); sealed entries never do.
bool IsPlainJson(std::string_view text) {
    // Text that is empty or all white space gives npos and counts as not plain, so for an
    // encrypted type it goes on to Unseal, fails on the prefix and is removed.
    const auto first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '{';
}
}  // namespace

PreferencesStoreDataService::PreferencesStoreDataService(
    std::shared_ptr<Services::Serialization::ISerializerService> serializer,
    std::shared_ptr<engine::platform::Preferences> preferences, std::shared_ptr<engine::platform::KeyStore> keyStore,
    std::shared_ptr<Services::Debugger::IDebuggerService> debugger)
    : _serializer(std::move(serializer)),
      _preferences(std::move(preferences)),
      _keyStore(std::move(keyStore)),
      _debugger(std::move(debugger)) {}

std::string PreferencesStoreDataService::RecordKey(std::string_view entityName, std::string_view entityId) {
    std::string key;
    key.reserve(entityName.size() + 1 + entityId.size());
    key.append(entityName).append("-").append(entityId);
    return key;
}

std::string PreferencesStoreDataService::IndexKey(std::string_view entityName) {
    // The spelling is part of the stored key: with another one the existing indexes would not be
    // found, and LoadAllRecords would return nothing for them.
    return std::string(entityName) + ".entitiyList";
}

// --- the index

PreferencesStoreDataService::EntitiyList::EntitiyList(PreferencesStoreDataService& store, std::string_view entityName)
    : _store(store), _key(IndexKey(entityName)) {
    if (!_store._preferences->HasKey(_key)) return;
    const std::string text = _store._preferences->GetString(_key);
    if (text.empty()) return;
    std::string reason;
    auto ids = _store._serializer->Deserialize<std::vector<std::string>>(text, &reason);
    // The text stays as it is for now; the next Add replaces it with a list that holds just the
    // new id. Until then LoadRecord still finds entries by id, as it does not consult the index.
    if (!ids) {
        _store._debugger->ForcedLogError("PreferencesStoreDataService: the index " + _key + " is not a list of ids (" +
                                         reason + "); it counts as empty");
        return;
    }
    // For example ["a","","b","a"] becomes a, b: the first occurrence keeps its place. The tidied
    // list is not written here, but goes out with the next Add or Remove that changes something.
    for (auto& id : *ids)  // keep the index well formed: no empty ids, no repeats
        if (!id.empty() && std::find(_ids.begin(), _ids.end(), id) == _ids.end()) _ids.push_back(std::move(id));
}

void PreferencesStoreDataService::EntitiyList::Add(std::string_view entityId) {
    if (std::find(_ids.begin(), _ids.end(), entityId) != _ids.end()) return;
    _ids.emplace_back(entityId);
    Write();
}

void PreferencesStoreDataService::EntitiyList::Remove(std::string_view entityId) {
    const auto it = std::find(_ids.begin(), _ids.end(), entityId);
    if (it == _ids.end()) return;
    _ids.erase(it);
    Write();
}

void PreferencesStoreDataService::EntitiyList::Write() {
    _store._preferences->SetString(_key, _store._serializer->Serialize(_ids));
}

// --- sealing

std::optional<std::string> PreferencesStoreDataService::Unseal(const std::string& entryKey, std::string_view text,
                                                               bool& keyMissing) {
    keyMissing = false;
    // The prefix and the Base64 are checked before the key is asked for. A malformed entry
    // therefore leaves keyMissing false even when there is no key, and LoadRecord removes it
    // rather than keeping it.
    if (!text.starts_with(kSealedPrefix)) return std::nullopt;
    const auto sealed = crypto::Base64Decode(text.substr(kSealedPrefix.size()));
    if (!sealed) return std::nullopt;
    const auto key = _keyStore->GetKey();
    if (!key) {
        keyMissing = true;
        return std::nullopt;
    }
    // The entry key is the associated data and must equal the one given to AesGcmSeal in
    // SaveRecord. Sealed text copied from "N-1" to "N-2" does not open there, and a changed entity
    // name makes old sealed entries unreadable.
    const auto plain = crypto::AesGcmOpen(*key, *sealed, crypto::AsBytes(entryKey));
    if (!plain) return std::nullopt;
    return crypto::ToText(*plain);
}

// --- records

void PreferencesStoreDataService::Delete(std::string_view entityName, std::string_view entityId) {
    _preferences->DeleteKey(RecordKey(entityName, entityId));
    EntitiyList(*this, entityName).Remove(entityId);
}

void PreferencesStoreDataService::DeleteAll(std::string_view entityName, const IdFilter& filter) {
    // The ids are copied because the EntitiyList is a temporary that ends with this statement, and
    // because Delete rewrites the index during the loop.
    const std::vector<std::string> ids = EntitiyList(*this, entityName).ids();
    // An empty filter selects every id. Each Delete reads the index afresh and writes it back
    // without that id.
    for (const auto& id : ids)
        if (!filter || filter(id)) Delete(entityName, id);
}

std::shared_ptr<Domain::Entity> PreferencesStoreDataService::LoadRecord(std::string_view entityName,
                                                                        std::string_view entityId,
                                                                        const RecordType& type) {
    const std::string key = RecordKey(entityName, entityId);
    if (!_preferences->HasKey(key)) return nullptr;
    const std::string text = _preferences->GetString(key);

    std::string json;
    // Types that are not encrypted skip this branch, so their text goes to the reader unchanged,
    // whatever it starts with.
    if (type.encryptedAtRest && !IsPlainJson(text)) {
        bool keyMissing = false;
        auto opened = Unseal(key, text, keyMissing);
        if (!opened) {
            if (keyMissing) {
                // Perhaps readable again once the key store works: leave it in place.
                _debugger->ForcedLogError("PreferencesStoreDataService: no key to open " + key +
                                          "; it counts as absent");
                return nullptr;
            }
            _debugger->ForcedLogError("PreferencesStoreDataService: " + key +
                                      " does not open under the key; "
                                      "it is removed");
            Delete(entityName, entityId);
            return nullptr;
        }
        json = std::move(*opened);
    } else {
        json = text;
    }

    std::string reason;
    // The reader gets plain JSON on every path. When it returns null, the entry and its index id
    // are deleted below and that null is the result.
    auto record = type.read(*_serializer, json, &reason);
    if (!record) {
        _debugger->ForcedLogError(
            "PreferencesStoreDataService: " + key + " is not a readable " + std::string(type.typeName) + " record (" +
            (type.encryptedAtRest ? std::string("content withheld") : reason) + "); it is removed");
        Delete(entityName, entityId);
    }
    return record;
}

std::vector<std::shared_ptr<Domain::Entity>> PreferencesStoreDataService::LoadAllRecords(std::string_view entityName,
                                                                                         const RecordType& type) {
    // A copy again: LoadRecord may delete an unreadable record and rewrite the index while this
    // loop runs. Records that come back null are left out, the others keep the index order.
    const std::vector<std::string> ids = EntitiyList(*this, entityName).ids();
    std::vector<std::shared_ptr<Domain::Entity>> out;
    for (const auto& id : ids)
        if (auto record = LoadRecord(entityName, id, type)) out.push_back(std::move(record));
    return out;
}

void PreferencesStoreDataService::SaveRecord(std::string_view entityName, std::string_view entityId,
                                             const Domain::Entity& value, const RecordType& type) {
    const std::string key = RecordKey(entityName, entityId);
    std::string text = type.write(*_serializer, value);
    if (type.encryptedAtRest) {
        const auto secret = _keyStore->GetKey();
        // Without a key the result is nullopt as well, so one check below covers both failures.
        auto sealed = secret ? crypto::AesGcmSeal(*secret, crypto::AsBytes(text), crypto::AsBytes(key)) : std::nullopt;
        // Has to follow the sealing, which reads these bytes, and comes before the check so that
        // the plain JSON is overwritten on failure too.
        std::fill(text.begin(), text.end(), '\0');
        if (!sealed) {
            _debugger->ForcedLogError("PreferencesStoreDataService: cannot seal " + key +
                                      " (no key or cipher failure); it is not stored");
            // Returns before the index and the entry are touched, so a version saved earlier stays
            // in place.
            return;
        }
        text = std::string(kSealedPrefix) + crypto::Base64Encode(*sealed);
    }
    // Does nothing for an id already listed, so saving again keeps the record's place in the
    // order. An id whose entry is absent does no harm to LoadAllRecords, which skips it.
    EntitiyList(*this, entityName).Add(entityId);
    _preferences->SetString(key, text);
}

}  // namespace Mafia::DataAccess
