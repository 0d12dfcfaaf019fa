/*
 * Keeps each record in its own JSON file and finds records by scanning the folder, so the file
 * names are the only index. The public operations check the id or take it from ListIds, build the
 * path with PathOf, and leave the JSON conversion to the RecordType's read and write functions.
 * LoadAllRecords and DeleteAll both work from the list that ListIds returns. File-system errors go
 * to the debugger log instead of to the caller, while an invalid id given to SaveRecord throws.
 */
#include "Scripts/DataAccess/FileStoreDataService.hpp"

#include "Scripts/DataAccess/EntityId.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Serialization/ISerializerService.hpp"
#include "engine/platform/DataDirectory.hpp"
#include "engine/platform/Files.hpp"

#include <algorithm>
#include <stdexcept>
#include <system_error>

namespace Mafia::DataAccess {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kFolder = "Entities";
constexpr std::string_view kExtension = ".json";

std::string FileName(std::string_view entityName, std::string_view entityId) {
    std::string name;
    // The 6 is the hyphen plus the five characters of ".json".
    name.reserve(entityName.size() + entityId.size() + 6);
    name.append(entityName).append("-").append(entityId).append(kExtension);
    return name;
}
}  // namespace

FileStoreDataService::FileStoreDataService(std::shared_ptr<Services::Serialization::ISerializerService> serializer,
                                           std::shared_ptr<engine::platform::DataDirectory> dataDirectory,
                                           std::shared_ptr<Services::Debugger::IDebuggerService> debugger)
    : _serializer(std::move(serializer)), _debugger(std::move(debugger)), _directory(dataDirectory->PathFor(kFolder)) {
    std::error_code error = engine::platform::CreateOwnerOnlyDirectories(_directory);
    std::error_code typeError;
    // Only a non-folder is moved away. When the folder exists but the call failed for another
    // reason, it stays where it is and the error is logged below.
    if (error && fs::exists(_directory, typeError) && !fs::is_directory(_directory, typeError)) {
        // Something else stands on the folder's name: kept aside, and the folder made.
        _debugger->ForcedLogError("FileStoreDataService: the records folder is not a folder; it is kept as " +
                                  engine::platform::SetAsidePath(_directory).filename().string());
        error = engine::platform::SetAside(_directory);
        if (!error) error = engine::platform::CreateOwnerOnlyDirectories(_directory);
    }
    // Construction succeeds even without the folder; SaveRecord tries to create it again.
    if (error)
        _debugger->ForcedLogError("FileStoreDataService: cannot create the records folder (" + error.message() + ")");
}

fs::path FileStoreDataService::PathOf(std::string_view entityName, std::string_view entityId) const {
    return _directory / FileName(entityName, entityId);
}

std::vector<std::string> FileStoreDataService::ListIds(std::string_view entityName) const {
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator it(_directory, error);
    if (error) {
        // A folder that does not exist simply means no records, so only other errors are logged.
        if (!engine::platform::IsMissing(error))
            _debugger->ForcedLogError("FileStoreDataService: cannot list the records folder (" + error.message() + ")");
        return {};
    }
    const std::string prefix = std::string(entityName) + "-";
    // With an error_code, increment does not throw; on failure the iterator becomes the end
    // iterator and the loop stops.
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        // The hyphen in the prefix keeps apart entity names that begin alike, and the extension
        // test leaves out files set aside as ".json.bad".
        if (name.size() < prefix.size() + kExtension.size() || !name.starts_with(prefix) || !name.ends_with(kExtension))
            continue;
        names.push_back(std::move(name));
    }
    // Directory iteration has no specified order; sorting gives callers the same order each time.
    std::sort(names.begin(), names.end());

    std::vector<std::string> ids;
    for (const auto& name : names) {
        const std::string_view stem = std::string_view(name).substr(0, name.size() - kExtension.size());
        // Cutting at the first hyphen keeps the hyphens inside the GUID, but requires entity names
        // without one: "A-B-" followed by a GUID would leave "B-" in front of the id, and the
        // check below would skip the file.
        const std::string_view id = stem.substr(stem.find('-') + 1);
        if (IsGuidText(id)) ids.emplace_back(id);  // anything else is not one of our records
    }
    return ids;
}

