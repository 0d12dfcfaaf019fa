#pragma once
// The ghost's removal of a lobby: a reason and the confirm button. A reason the field refuses
// keeps the dialog open with the field focused; a confirmed close runs `onClick` (which reads
// `reason` then), any other close runs nothing.
// Parts: "_reasonField", "_button".

#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <string>

namespace engine::ui {
class Button;
}
namespace Mafia::Presentation::Components {
class ErrorableInputField;
}

namespace Mafia::Presentation::Main::Dialogs {

class RemoveLobbyDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;

    std::string reason() const;
    std::function<void()> onClick;

    Components::ErrorableInputField* _reasonField = nullptr;
    engine::ui::Button* _button = nullptr;

protected:
    void Awake() override;
    void OnClose() override;

private:
    bool _clicked = false;
    engine::ScopedSubscription _confirm;
};

}  // namespace Mafia::Presentation::Main::Dialogs
