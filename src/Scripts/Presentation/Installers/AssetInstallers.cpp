/*
 * Loads the shipped records while the composition is being built and binds each as a ready
 * instance. The descriptor records share one loading helper, while the audio catalogue is read and
 * parsed by its own installer. Failures are thrown as CompositionError, so a bad asset stops the
 * installer at that point instead of surfacing when a view first needs the record.
 */
#include "Scripts/Presentation/Installers/AssetInstallers.hpp"

#include "Scripts/Presentation/Audios/AudioDatabase.hpp"
#include "Scripts/Presentation/Descriptors/AvatarDescriptor.hpp"
#include "Scripts/Presentation/Descriptors/BadgeIconDescriptor.hpp"
#include "Scripts/Presentation/Descriptors/DescriptorFile.hpp"
#include "Scripts/Presentation/Descriptors/DialogBoxDescriptor.hpp"
#include "Scripts/Presentation/Descriptors/GiftDescriptor.hpp"
#include "Scripts/Presentation/Descriptors/StickerDescriptor.hpp"
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "engine/platform/DataDirectory.hpp"
#include "engine/platform/Files.hpp"

namespace Mafia::Presentation::Installers {

namespace {
// Resolves the data directory from the container, so that must be bound before an installer using
// this runs. The load error already names the file and is passed on unchanged.
template <class T>
std::shared_ptr<T> LoadDescriptor(engine::DiContainer& container) {
    auto directory = container.Resolve<engine::platform::DataDirectory>();
    std::string error;
    auto loaded = Descriptors::DescriptorFile::LoadFromAssets<T>(*directory, &error);
    if (!loaded) throw engine::CompositionError(error);
    return std::make_shared<T>(std::move(*loaded));
}
}  // namespace

void GameDescriptorsInstaller::InstallBindings(engine::DiContainer& container) {
    // Gifts are handled before the sticker file is read, so a bad sticker file throws after the
    // gift record was given to the container.
    container.Bind<Descriptors::GiftDescriptor>().FromInstance(LoadDescriptor<Descriptors::GiftDescriptor>(container));
    container.Bind<Descriptors::StickerDescriptor>().FromInstance(
        LoadDescriptor<Descriptors::StickerDescriptor>(container));
}

void AudioDatabaseInstaller::InstallBindings(engine::DiContainer& container) {
    auto directory = container.Resolve<engine::platform::DataDirectory>();
    const auto path = directory->assetsPath() / AssetPath;
    std::error_code readError;
    const auto text = engine::platform::ReadWholeFile(path, readError);
    if (!text) throw engine::CompositionError("Cannot read " + path.string() + ": " + readError.message());
    // The member is set before parsing. If parsing fails, the accessor returns a database that was
    // never bound.
    _audioDatabase = std::make_shared<Audios::AudioDatabase>();
    const auto loaded = _audioDatabase->Load(*text);
    if (!loaded.ok) throw engine::CompositionError("Cannot read " + path.string() + ": " + loaded.error);
    container.Bind<Audios::AudioDatabase>().FromInstance(_audioDatabase);
}

void AvatarDescriptorInstaller::InstallBindings(engine::DiContainer& container) {
    // The member and the container share one record, so the accessor gives the same object that is
    // bound.
    _avatarDescriptor = LoadDescriptor<Descriptors::AvatarDescriptor>(container);
    container.Bind<Descriptors::AvatarDescriptor>().FromInstance(_avatarDescriptor);
    container.Bind<Descriptors::BadgeIconDescriptor>().FromInstance(LoadDescriptor<Descriptors::BadgeIconDescriptor>(container));
    // shared_from_this needs this installer to be owned by a shared_ptr already; otherwise it
    // throws std::bad_weak_ptr.
    container.Bind<AvatarDescriptorInstaller>().FromInstance(shared_from_this());
}

void DialogBoxInstaller::InstallBindings(engine::DiContainer& container) {
    _dialogBoxDescriptor = LoadDescriptor<Descriptors::DialogBoxDescriptor>(container);
    container.Bind<Descriptors::DialogBoxDescriptor>().FromInstance(_dialogBoxDescriptor);
    // As with the avatar installer, this one must be held by a shared_ptr when it runs.
    container.Bind<DialogBoxInstaller>().FromInstance(shared_from_this());
}

void RoleIconDescriptorInstaller::InstallBindings(engine::DiContainer& container) {
    container.Bind<Descriptors::RoleIconDescriptor>().FromInstance(LoadDescriptor<Descriptors::RoleIconDescriptor>(container));
}

}  // namespace Mafia::Presentation::Installers