void FileStoreDataService::RemoveFile(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error && !engine::platform::IsMissing(error))
        _debugger->ForcedLogError("FileStoreDataService: cannot delete " + path.filename().string() + " (" +
                                  error.message() + ")");
}

void FileStoreDataService::Delete(std::string_view entityName, std::string_view entityId) {
    if (!IsGuidText(entityId)) return;  // no such file can exist
    RemoveFile(PathOf(entityName, entityId));
}

void FileStoreDataService::DeleteAll(std::string_view entityName, const IdFilter& filter) {
    // The ids are collected before the first removal, so the folder is not changed while it is
    // being iterated. The filter is tested first because calling an empty std::function throws.
    for (const auto& id : ListIds(entityName))
        if (!filter || filter(id)) RemoveFile(PathOf(entityName, id));
}

std::shared_ptr<Domain::Entity> FileStoreDataService::LoadRecord(std::string_view entityName, std::string_view entityId,
                                                                 const RecordType& type) {
    if (!IsGuidText(entityId)) return nullptr;
    const fs::path path = PathOf(entityName, entityId);
    std::error_code error;
    const auto text = engine::platform::ReadWholeFile(path, error);
    if (!text) {
        // A missing file is the normal case of a record not stored and gives null without a log
        // entry.
        if (!engine::platform::IsMissing(error))
            _debugger->ForcedLogError("FileStoreDataService: cannot read " + path.filename().string() + " (" +
                                      error.message() + ")");
        return nullptr;
    }
    std::string reason;
    auto record = type.read(*_serializer, *text, &reason);
    if (!record) {
        // The parser's reason may reveal parts of the text, so for types encrypted at rest it is
        // kept out of the log.
        _debugger->ForcedLogError(
            "FileStoreDataService: " + path.filename().string() + " is not a readable " + std::string(type.typeName) +
            " record (" + (type.encryptedAtRest ? std::string("content withheld") : reason) + "); it is kept as " +
            engine::platform::SetAsidePath(path).filename().string());
        // SetAside returns an error code that tests true on failure. The file is then deleted,
        // since left in place it would fail again at every load.
        if (const auto moveError = engine::platform::SetAside(path)) {
            _debugger->ForcedLogError("FileStoreDataService: cannot move " + path.filename().string() + " aside (" +
                                      moveError.message() + "); it is removed");
            RemoveFile(path);
        }
    }
    return record;
}

std::vector<std::shared_ptr<Domain::Entity>> FileStoreDataService::LoadAllRecords(std::string_view entityName,
                                                                                  const RecordType& type) {
    std::vector<std::shared_ptr<Domain::Entity>> out;
    // Loading can move an unreadable file aside or remove it, which does not disturb this loop
    // because the ids are already copied. Such records are left out of the result.
    for (const auto& id : ListIds(entityName))
        if (auto record = LoadRecord(entityName, id, type)) out.push_back(std::move(record));
    return out;
}

void FileStoreDataService::SaveRecord(std::string_view entityName, std::string_view entityId,
                                      const Domain::Entity& value, const RecordType& type) {
    // This runs before the id becomes part of a path, so a text with separators such as "../x"
    // cannot lead out of the folder.
    if (!IsGuidText(entityId)) throw std::invalid_argument("FileStoreDataService: a record id must be a GUID text");
    const std::string json = type.write(*_serializer, value);
    // The folder may have disappeared or failed to be created since construction, so each save
    // makes sure of it and writes only if that worked.
    std::error_code error = engine::platform::CreateOwnerOnlyDirectories(_directory);
    if (!error) error = engine::platform::WriteFileAtomically(PathOf(entityName, entityId), json);
    if (error)
        _debugger->ForcedLogError("FileStoreDataService: cannot store " + FileName(entityName, entityId) + " (" +
                                  error.message() + ")");
}

}  // namespace Mafia::DataAccess
