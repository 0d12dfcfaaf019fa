#pragma once
// How the sign-in and registration controllers run a service operation: the operation's
// callback only keeps the response; the job goes to the service runner as a High task; the
// task's decision then reacts, in this order:
//   - a response the global reactions already handled: nothing more;
//   - a succeeded response: the caller's success step. That step returns false when the
//     response lacks what the next step needs (an output, a login id): the call counts as
//     failed and the retry prompt is shown, so nothing goes on with made-up values;
//   - the result code named for the call: the server's own message in an error box;
//   - anything else: the runner's retry prompt (or retry-or-cancel), whose retry starts the
//     whole call again as a new task.
// The decision always answers true: a retry is always a new task.

#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Infrastructure/ServiceResponse.hpp"

#include "engine/Job.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Mafia::Presentation::Main::LoginPage {

enum class RetryPrompt { Retry, RetryOrCancell };

// What a call does besides its job.
struct CallOptions {
    std::string tag{};                                     // the task's tag (informational)
    bool silent = false;                                   // no wait overlay
    std::optional<Domain::Enums::ApiResultCode> errorCode{};  // shown as the server's message
    RetryPrompt prompt = RetryPrompt::Retry;
};

// The caption of every error box of these pages (with its trailing space).
inline constexpr const char* ErrorCaption = "خطا ";

// Queues `start` (which makes the job from the response-keeping callback) and decides with
// `onSucceeded` once the job has ended; `retry` repeats the call with the same arguments.
template <class TResponse, class Start>
void RunCall(const std::shared_ptr<ServiceRunners::ServiceRunner>& runner,
             const std::shared_ptr<Services::Dialogs::IMessageBoxService>& messageBoxes, CallOptions options,
             Start start, std::function<bool(const TResponse&)> onSucceeded, std::function<void()> retry) {
    auto holder = std::make_shared<std::optional<TResponse>>();
    engine::Job job = start([holder](const TResponse& response) { *holder = response; });
    auto task = runner->Run(std::move(job), options.silent, ServiceRunners::AsyncTaskPriority::High, options.tag);
    // The runner is a scene component (the container's pointer to it does not own it); the
    // task lives in its queue, so the runner outlives the decision.
    task->onFinish = [holder, runner, messageBoxes, options, onSucceeded = std::move(onSucceeded),
                      retry = std::move(retry)]() -> bool {
        // A job that ended without calling back: the runner logs this and moves on.
        if (!holder->has_value()) throw std::logic_error("The call '" + options.tag + "' ended without a response");
        const TResponse& response = **holder;
        if (response.isHandled) return true;
        if (response.isSucceeded && onSucceeded(response)) return true;
        if (!response.isSucceeded && options.errorCode && response.resultCode == *options.errorCode) {
            messageBoxes->Error(response.errorMessage.value_or(""), ErrorCaption, nullptr);
            return true;
        }
        if (options.prompt == RetryPrompt::RetryOrCancell)
            runner->PrompRetryOrCancell(response, retry);
        else
            runner->PrompRetry(response, retry);
        return true;
    };
}

}  // namespace Mafia::Presentation::Main::LoginPage
