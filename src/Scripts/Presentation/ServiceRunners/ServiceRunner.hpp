#pragma once

#include "Scripts/Presentation/Main/Dialogs/ProgressDialog.hpp"
#include "Scripts/Presentation/ServiceRunners/AsyncTask.hpp"
#include "Scripts/Presentation/ServiceRunners/ErrorMessageResolver.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Dialogs/IProgressDialogService.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Mafia::Presentation::ServiceRunners {

// Runs the service jobs one at a time, High before Low, with the wait overlay over the
// important ones, and asks each task's caller after every run whether it is finished.
class ServiceRunner : public engine::Component {
public:
    static constexpr const char* ErrorCaption = "خطا ";
    static constexpr const char* RetryQuestion = "\nتلاش مجدد؟";
    static constexpr const char* PreparingText = "در حال آماده سازی";
    static constexpr const char* PleaseWaitCaption = "لطفا صبر کنید";

    using Action = std::function<void()>;

    void Inject(std::shared_ptr<Services::Dialogs::IProgressDialogService> progressDialogService,
                std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService);
    void InjectDependencies(engine::DiContainer& container) override;

    // Queues the routine itself: every run of the task resumes this same routine.
    std::shared_ptr<AsyncTask> Run(engine::Job job, bool silentMode, AsyncTaskPriority priority,
                                   std::string tag = "Job");
    // Silent and Low; each run asks the factory for a new routine.
    std::shared_ptr<AsyncTask> RunAsLowPriority(std::function<engine::Job()> job, std::string tag);
    // Queued without onRunning and without a wait overlay.
    std::shared_ptr<AsyncTask> RunAsPreProcess(std::function<engine::Job()> job, bool silentMode,
                                               AsyncTaskPriority priority, std::string tag);

    void PrompRetry(const Services::Infrastructure::ServiceResponse<>& response, Action onRetry);
    void PrompRetryOrCancell(const Services::Infrastructure::ServiceResponse<>& response, Action onRetry);
    // The same box; onCancel runs when it closes any way but by its retry (the cancel button,
    // the back key), so a way out that failed still ends somewhere.
    void PrompRetryOrCancell(const Services::Infrastructure::ServiceResponse<>& response, Action onRetry,
                             Action onCancel);
    void PrompRetryOrQuit(const Services::Infrastructure::ServiceResponse<>& response, Action onRetry);
    std::string Message(const Services::Infrastructure::ServiceResponse<>& response, RetryMode retryModeOnError) const;

    engine::Event<bool, AsyncTaskPriority> onRunning;

    const AsyncTaskQueue& queue() const { return _queue; }
    // The runner's wait overlay while it is alive, else null.
    Main::Dialogs::ProgressDialog* currentProgressBox() const { return _currentProgressBox.Get(); }

protected:
    void Start() override;
    // Disabling stops the loop; enabled again, the runner goes on with what is queued.
    void OnEnable() override;

private:
    engine::Job Loop(bool fromNextFrame);
    // Starts the loop when it is not running: it runs while tasks are queued and ends when
    // none is left, so an idle runner costs no frame.
    void Wake();
    void HideProgressBox(Action onClose);

    AsyncTaskQueue _queue;
    engine::Job _loop;
    bool _awake = false;  // started: queued tasks start the loop
    ErrorMessageResolver errorMessageResolver;
    engine::Ref<Main::Dialogs::ProgressDialog> _currentProgressBox;
    std::vector<engine::ScopedSubscription> _progressHidden;  // the close of each box still closing
    std::shared_ptr<Services::Dialogs::IProgressDialogService> _progressDialogService;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
};

}  // namespace Mafia::Presentation::ServiceRunners
