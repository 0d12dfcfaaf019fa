/*
 * Turns a descriptor file into a checked record in three stages: reading, decoding and the
 * record's own validation. The first stage that fails ends the load with nullopt and a message
 * that starts with the file's path, so a caller gets either a record that passed every stage or
 * none. The template bodies are kept in this source file, which is why the record types are
 * instantiated explicitly at its end.
 */
#include "Scripts/Presentation/Descriptors/DescriptorFile.hpp"

#include "Scripts/Presentation/Descriptors/AvatarDescriptor.hpp"
#include "Scripts/Presentation/Descriptors/BadgeIconDescriptor.hpp"
#include "Scripts/Presentation/Descriptors/DialogBoxDescriptor.hpp"
#include "Scripts/Presentation/Descriptors/GiftDescriptor.hpp"
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "Scripts/Presentation/Descriptors/ShopIconDescriptor.hpp"
#include "Scripts/Presentation/Descriptors/StickerDescriptor.hpp"
#include "Scripts/Services/Serialization/DefaultJsonSerializerService.hpp"
#include "Scripts/Services/Serialization/JsonCodec.hpp"
#include "engine/platform/DataDirectory.hpp"
#include "engine/platform/Files.hpp"

#include <system_error>

namespace Mafia::Presentation::Descriptors {

namespace {

// Descriptor files are small; anything larger is not one.
constexpr std::size_t MaxFileSize = std::size_t{4} << 20;

// Accepts a null `error`, so callers need no test of their own; they ignore the false it returns
// and return nullopt themselves.
bool Fail(std::string* error, const std::filesystem::path& file, const std::string& why) {
    if (error != nullptr) *error = "The descriptor file " + file.string() + " " + why;
    return false;
}

}  // namespace

template <class T>
std::optional<T> DescriptorFile::Load(const std::filesystem::path& file, std::string* error) {
    std::error_code readError;
    const auto text = engine::platform::ReadWholeFile(file, readError, MaxFileSize);
    if (!text) {
        Fail(error, file, "could not be read: " + readError.message());
        return std::nullopt;
    }
    // Decoding reports into a local string, because `error` may be null and its final text needs
    // the path in front.
    const Services::Serialization::DefaultJsonSerializerService serializer;
    std::string decodeError;
    auto record = serializer.Deserialize<T>(*text, &decodeError);
    if (!record) {
        Fail(error, file, "is not a valid record: " + decodeError);
        return std::nullopt;
    }
    // Runs on the decoded values. For example, two gifts with id 7 end the message with "the list
    // 'gifts' holds 7 twice".
    if (const std::string problem = record->Validate(); !problem.empty()) {
        Fail(error, file, "is not a valid record: " + problem);
        return std::nullopt;
    }
    return record;
}

template <class T>
std::optional<T> DescriptorFile::LoadFromAssets(const engine::platform::DataDirectory& directory, std::string* error) {
    return Load<T>(directory.assetsPath() / T::AssetPath, error);
}

// A record type without a line below compiles in other sources but fails to link there.
#define MAFIA_DESCRIPTOR_FILE(T)                                                                   \
    template std::optional<T> DescriptorFile::Load<T>(const std::filesystem::path&, std::string*); \
    template std::optional<T> DescriptorFile::LoadFromAssets<T>(const engine::platform::DataDirectory&, std::string*);

MAFIA_DESCRIPTOR_FILE(AvatarDescriptor)
MAFIA_DESCRIPTOR_FILE(BadgeIconDescriptor)
MAFIA_DESCRIPTOR_FILE(DialogBoxDescriptor)
MAFIA_DESCRIPTOR_FILE(GiftDescriptor)
MAFIA_DESCRIPTOR_FILE(RoleIconDescriptor)
MAFIA_DESCRIPTOR_FILE(ShopIconDescriptor)
MAFIA_DESCRIPTOR_FILE(StickerDescriptor)

#undef MAFIA_DESCRIPTOR_FILE

}  // namespace Mafia::Presentation::Descriptors
