#pragma once
// Which store keeps each record type, and under which entity name:
//
//   OAuthTokens                       "OAuthTokens"                       preferences (encrypted at rest)
//   PendingRequest                    "PendingRequest"                    file
//   TempEmailRegistrationCredential   "TempEmailRegistrationCredential"   preferences
//   TempMobileRegistrationCredential  "TempMobileRegistrationCredential"  preferences
//   GeneralSettings                   "MafiaGeneralSettings"              preferences
//   SpecialOfferSetting               "SpecialOfferSetting"               preferences
//   StarterPacksSetting               "StarterPacksSetting"               preferences
//
// It receives every bound store and keys each by its concrete type; both a
// FileStoreDataService and a PreferencesStoreDataService must be among them.

#include "Scripts/DataAccess/IStoreDataService.hpp"
#include "engine/Container.hpp"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Mafia::DataAccess {

class DataAccessConfiguration {
public:
    struct Config {
        std::string entityName;
        std::shared_ptr<IStoreDataService> storeDataService;
    };

    using Inject = engine::Inject<engine::All<IStoreDataService>>;
    // Throws std::invalid_argument when a store kind is missing or given twice.
    explicit DataAccessConfiguration(std::vector<std::shared_ptr<IStoreDataService>> stores);

    // The configuration of a record type; std::out_of_range for a type without one.
    template <class TEntity>
    const Config& GetConfig() const {
        return GetConfig(typeid(TEntity));
    }
    const Config& GetConfig(const std::type_info& entityType) const;

    // The store of a concrete store type, or null.
    std::shared_ptr<IStoreDataService> GetStore(std::type_index storeType) const;

private:
    template <class TEntity>
    void Add(std::string entityName, const std::type_info& storeType);

    std::map<std::type_index, std::shared_ptr<IStoreDataService>> _stores;
    std::map<std::type_index, Config> _configs;
};

}  // namespace Mafia::DataAccess
