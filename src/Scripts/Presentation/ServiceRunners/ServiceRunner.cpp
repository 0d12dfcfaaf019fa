/*
 * Queues service jobs and runs them from a single coroutine loop, then acts on each caller's
 * decision. The Run methods put a task into the queue and call Wake, which starts Loop when none
 * is running. Loop takes the front task, awaits its job, closes the wait overlay where needed, and
 * has the task record its decision; a finished task leaves the queue, another stays for a further
 * run. The Promp methods stand apart from the loop and only open message boxes.
 */
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"

#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"

#include <exception>
#include <memory>

namespace Mafia::Presentation::ServiceRunners {

void ServiceRunner::Inject(std::shared_ptr<Services::Dialogs::IProgressDialogService> progressDialogService,
                           std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService) {
    _progressDialogService = std::move(progressDialogService);
    _messageBoxService = std::move(messageBoxService);
}

void ServiceRunner::InjectDependencies(engine::DiContainer& container) { container.Call(*this, &ServiceRunner::Inject); }

std::shared_ptr<AsyncTask> ServiceRunner::Run(engine::Job job, bool silentMode, AsyncTaskPriority priority,
                                              std::string tag) {
    // Raised before the task is queued, so listeners still see the queue without it.
    onRunning(silentMode, priority);
    // The overlay appears on queueing, not when the job starts, and a live one is shared by the
    // tasks that follow.
    if (priority == AsyncTaskPriority::High && !silentMode && !_currentProgressBox.IsAlive() && _progressDialogService)
        _currentProgressBox = engine::MakeRef(_progressDialogService->Show(PreparingText, PleaseWaitCaption));
    auto task = _queue.Enqueue([job] { return job; }, silentMode, priority, std::move(tag));
    Wake();
    return task;
}

std::shared_ptr<AsyncTask> ServiceRunner::RunAsLowPriority(std::function<engine::Job()> job, std::string tag) {
    onRunning(true, AsyncTaskPriority::Low);
    auto task = _queue.Enqueue(std::move(job), true, AsyncTaskPriority::Low, std::move(tag));
    Wake();
    return task;
}

std::shared_ptr<AsyncTask> ServiceRunner::RunAsPreProcess(std::function<engine::Job()> job, bool silentMode,
                                                          AsyncTaskPriority priority, std::string tag) {
    auto task = _queue.Enqueue(std::move(job), silentMode, priority, std::move(tag));
    Wake();
    return task;
}

void ServiceRunner::Start() {
    _awake = true;
    // Tasks queued before this point have been waiting, because Wake does nothing until _awake is
    // set.
    if (_queue.Peek()) _loop = StartJob(Loop(false));
}

void ServiceRunner::OnEnable() { Wake(); }

void ServiceRunner::Wake() {
    // The IsDone test keeps the loop single: a second one would peek at the same front task and
    // run it twice.
    if (!_awake || !isActiveAndEnabled() || !_loop.IsDone() || !_queue.Peek()) return;
    _loop = StartJob(Loop(true));
}

// One task at a time, from the frame after it was queued. A job that fails is logged and
// counts as ended, so the queue never stalls on it; a task decided "again" runs on the next
// frame, so the loop never spins within a frame. With nothing queued the loop ends (Wake
// starts it again, from the next frame).
engine::Job ServiceRunner::Loop(bool fromNextFrame) {
    // RunStep sets onFinish only after Run has returned; waiting a frame makes sure it is there
    // before the job ends and Finish calls it.
    if (fromNextFrame) co_await engine::NextFrame();
    for (;;) {
        // The task stays in the queue while it runs. A High task queued meanwhile moves ahead of
        // it without interrupting it, and goes first if this one is to run again.
        auto task = _queue.Peek();
        if (!task) co_return;
        // Clears the decision of an earlier run; otherwise the wait below would pass at once on
        // the old value while the overlay is still closing.
        task->Prepare();
        try {
            engine::Job run = task->job ? task->job() : engine::Job();
            co_await run;
        } catch (const std::exception& e) {
            engine().log().Error("ServiceRunner: the job " + task->tag + " failed: " + e.what());
        } catch (...) {
            engine().log().Error("ServiceRunner: the job " + task->tag + " failed");
        }
        // With an overlay up, the decision waits for its close, so a box opened by the decision
        // does not meet the overlay. A silent task decides at once and leaves the overlay alone.
        if (!task->silentMode && _currentProgressBox.IsAlive())
            HideProgressBox([this, task] { task->Finish(engine().log()); });
        else
            task->Finish(engine().log());
        // Finish sets a value on every path, so this waits only when the overlay's close is still
        // to come.
        if (!task->disposed().has_value()) co_await engine::WaitUntil([task] { return task->disposed().has_value(); });
        if (*task->disposed()) {
            _queue.Remove(task);
        } else {
            co_await engine::NextFrame();
        }
    }
}

void ServiceRunner::HideProgressBox(Action onClose) {
    auto* box = _currentProgressBox.Get();
    // Let go before the close, so a Run called from onClose finds no live overlay and can show a
    // new one.
    _currentProgressBox = {};
    if (!box) {
        if (onClose) onClose();
        return;
    }
    // A box still closing keeps its own listener; those of boxes gone are dropped.
    std::erase_if(_progressHidden, [](const engine::ScopedSubscription& s) { return !s.active(); });
    // Subscribed before Hide, so the close is caught even if it is raised within that call.
    _progressHidden.push_back(box->onHide.SubscribeOnce([onClose = std::move(onClose)] {
        if (onClose) onClose();
    }));
    box->Hide();
}

std::string ServiceRunner::Message(const Services::Infrastructure::ServiceResponse<>& response,
                                   RetryMode retryModeOnError) const {
    auto text = errorMessageResolver.Resolve(response);
    // The question starts with a line break, so it stands on its own line under the error text.
    if (retryModeOnError == RetryMode::Retry) text += RetryQuestion;
    return text;
}

void ServiceRunner::PrompRetry(const Services::Infrastructure::ServiceResponse<>& response, Action onRetry) {
    _messageBoxService->Retry(Message(response, RetryMode::Retry), std::move(onRetry), ErrorCaption);
}

void ServiceRunner::PrompRetryOrCancell(const Services::Infrastructure::ServiceResponse<>& response, Action onRetry) {
    _messageBoxService->RetryOrCancell(Message(response, RetryMode::Retry), std::move(onRetry), ErrorCaption);
}

void ServiceRunner::PrompRetryOrCancell(const Services::Infrastructure::ServiceResponse<>& response, Action onRetry,
                                        Action onCancel) {
    // Shared by the two callbacks below: the retry sets it and the close handler reads it, which
    // is how a close by retry is told from any other.
    auto retried = std::make_shared<bool>(false);
    auto& box = _messageBoxService->RetryOrCancell(
        Message(response, RetryMode::Retry),
        [retried, onRetry = std::move(onRetry)] {
            *retried = true;
            if (onRetry) onRetry();
        },
        ErrorCaption);
    // The box may already have a close handler; it is kept and runs first, before onCancel.
    auto before = box.onClose();
    box.set_onClose([before, retried, onCancel = std::move(onCancel)] {
        if (before) before();
        if (!*retried && onCancel) onCancel();
    });
}

void ServiceRunner::PrompRetryOrQuit(const Services::Infrastructure::ServiceResponse<>& response, Action onRetry) {
    _messageBoxService->RetryOrQuit(Message(response, RetryMode::Retry), std::move(onRetry), ErrorCaption);
}

}  // namespace Mafia::Presentation::ServiceRunners
