/*
 * Declares the service behind the standard message boxes. The public operations describe their
 * buttons as a list of Choice values, and the private Make turns that list into a shown box. The
 * service keeps shared ownership of its factory and services, but only a reference to the last
 * box.
 */
#pragma once

#include "Scripts/Services/Application/IApplicationService.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Dialogs/DialogFactories.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "engine/Container.hpp"
#include "engine/Ref.hpp"

#include <memory>
#include <vector>

namespace Mafia::Services::Dialogs {

class MessageBoxService final : public IMessageBoxService {
public:
    // Button titles in Persian, shown to the user as they stand: "OK" here, then "try again" and
    // "exit".
    static constexpr const char* OkTitle = "باشه";
    static constexpr const char* RetryTitle = "تلاش مجدد";
    static constexpr const char* QuitTitle = "خروج";

    using Inject = engine::Inject<IMessageBoxFactory, Debugger::IDebuggerService, Application::IApplicationService>;
    MessageBoxService(std::shared_ptr<IMessageBoxFactory> messageBoxFactory, std::shared_ptr<Debugger::IDebuggerService> debugger,
                      std::shared_ptr<Application::IApplicationService> applicationService);

    // The caller gets a plain pointer without ownership, so it should ask again later and not
    // store it.
    MessageBox* lastMessageBox() const override { return _lastMessageBox.Get(); }
    void set_lastMessageBox(MessageBox* value) override;
    MessageBox& Error(const std::string& text, const std::string& caption, Action onClick) override;
    MessageBox& Retry(const std::string& text, Action retryAction, const std::string& caption) override;
    MessageBox& RetryOrCancell(const std::string& text, Action retryAction, const std::string& caption) override;
    MessageBox& RetryOrQuit(const std::string& text, Action retryAction, const std::string& caption) override;
    MessageBox& Simple(const std::string& text, const std::string& caption, const std::string& buttonTitle, Action onClick,
                       bool showCancellButton) override;
    MessageBox& Simple(const std::string& text, const std::string& caption, const std::string& button1Title,
                       Action onClick1, const std::string& button2Title, Action onClick2,
                       bool showCancellButton) override;

private:
    // One button: its title and what a press runs after hiding the box. A null action is allowed.
    struct Choice {
        std::string title;
        Action action;
    };
    // Takes the choices by value because it moves the actions out of them.
    MessageBox& Make(const std::string& text, const std::string& caption, std::vector<Choice> choices, bool showCancellButton);

    std::shared_ptr<IMessageBoxFactory> _messageBoxFactory;
    std::shared_ptr<Debugger::IDebuggerService> _debugger;
    // Used by RetryOrQuit alone, whose button may be pressed long after the call returned.
    std::shared_ptr<Application::IApplicationService> _applicationService;
    // Replaced by each new box; earlier boxes may still be open but can no longer be reached from
    // here.
    engine::Ref<MessageBox> _lastMessageBox;
};

}  // namespace Mafia::Services::Dialogs
