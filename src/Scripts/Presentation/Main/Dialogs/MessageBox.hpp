#pragma once

#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <string>
#include <vector>

namespace Plugins::PersianSupport {
class PersianText;
}

namespace Mafia::Presentation::Main::Dialogs {

struct MessageBoxButton {
    engine::ui::Button* button = nullptr;
    Plugins::PersianSupport::PersianText* text = nullptr;  // its label
    engine::ScopedSubscription clicked;                      // the action SetButtons gave it
};

// A caption, a message and up to four buttons. A template names its parts "caption",
// "message", "cancel" (optional) and "button1".."button4", each with a "label" below it.
// A press on a button hides the box and then runs the button's action; presses after the
// first are ignored while the box closes, so no action runs twice. A box whose buttons must
// leave it on screen (the forced update) sets keepsOpen.
class MessageBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    using Action = std::function<void()>;

    MessageBox& SetCaption(const std::string& captionStr);
    MessageBox& SetText(const std::string& textStr);
    MessageBox& SetButtons(const std::string& text1, Action action1, bool showCancellButton);
    MessageBox& SetButtons(const std::string& text1, Action action1, const std::string& text2, Action action2,
                           bool showCancellButton);
    MessageBox& SetButtons(const std::string& text1, Action action1, const std::string& text2, Action action2,
                           const std::string& text3, Action action3, bool showCancellButton);
    MessageBox& SetButtons(const std::string& text1, Action action1, const std::string& text2, Action action2,
                           const std::string& text3, Action action3, const std::string& text4, Action action4,
                           bool showCancellButton);
    // `actions` must be at least as long as `texts`, and the template must hold that many buttons.
    MessageBox& SetButtons(const std::vector<std::string>& texts, const std::vector<Action>& actions,
                           bool showCancellButton);

    void BindFields(engine::ui::FieldBinder& binder) override;

    // The buttons run their actions without hiding the box; an action hides it when it should.
    bool keepsOpen = false;

    Plugins::PersianSupport::PersianText* caption() const { return _caption; }
    Plugins::PersianSupport::PersianText* message() const { return _message; }
    const std::vector<MessageBoxButton>& buttons() const { return _buttons; }
    engine::ui::Button* cancellButton() const { return _cancellButton; }

protected:
    Plugins::PersianSupport::PersianText* _caption = nullptr;
    Plugins::PersianSupport::PersianText* _message = nullptr;
    std::vector<MessageBoxButton> _buttons;
};

// The coloured look of the message box.
class ColorfulMessageBox : public MessageBox {};

}  // namespace Mafia::Presentation::Main::Dialogs
