/*
 * Binds the services and factories behind the client's dialogs, avatars and full-screen views.
 * Interfaces are first tied to their implementations; then each factory is bound to a template
 * from the layout library that the settings carry. A missing library or template stops the
 * installation with a CompositionError, so a wrong template name shows at composition and not when
 * the first dialog is opened.
 */
#include "Scripts/Presentation/Installers/AreaInstallers.hpp"

#include "Scripts/Services/Avatar/AvatarFactory.hpp"
#include "Scripts/Services/Avatar/AvatarService.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Dialogs/DialogConnectionProgressBox.hpp"
#include "Scripts/Services/Dialogs/DialogFactories.hpp"
#include "Scripts/Services/Dialogs/MessageBoxService.hpp"
#include "Scripts/Services/Dialogs/ProgressDialogService.hpp"
#include "Scripts/Services/Dialogs/PromptDialogService.hpp"
#include "Scripts/Services/FullScreen/FullScreenFactory.hpp"

#include "engine/ui/LayoutLibrary.hpp"

namespace Mafia::Presentation::Installers {

namespace {

// Binds the factory interface to a factory of the named template, which must exist.
template <class IFactory, class Factory>
void BindTemplateFactory(engine::DiContainer& c, const engine::ui::LayoutLibrary& layouts, const std::string& name) {
    if (!layouts.Contains(name)) throw engine::CompositionError("There is no template named '" + name + "'");
    // The binding's method captures its own copy of the prefab, because this local is gone by the
    // time the container calls it.
    auto prefab = layouts.PrefabFor(name);
    c.Bind<IFactory>()
        .FromMethod([prefab](engine::DiContainer& container) { return std::make_shared<Factory>(container, prefab); })
        .AsSingle();
}

}  // namespace

void DialogsInstaller::InstallBindings(engine::DiContainer& c) {
    using namespace Mafia::Services::Dialogs;
    namespace Avatar = Mafia::Services::Avatar;
    namespace FullScreen = Mafia::Services::FullScreen;
    // Tested before the pointer is dereferenced below; every template binding reads through that
    // reference, which stays valid while the settings hold the library.
    if (!_settings.layouts)
        throw engine::CompositionError("The services installer has no layout library for its templates");
    const auto& layouts = *_settings.layouts;

    c.Bind<IMessageBoxService>().To<MessageBoxService>().AsSingle();
    c.Bind<IProgressDialogService>().To<ProgressDialogService>().AsSingle();
    c.Bind<IPromptDialogService>().To<PromptDialogService>().AsSingle();
    // The hub services' wait box is the dialogs' wait overlay.
    c.Bind<Mafia::Services::HubService::IConnectionProgressBox>()
        .To<DialogConnectionProgressBox>()
        .AsSingle();
    c.Bind<Avatar::IAvatarService>().To<Avatar::AvatarService>().AsSingle();
    // The catalogue service makes its dialogs through the container from the layouts.
    c.Bind<engine::DiContainer>().FromInstance(c);
    c.Bind<engine::ui::LayoutLibrary>().FromInstance(_settings.layouts);
    // This service is a component and needs a game object to sit on, so it is bound to a new one
    // and not constructed like the services above.
    c.Bind<DialogBoxService>().FromNewComponentOnNewGameObject<DialogBoxService>("DialogBoxService").AsSingle();

    // The first unknown template name throws, and the bindings after it are then not made.
    BindTemplateFactory<IMessageBoxFactory, MessageBoxFactory>(c, layouts, _settings.messageBoxTemplate);
    BindTemplateFactory<IProgressDialogFactory, ProgressDialogFactory>(c, layouts, _settings.progressDialogTemplate);
    BindTemplateFactory<IPromptDialogFactory, PromptDialogFactory>(c, layouts, _settings.promptDialogTemplate);
    BindTemplateFactory<Avatar::IAvatarFactory, Avatar::AvatarFactory>(c, layouts, _settings.avatarViewTemplate);
    BindTemplateFactory<FullScreen::IFullScreenFactory, FullScreen::FullScreenFactory>(c, layouts,
                                                                                        _settings.fullScreenTemplate);
}

}  // namespace Mafia::Presentation::Installers
