#pragma once

#include <functional>
#include <string>

namespace Mafia::Presentation::Main::Dialogs {
class MessageBox;
}

namespace Mafia::Services::Dialogs {

// The standard boxes: every operation makes a box, shows it at once and returns it. These
// boxes never close with the back key; each button hides its box (closing animation), then
// runs its action (a null action only hides). A box acts on its first press only.
class IMessageBoxService {
public:
    using MessageBox = Presentation::Main::Dialogs::MessageBox;
    using Action = std::function<void()>;

    virtual ~IMessageBoxService() = default;
    // The box made last; null once it was destroyed.
    virtual MessageBox* lastMessageBox() const = 0;
    virtual void set_lastMessageBox(MessageBox* value) = 0;
    virtual MessageBox& Error(const std::string& text, const std::string& caption, Action onClick) = 0;
    virtual MessageBox& Retry(const std::string& text, Action retryAction, const std::string& caption) = 0;
    virtual MessageBox& RetryOrCancell(const std::string& text, Action retryAction, const std::string& caption) = 0;
    virtual MessageBox& RetryOrQuit(const std::string& text, Action retryAction, const std::string& caption) = 0;
    virtual MessageBox& Simple(const std::string& text, const std::string& caption, const std::string& buttonTitle,
                               Action onClick, bool showCancellButton) = 0;
    virtual MessageBox& Simple(const std::string& text, const std::string& caption, const std::string& button1Title,
                               Action onClick1, const std::string& button2Title, Action onClick2,
                               bool showCancellButton) = 0;
};

}  // namespace Mafia::Services::Dialogs
