#pragma once
// IRepository over the stores that DataAccessConfiguration assigns: every operation takes the
// configuration of the record type, then calls its store with its entity name.

#include "Scripts/DataAccess/IRepository.hpp"
#include "engine/Container.hpp"

#include <memory>

namespace Mafia::DataAccess {

class DataAccessConfiguration;

class Repository final : public IRepository {
public:
    using Inject = engine::Inject<DataAccessConfiguration>;
    explicit Repository(std::shared_ptr<DataAccessConfiguration> configuration);

    void DeleteRecord(const RecordType& type, const std::optional<std::string>& entityId) override;
    void DeleteAllRecords(const RecordType& type, std::optional<std::vector<std::string>> ids) override;
    std::shared_ptr<Domain::Entity> GetRecord(const RecordType& type, std::string_view id) override;
    std::vector<std::shared_ptr<Domain::Entity>> GetAllRecords(const RecordType& type) override;
    void InsertRecord(const RecordType& type, Domain::Entity& value) override;
    void UpdateRecord(const RecordType& type, Domain::Entity& value) override;

private:
    std::shared_ptr<DataAccessConfiguration> _configuration;
};

}  // namespace Mafia::DataAccess
