#pragma once
// The layout types of the dialogs: the boxes, the shaped text component, and the animator
// (its "controller" is the text of an animation description).

namespace engine::ui {
class ComponentRegistry;
}

namespace Mafia::Presentation::Main::Dialogs {

void RegisterDialogComponents(engine::ui::ComponentRegistry& registry);

}  // namespace Mafia::Presentation::Main::Dialogs
