#pragma once
// The installers of the records shipped in the assets: the audio catalogue, the avatar
// catalogue, the dialog catalogue and the role catalogue. Each reads its file from the assets directory (bound
// by the platform installer) when it runs and binds the record as an instance; the two
// descriptor installers bind themselves too. A missing or broken file is a composition
// failure that names the file and the reason.

#include "engine/SceneContext.hpp"

#include <memory>

namespace Mafia::Presentation::Audios {
class AudioDatabase;
}
namespace Mafia::Presentation::Descriptors {
struct AvatarDescriptor;
struct DialogBoxDescriptor;
struct RoleIconDescriptor;
}  // namespace Mafia::Presentation::Descriptors

namespace Mafia::Presentation::Installers {

class AudioDatabaseInstaller : public engine::Installer {
public:
    static constexpr const char* AssetPath = "audio/audio-database.txt";
    void InstallBindings(engine::DiContainer& container) override;
    const std::shared_ptr<Audios::AudioDatabase>& audioDatabase() const { return _audioDatabase; }

private:
    std::shared_ptr<Audios::AudioDatabase> _audioDatabase;
};

class AvatarDescriptorInstaller : public engine::Installer,
                                  public std::enable_shared_from_this<AvatarDescriptorInstaller> {
public:
    void InstallBindings(engine::DiContainer& container) override;
    const std::shared_ptr<Descriptors::AvatarDescriptor>& avatarDescriptor() const { return _avatarDescriptor; }

private:
    std::shared_ptr<Descriptors::AvatarDescriptor> _avatarDescriptor;
};

class DialogBoxInstaller : public engine::Installer, public std::enable_shared_from_this<DialogBoxInstaller> {
public:
    void InstallBindings(engine::DiContainer& container) override;
    const std::shared_ptr<Descriptors::DialogBoxDescriptor>& dialogBoxDescriptor() const {
        return _dialogBoxDescriptor;
    }

private:
    std::shared_ptr<Descriptors::DialogBoxDescriptor> _dialogBoxDescriptor;
};

// The role catalogue (pictures, icons, names and descriptions of the roles) that the role
// cards read.
class RoleIconDescriptorInstaller : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

// The game tables' gift and sticker catalogues.
class GameDescriptorsInstaller : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace Mafia::Presentation::Installers
