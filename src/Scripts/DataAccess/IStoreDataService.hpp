#pragma once
// A place where records are kept by entity name and id, as JSON (see FileStoreDataService and
// PreferencesStoreDataService for the two forms). Callers reach the stores through IRepository,
// which picks the store and the entity name of each record type.
//
// Load, LoadAll and Save are templates over the record type, over the type-erased core below.
// A stored record that cannot be read (damaged text, a record that no longer decrypts) counts
// as absent: the store logs it and takes it out of its records (the file store keeps the file
// aside, the preferences store removes the entry), so it never fails every later start.

#include "Scripts/DataAccess/RecordType.hpp"
#include "Scripts/Domain/Entity.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Mafia::DataAccess {

class IStoreDataService {
public:
    // Accepts the ids to act on; an empty filter accepts every id.
    using IdFilter = std::function<bool(const std::string& entityId)>;

    virtual ~IStoreDataService() = default;

    // Removes the record; a record that is not stored is no error.
    virtual void Delete(std::string_view entityName, std::string_view entityId) = 0;
    // Removes every record of the entity name whose id the filter accepts.
    virtual void DeleteAll(std::string_view entityName, const IdFilter& filter) = 0;

    // The stored record, or defaultValue when none is stored (or it cannot be read).
    template <class T>
    requires std::is_base_of_v<Domain::Entity, T> std::shared_ptr<T> Load(std::string_view entityName,
                                                                          std::string_view entityId,
                                                                          std::shared_ptr<T> defaultValue = nullptr) {
        auto record = LoadRecord(entityName, entityId, RecordTypeOf<T>());
        return record ? std::static_pointer_cast<T>(std::move(record)) : std::move(defaultValue);
    }

    // Every readable record of the entity name.
    template <class T>
    requires std::is_base_of_v<Domain::Entity, T> std::vector<std::shared_ptr<T>> LoadAll(std::string_view entityName) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& record : LoadAllRecords(entityName, RecordTypeOf<T>()))
            out.push_back(std::static_pointer_cast<T>(std::move(record)));
        return out;
    }

    // Stores the record under the id, replacing what was stored there.
    template <class T>
    requires std::is_base_of_v<Domain::Entity, T>
    void Save(std::string_view entityName, std::string_view entityId, const T& value) {
        SaveRecord(entityName, entityId, value, RecordTypeOf<T>());
    }

    // The type-erased core of the three templates; records handed out are of `type`.
    virtual std::shared_ptr<Domain::Entity> LoadRecord(std::string_view entityName, std::string_view entityId,
                                                       const RecordType& type) = 0;
    virtual std::vector<std::shared_ptr<Domain::Entity>> LoadAllRecords(std::string_view entityName,
                                                                        const RecordType& type) = 0;
    virtual void SaveRecord(std::string_view entityName, std::string_view entityId, const Domain::Entity& value,
                            const RecordType& type) = 0;
};

}  // namespace Mafia::DataAccess
