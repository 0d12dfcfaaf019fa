#pragma once
// Records by type: callers never name a store; DataAccessConfiguration decides where each
// type lives. Every operation is a template over the record type (a type derived from
// Entity that the configuration knows) over the type-erased core below.
//
//   auto settings = repository.Insert(std::make_shared<GeneralSettings>());  // gets its entityId
//   settings->set_musicVolume(0.5f);
//   repository.Update(settings);
//   for (auto& record : repository.GetAll<GeneralSettings>()) ...

#include "Scripts/DataAccess/RecordType.hpp"
#include "Scripts/Domain/Entity.hpp"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Mafia::DataAccess {

template <class T>
concept StoredRecord = std::is_base_of_v<Domain::Entity, T>;

class IRepository {
public:
    virtual ~IRepository() = default;

    // Removes the stored record of the record's entityId; one that is not stored is no error.
    template <StoredRecord T>
    void Delete(const T& value) {
        DeleteRecord(RecordTypeOf<T>(), value.entityId);
    }
    template <StoredRecord T>
    void Delete(const std::shared_ptr<T>& value) {
        if (value) Delete(*value);
    }

    // Removes the given records of the type; with none given, every record of the type.
    template <StoredRecord T>
    void DeleteAll(const std::vector<std::shared_ptr<T>>& entities = {}) {
        if (entities.empty()) {
            DeleteAllRecords(RecordTypeOf<T>(), std::nullopt);
            return;
        }
        std::vector<std::string> ids;
        for (const auto& entity : entities)
            if (entity && entity->entityId) ids.push_back(*entity->entityId);
        DeleteAllRecords(RecordTypeOf<T>(), std::move(ids));
    }

    // The stored record of that id, or defaultValue.
    template <StoredRecord T>
    std::shared_ptr<T> Get(std::string_view id, std::shared_ptr<T> defaultValue = nullptr) {
        auto record = GetRecord(RecordTypeOf<T>(), id);
        return record ? std::static_pointer_cast<T>(std::move(record)) : std::move(defaultValue);
    }

    // Every stored record of the type.
    template <StoredRecord T>
    std::vector<std::shared_ptr<T>> GetAll() {
        std::vector<std::shared_ptr<T>> out;
        for (auto& record : GetAllRecords(RecordTypeOf<T>()))
            out.push_back(std::static_pointer_cast<T>(std::move(record)));
        return out;
    }

    // Gives the record a new entityId (a GUID text), stores it and returns it.
    template <StoredRecord T>
    std::shared_ptr<T> Insert(std::shared_ptr<T> value) {
        if (!value) throw std::invalid_argument("value");
        InsertRecord(RecordTypeOf<T>(), *value);
        return value;
    }

    // Stores the record under its entityId (creating it when that id is not stored yet) and
    // returns it. std::invalid_argument("entityIs is invalid.") when it has no entityId.
    template <StoredRecord T>
    std::shared_ptr<T> Update(std::shared_ptr<T> value) {
        if (!value) throw std::invalid_argument("value");
        UpdateRecord(RecordTypeOf<T>(), *value);
        return value;
    }

    // The type-erased core of the templates above, in the same order. `ids` nullopt: all.
    virtual void DeleteRecord(const RecordType& type, const std::optional<std::string>& entityId) = 0;
    virtual void DeleteAllRecords(const RecordType& type, std::optional<std::vector<std::string>> ids) = 0;
    virtual std::shared_ptr<Domain::Entity> GetRecord(const RecordType& type, std::string_view id) = 0;
    virtual std::vector<std::shared_ptr<Domain::Entity>> GetAllRecords(const RecordType& type) = 0;
    virtual void InsertRecord(const RecordType& type, Domain::Entity& value) = 0;
    virtual void UpdateRecord(const RecordType& type, Domain::Entity& value) = 0;
};

}  // namespace Mafia::DataAccess
