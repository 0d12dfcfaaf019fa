#pragma once
// The descriptor records are data files shipped with the application (JSON under
// "descriptors/" in the assets directory; images are sprite names). Loading one reads the
// file, decodes it by the serializer's rules (keys are the member names, unknown keys are
// skipped, a missing key keeps the default) and checks it with the record's Validate():
//
//   std::string error;
//   auto gifts = DescriptorFile::LoadFromAssets<GiftDescriptor>(dataDirectory, &error);
//   if (!gifts) ... error names the file and what is wrong ...
//
// Available for AvatarDescriptor, BadgeIconDescriptor, DialogBoxDescriptor, GiftDescriptor,
// RoleIconDescriptor, ShopIconDescriptor and StickerDescriptor.

#include <filesystem>
#include <optional>
#include <string>

namespace engine::platform {
class DataDirectory;
}

namespace Mafia::Presentation::Descriptors {

class DescriptorFile {
public:
    DescriptorFile() = delete;

    // nullopt, with `error` set when given, for a missing or unreadable file, text that is not
    // JSON of the record, or a record that fails Validate().
    template <class T>
    static std::optional<T> Load(const std::filesystem::path& file, std::string* error = nullptr);

    // Load of T::AssetPath under the assets directory.
    template <class T>
    static std::optional<T> LoadFromAssets(const engine::platform::DataDirectory& directory,
                                           std::string* error = nullptr);
};

}  // namespace Mafia::Presentation::Descriptors
