#pragma once

#include "Scripts/Presentation/Descriptors/DialogBoxDescriptor.hpp"
#include "Scripts/Services/Navigation/Popup.hpp"
#include "engine/Container.hpp"
#include "engine/Object.hpp"

#include <memory>
#include <stdexcept>
#include <string>

namespace engine::ui {
class LayoutLibrary;
}

namespace Mafia::Services::Dialogs {

// Makes the dialogs of the catalogue by their key, each one new, injected, not yet shown.
class DialogBoxService : public engine::Component {
public:
    void InjectServices(std::shared_ptr<engine::DiContainer> container,
                        std::shared_ptr<Presentation::Descriptors::DialogBoxDescriptor> dialogs,
                        std::shared_ptr<engine::ui::LayoutLibrary> layouts);
    void InjectDependencies(engine::DiContainer& container) override;

    // A key without a catalogue entry (or whose template cannot be made) is logged and
    // gives null, with nothing made; a template whose popup is not a T throws
    // std::invalid_argument (the made object is destroyed).
    template <class T>
        requires std::is_base_of_v<Navigation::Popup, T>
    T* Get(const std::string& name) {
        Navigation::Popup* popup = Make(name);
        if (!popup) return nullptr;
        if (auto* typed = dynamic_cast<T*>(popup)) return typed;
        Discard(*popup);
        throw std::invalid_argument("The dialog '" + name + "' is not a " + engine::ShortTypeName(typeid(T)));
    }

private:
    Navigation::Popup* Make(const std::string& name);
    void Discard(Navigation::Popup& popup);

    std::shared_ptr<engine::DiContainer> _container;
    std::shared_ptr<Presentation::Descriptors::DialogBoxDescriptor> _dialogs;
    std::shared_ptr<engine::ui::LayoutLibrary> _layouts;
};

}  // namespace Mafia::Services::Dialogs
