#pragma once
// The one way a page runs a service operation through the service runner and acts on its
// response. The operation's callback only keeps the response; the job goes to the runner as a
// High task; when the task has ended:
//   - a job that ended without calling back counts as a failed response (the default one), so
//     the player meets the same retry as for any failure instead of nothing;
//   - a response the global reactions already handled: nothing more;
//   - anything else goes to the caller's decision.
// The task always answers true: a retry is always a new task.
//
// RunStep hands the response to a decision of the caller's own. RunCall is the decision the
// sign-in and registration pages share:
//   - a succeeded response: the caller's success step. That step returns false when the
//     response lacks what the next step needs (an output, a login id): the call counts as
//     failed and the retry prompt is shown, so nothing goes on with made-up values;
//   - the result code named for the call: the server's own message in an error box;
//   - anything else: the runner's retry prompt (or retry-or-cancel), whose retry starts the
//     whole call again as a new task.

#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Infrastructure/ServiceResponse.hpp"

#include "engine/Job.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Mafia::Presentation::ServiceRunners {

enum class RetryPrompt { Retry, RetryOrCancell };

// What a call does besides its job.
struct CallOptions {
    std::string tag{};                                     // the task's tag (informational)
    bool silent = false;                                   // no wait overlay
    std::optional<Domain::Enums::ApiResultCode> errorCode{};  // shown as the server's message
    RetryPrompt prompt = RetryPrompt::Retry;
};

// The caption of every error box of the pages (with its trailing space).
inline constexpr const char* ErrorCaption = ServiceRunner::ErrorCaption;

// Queues `start` (which makes the job from the response-keeping callback) and hands the
// response to `decide` once the job has ended, unless the global reactions handled it.
template <class TResponse, class Start, class Decide>
void RunStep(const std::shared_ptr<ServiceRunner>& runner, const std::string& tag, bool silent, Start start,
             Decide decide) {
    auto holder = std::make_shared<std::optional<TResponse>>();
    engine::Job job = start([holder](const TResponse& response) { *holder = response; });
    auto task = runner->Run(std::move(job), silent, AsyncTaskPriority::High, tag);
    task->onFinish = [holder, decide = std::move(decide)]() mutable -> bool {
        const TResponse response = holder->value_or(TResponse());
        if (!response.isHandled) decide(response);
        return true;
    };
}

// RunStep with the sign-in pages' decision; `retry` repeats the call with the same arguments.
template <class TResponse, class Start>
void RunCall(const std::shared_ptr<ServiceRunner>& runner,
             const std::shared_ptr<Services::Dialogs::IMessageBoxService>& messageBoxes, CallOptions options,
             Start start, std::function<bool(const TResponse&)> onSucceeded, std::function<void()> retry) {
    // The runner is a scene component (the container's pointer to it does not own it); the
    // task lives in its queue, so the runner outlives the decision.
    RunStep<TResponse>(runner, options.tag, options.silent, std::move(start),
                       [runner, messageBoxes, options, onSucceeded = std::move(onSucceeded),
                        retry = std::move(retry)](const TResponse& response) {
                           if (response.isSucceeded && onSucceeded(response)) return;
                           if (!response.isSucceeded && options.errorCode &&
                               response.resultCode == *options.errorCode) {
                               messageBoxes->Error(response.errorMessage.value_or(""), ErrorCaption, nullptr);
                               return;
                           }
                           if (options.prompt == RetryPrompt::RetryOrCancell)
                               runner->PrompRetryOrCancell(response, retry);
                           else
                               runner->PrompRetry(response, retry);
                       });
}

}  // namespace Mafia::Presentation::ServiceRunners
