/*
 * Hands the scene's canvas rectangle to the container and binds the factory service beside it as a
 * single instance.
 */
#include "Scripts/Presentation/Installers/UIContextInstaller.hpp"

#include "Scripts/Services/UIFactory/UIFactoryService.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Mafia::Presentation::Installers {

void UIContextInstaller::InstallBindings(engine::DiContainer& container) {
    // The binding below dereferences the pointer, so an unset field has to stop the composition
    // here.
    if (!canvasTransform) throw engine::CompositionError("The UI context has no canvas transform");
    container.Bind<engine::ui::RectTransform>().FromInstance(*canvasTransform).WithId(UIRootId);
    container.Bind<Services::UIFactory::UIFactoryService>().AsSingle();
}

}  // namespace Mafia::Presentation::Installers
