#pragma once
// Records as one JSON file each: "<entityName>-<entityId>.json" in the folder "Entities" of the
// persistent-data directory. There is no index: the records of a type are the files named
// "<entityName>-*.json", and a file's id is its name without ".json" from the character after
// the first hyphen. Files are replaced atomically.
//
// Ids reach file names only when they have the GUID form (IsGuidText): Save throws
// std::invalid_argument for any other id, Load treats it as absent and Delete ignores it, and
// listing skips files whose id is not a GUID. A file that does not read as its record type is
// logged and kept aside as "<file>.bad" (no longer one of the records), so it fails no later
// start and is never overwritten unread; so is a file standing where the folder belongs.
// File-system failures are logged; the record stays in memory only.

#include "Scripts/DataAccess/IStoreDataService.hpp"
#include "engine/Container.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::platform {
class DataDirectory;
}
namespace Mafia::Services::Debugger {
class IDebuggerService;
}
namespace Mafia::Services::Serialization {
class ISerializerService;
}

namespace Mafia::DataAccess {

class FileStoreDataService final : public IStoreDataService {
public:
    using Inject = engine::Inject<Services::Serialization::ISerializerService, engine::platform::DataDirectory,
                                  Services::Debugger::IDebuggerService>;
    // Creates the folder when it does not exist.
    FileStoreDataService(std::shared_ptr<Services::Serialization::ISerializerService> serializer,
                         std::shared_ptr<engine::platform::DataDirectory> dataDirectory,
                         std::shared_ptr<Services::Debugger::IDebuggerService> debugger);

    const std::filesystem::path& directory() const { return _directory; }

    void Delete(std::string_view entityName, std::string_view entityId) override;
    void DeleteAll(std::string_view entityName, const IdFilter& filter) override;
    std::shared_ptr<Domain::Entity> LoadRecord(std::string_view entityName, std::string_view entityId,
                                               const RecordType& type) override;
    std::vector<std::shared_ptr<Domain::Entity>> LoadAllRecords(std::string_view entityName,
                                                                const RecordType& type) override;
    void SaveRecord(std::string_view entityName, std::string_view entityId, const Domain::Entity& value,
                    const RecordType& type) override;

private:
    std::filesystem::path PathOf(std::string_view entityName, std::string_view entityId) const;
    // The ids of the stored records of the entity name, in file-name order.
    std::vector<std::string> ListIds(std::string_view entityName) const;
    void RemoveFile(const std::filesystem::path& path);

    std::shared_ptr<Services::Serialization::ISerializerService> _serializer;
    std::shared_ptr<Services::Debugger::IDebuggerService> _debugger;
    std::filesystem::path _directory;
};

}  // namespace Mafia::DataAccess
