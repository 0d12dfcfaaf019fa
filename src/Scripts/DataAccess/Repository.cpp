/*
 * Routes each record operation to a store: the RecordType's type_info selects a configuration,
 * which names the store service and the entity name to pass on. Nothing is cached here, so each
 * read goes to the store. Insert and update share the store's SaveRecord and differ in where the
 * id comes from.
 */
#include "Scripts/DataAccess/Repository.hpp"

#include "Scripts/DataAccess/DataAccessConfiguration.hpp"
#include "Scripts/DataAccess/EntityId.hpp"

#include <algorithm>
#include <stdexcept>

namespace Mafia::DataAccess {

Repository::Repository(std::shared_ptr<DataAccessConfiguration> configuration)
    : _configuration(std::move(configuration)) {}

void Repository::DeleteRecord(const RecordType& type, const std::optional<std::string>& entityId) {
    const auto& config = _configuration->GetConfig(type.type);
    if (!entityId) return;  // never stored
    config.storeDataService->Delete(config.entityName, *entityId);
}

void Repository::DeleteAllRecords(const RecordType& type, std::optional<std::vector<std::string>> ids) {
    const auto& config = _configuration->GetConfig(type.type);
    IStoreDataService::IdFilter filter;
    // No list and an empty list differ: without a list the filter stays empty, which
    // PreferencesStoreDataService takes as all records, while an empty list gives a filter that
    // matches none.
    if (ids) {
        filter = [ids = std::move(*ids)](const std::string& id) {
            return std::find(ids.begin(), ids.end(), id) != ids.end();
        };
    }
    config.storeDataService->DeleteAll(config.entityName, filter);
}

std::shared_ptr<Domain::Entity> Repository::GetRecord(const RecordType& type, std::string_view id) {
    const auto& config = _configuration->GetConfig(type.type);
    return config.storeDataService->LoadRecord(config.entityName, id, type);
}

std::vector<std::shared_ptr<Domain::Entity>> Repository::GetAllRecords(const RecordType& type) {
    const auto& config = _configuration->GetConfig(type.type);
    return config.storeDataService->LoadAllRecords(config.entityName, type);
}

void Repository::InsertRecord(const RecordType& type, Domain::Entity& value) {
    const auto& config = _configuration->GetConfig(type.type);
    // Replaces any id the value already had. It is set before saving so that the written record
    // carries it, and the caller finds it in `value` afterwards.
    value.entityId = NewEntityId();
    config.storeDataService->SaveRecord(config.entityName, *value.entityId, value, type);
}

void Repository::UpdateRecord(const RecordType& type, Domain::Entity& value) {
    const auto& config = _configuration->GetConfig(type.type);
    // The id forms the storage key, so a record without one is refused before the store is called.
    // Whether the record was stored before is not checked here.
    if (!value.entityId || value.entityId->empty()) throw std::invalid_argument("entityIs is invalid.");
    config.storeDataService->SaveRecord(config.entityName, *value.entityId, value, type);
}

}  // namespace Mafia::DataAccess
