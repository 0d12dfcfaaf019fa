/*
 * Turns a catalogue key into a dialog: finds the entry, builds its template in the container's
 * scene, injects it and returns the popup on its root. InjectDependencies has to run before Make,
 * which uses the container and layouts stored there.
 */
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/LayoutLibrary.hpp"

#include <vector>

namespace Mafia::Services::Dialogs {

void DialogBoxService::InjectServices(std::shared_ptr<engine::DiContainer> container,
                                      std::shared_ptr<Presentation::Descriptors::DialogBoxDescriptor> dialogs,
                                      std::shared_ptr<engine::ui::LayoutLibrary> layouts) {
    _container = std::move(container);
    _dialogs = std::move(dialogs);
    _layouts = std::move(layouts);
}

void DialogBoxService::InjectDependencies(engine::DiContainer& container) {
    container.Call(*this, &DialogBoxService::InjectServices);
}

Navigation::Popup* DialogBoxService::Make(const std::string& name) {
    // A null catalogue is treated like an unknown key.
    const auto* entry = _dialogs ? _dialogs->FindDialog(name) : nullptr;
    if (!entry) {
        engine().log().Error("There is no dialog named '" + name + "'");
        return nullptr;
    }
    std::vector<std::string> errors;
    auto* object = _layouts->TryInstantiate(entry->popup, *_container->scene(), nullptr, errors);
    if (!object) {
        std::string text = "The dialog '" + name + "' cannot be made:";
        // The log entry lists each reason on its own line.
        for (const auto& e : errors) text += "\n" + e;
        engine().log().Error(text);
        return nullptr;
    }
    _container->InjectGameObject(*object);
    auto* popup = object->GetComponent<Navigation::Popup>();
    if (!popup) {
        // Destroyed before the throw, so no ownerless object stays in the scene.
        engine().Destroy(*object);
        throw std::invalid_argument("The dialog '" + name + "' has no popup on its root");
    }
    return popup;
}

// Destroys the whole object, not only its popup component.
void DialogBoxService::Discard(Navigation::Popup& popup) { engine().Destroy(popup.gameObject()); }

}  // namespace Mafia::Services::Dialogs
