#pragma once
// The password prompt of a locked lobby: the lobby's title, its creator and its mode, the
// password field (its rules come from the layout) and the request button, whose action the
// lobby list sets.
// Parts: "_creatorText", "_lobbyNameText", "_passwordField", "_requestJoiningButton",
// "_setupTypeItemViewo".

#include "Scripts/Domain/Enums/SetupType.hpp"
#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <string>

namespace engine::ui {
class Button;
}
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Components {
class ErrorableInputField;
}
namespace Mafia::Presentation::Main::LobbyPage {
class SetupTypeItemView;
}

namespace Mafia::Presentation::Main::Dialogs {

class LobbyPasswordDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;

    LobbyPasswordDialogBox& SetValues(const std::string& lobbyName, const std::string& creator,
                                      Domain::Enums::SetupType setupType);
    // The request button does the action (and no earlier one).
    LobbyPasswordDialogBox& SetButton(std::function<void()> action);

    Components::ErrorableInputField* passwordField() const { return _passwordField; }

    Plugins::PersianSupport::PersianText* _creatorText = nullptr;
    Plugins::PersianSupport::PersianText* _lobbyNameText = nullptr;
    Components::ErrorableInputField* _passwordField = nullptr;
    engine::ui::Button* _requestJoiningButton = nullptr;
    LobbyPage::SetupTypeItemView* _setupTypeItemViewo = nullptr;

private:
    engine::ScopedSubscription _requestJoining;
};

}  // namespace Mafia::Presentation::Main::Dialogs
