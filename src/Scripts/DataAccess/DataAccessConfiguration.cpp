/*
 * Builds two lookup tables once, in the constructor: stores by their concrete class, then record
 * types by their entity name and store. The second table is filled by looking stores up in the
 * first, so the stores must all be registered before the first Add. After construction nothing
 * changes either table, and lookups only read them.
 */
#include "Scripts/DataAccess/DataAccessConfiguration.hpp"

#include "Scripts/DataAccess/FileStoreDataService.hpp"
#include "Scripts/DataAccess/PreferencesStoreDataService.hpp"
#include "Scripts/Domain/Account/OAuthTokens.hpp"
#include "Scripts/Domain/PendingRequests/PendingRequest.hpp"
#include "Scripts/Domain/Registration/TempEmailRegistrationCredential.hpp"
#include "Scripts/Domain/Registration/TempMobileRegistrationCredential.hpp"
#include "Scripts/Domain/Settings/GeneralSettings.hpp"
#include "Scripts/Domain/Settings/HomeOfferSettings.hpp"

#include <stdexcept>

namespace Mafia::DataAccess {

DataAccessConfiguration::DataAccessConfiguration(std::vector<std::shared_ptr<IStoreDataService>> stores) {
    for (auto& store : stores) {
        if (!store) throw std::invalid_argument("DataAccessConfiguration: a store is null");
        const IStoreDataService& held = *store;
        // On a reference to a polymorphic object typeid gives the concrete class, which is the key
        // needed here; on the shared_ptr it would give the pointer type. The type_info lives as
        // long as the program, so it can still be used after the store is moved.
        const std::type_info& type = typeid(held);
        // emplace inserts nothing when the key is taken, and its second result is then false,
        // which exposes a duplicate store.
        if (!_stores.emplace(type, std::move(store)).second)
            throw std::invalid_argument("DataAccessConfiguration: two stores of type " + engine::ShortTypeName(type));
    }
    const std::type_info& file = typeid(FileStoreDataService);
    const std::type_info& preferences = typeid(PreferencesStoreDataService);
    Add<Domain::Account::OAuthTokens>("OAuthTokens", preferences);
    Add<Domain::PendingRequests::PendingRequest>("PendingRequest", file);
    Add<Domain::Registration::TempEmailRegistrationCredential>("TempEmailRegistrationCredential", preferences);
    Add<Domain::Registration::TempMobileRegistrationCredential>("TempMobileRegistrationCredential", preferences);
    Add<Domain::Settings::GeneralSettings>("MafiaGeneralSettings", preferences);
    Add<Domain::Settings::SpecialOfferSetting>("SpecialOfferSetting", preferences);
    Add<Domain::Settings::StarterPacksSetting>("StarterPacksSetting", preferences);
}

template <class TEntity>
void DataAccessConfiguration::Add(std::string entityName, const std::type_info& storeType) {
    // A missing store kind stops construction here, so every Config that exists holds a store that
    // is not null.
    auto store = GetStore(storeType);
    if (!store)
        throw std::invalid_argument("DataAccessConfiguration: no store of type " + engine::ShortTypeName(storeType));
    _configs.emplace(typeid(TEntity), Config{std::move(entityName), std::move(store)});
}

const DataAccessConfiguration::Config& DataAccessConfiguration::GetConfig(const std::type_info& entityType) const {
    // The match is on the exact type: a class derived from a configured record type is not found.
    // The reference returned points into the map and is valid as long as this object lives.
    const auto it = _configs.find(entityType);
    if (it == _configs.end())
        throw std::out_of_range("DataAccessConfiguration: no storage is configured for " +
                                engine::DemangledName(entityType));
    return it->second;
}

std::shared_ptr<IStoreDataService> DataAccessConfiguration::GetStore(std::type_index storeType) const {
    const auto it = _stores.find(storeType);
    return it == _stores.end() ? nullptr : it->second;
}

}  // namespace Mafia::DataAccess
