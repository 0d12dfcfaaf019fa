/*
 * Builds the standard message boxes. Each public operation only chooses titles, actions and
 * whether a cancel button shows, then passes them to Make. Make gets a new box from the factory,
 * fills it, shows it and remembers it as the last one.
 */
#include "Scripts/Services/Dialogs/MessageBoxService.hpp"

namespace Mafia::Services::Dialogs {

MessageBoxService::MessageBoxService(std::shared_ptr<IMessageBoxFactory> messageBoxFactory,
                                     std::shared_ptr<Debugger::IDebuggerService> debugger,
                                     std::shared_ptr<Application::IApplicationService> applicationService)
    : _messageBoxFactory(std::move(messageBoxFactory)),
      _debugger(std::move(debugger)),
      _applicationService(std::move(applicationService)) {}

// Null clears the reference; it does not hide or destroy the box.
void MessageBoxService::set_lastMessageBox(MessageBox* value) {
    _lastMessageBox = value ? engine::MakeRef(*value) : engine::Ref<MessageBox>();
}

// Each button first starts the closing animation and then runs its action (the box's own
// rule); presses after the first are ignored, so a retry or a purchase never runs twice. The
// back key and a tap beside the box close it only when it shows its cancel button.
MessageBoxService::MessageBox& MessageBoxService::Make(const std::string& text, const std::string& caption,
                                                       std::vector<Choice> choices, bool showCancellButton) {
    // Create returns a reference or throws, so there is no null to test for.
    MessageBox& box = _messageBoxFactory->Create();
    box.isNavigationClosable = false;
    box.SetCaption(caption);
    box.SetText(text);
    // The two lists run in parallel: entry i of titles belongs to entry i of actions. RetryOrQuit,
    // for example, gives the titles RetryTitle and QuitTitle, with the retry action at index 0 and
    // the quitting one at index 1.
    std::vector<std::string> titles;
    std::vector<Action> actions;
    for (auto& choice : choices) {
        titles.push_back(choice.title);
        actions.push_back(std::move(choice.action));
    }
    // Texts and buttons are set before Show, so the box is complete when it opens.
    box.SetButtons(titles, actions, showCancellButton);
    box.Show();
    // Recorded after Show, so code that runs during Show and reads lastMessageBox still gets the
    // previous box.
    set_lastMessageBox(&box);
    return box;
}

// One button and no cancel button: the user leaves the box only through OkTitle, which also runs
// onClick.
MessageBoxService::MessageBox& MessageBoxService::Error(const std::string& text, const std::string& caption, Action onClick) {
    return Make(text, caption, {{OkTitle, std::move(onClick)}}, false);
}

MessageBoxService::MessageBox& MessageBoxService::Retry(const std::string& text, Action retryAction,
                                                        const std::string& caption) {
    return Make(text, caption, {{RetryTitle, std::move(retryAction)}}, false);
}

// Differs from Retry only in the cancel button, which lets the user leave without running
// retryAction.
MessageBoxService::MessageBox& MessageBoxService::RetryOrCancell(const std::string& text, Action retryAction,
                                                                 const std::string& caption) {
    return Make(text, caption, {{RetryTitle, std::move(retryAction)}}, true);
}

MessageBoxService::MessageBox& MessageBoxService::RetryOrQuit(const std::string& text, Action retryAction,
                                                              const std::string& caption) {
    // The lambda gets its own share of the application service, so the quit button works even if
    // this service is gone before the press. With a null service the button only hides the box.
    auto app = _applicationService;
    return Make(text, caption,
                {{RetryTitle, std::move(retryAction)}, {QuitTitle, [app] {
                     if (app) app->Quit();
                 }}},
                false);
}

MessageBoxService::MessageBox& MessageBoxService::Simple(const std::string& text, const std::string& caption,
                                                         const std::string& buttonTitle, Action onClick,
                                                         bool showCancellButton) {
    return Make(text, caption, {{buttonTitle, std::move(onClick)}}, showCancellButton);
}

// The first title and action come first in the list. With showCancellButton false the user has to
// choose one of the two.
MessageBoxService::MessageBox& MessageBoxService::Simple(const std::string& text, const std::string& caption,
                                                         const std::string& button1Title, Action onClick1,
                                                         const std::string& button2Title, Action onClick2,
                                                         bool showCancellButton) {
    return Make(text, caption, {{button1Title, std::move(onClick1)}, {button2Title, std::move(onClick2)}},
                showCancellButton);
}

}  // namespace Mafia::Services::Dialogs
