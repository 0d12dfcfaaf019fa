#pragma once
// The one shape of every service operation, as a job:
//
//   1. on its first advance it asks the reachability checker; without internet it calls back
//      at once with an unreachable response (no output), sends nothing and ends;
//   2. otherwise an optional refusal check may answer without a request (a failed response);
//   3. it runs the area operation as a nested job and waits for it;
//   4. in the operation's reply handler it maps the payload (typed form), builds the response
//      with IServiceResponseHandler (the global reactions run there), runs the "update first"
//      hook, calls the callback, then runs the "callback first" hook;
//   5. it ends once the area job has ended.
//
// The callback is called exactly once: should the area job end without answering (it failed
// before replying, or it was an empty job), the callback gets a network-error response and a
// failure of the area job is passed on to the parent after it. A callback that throws fails
// the job and is not called again.
//
// A service writes an operation in a few lines:
//
//   engine::Job AccountService::SetAvatar(std::int32_t avatar, ServiceCallback<> callback) {
//       return ServiceCall::Run(_call, [api = _api, avatar](auto reply) { return api->SetAvatar(avatar, std::move(reply)); },
//                               std::move(callback),
//                               {.afterCallback = [this, avatar](const ServiceResponse<>& r) { ... }});
//   }
//
//   return ServiceCall::Run<LoginByCodeServiceOutput, LoginByCodeApiOutput>(
//       _call, [...](auto reply) { return api->LoginByCode(code, id, device, std::move(reply)); },
//       [](const LoginByCodeApiOutput& p) { return LoginByCodeServiceOutput{...}; }, std::move(callback));
//
// The hooks see the handled response (flags, code, output) and decide themselves on which
// condition they change cached state (none, a payload present, isSucceeded, a result code).

#include "Scripts/Services/Infrastructure/IServiceResponseHandler.hpp"
#include "Scripts/Services/Infrastructure/InternetReachabilityChecker.hpp"
#include "Scripts/Services/Infrastructure/ServiceResponse.hpp"
#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"

#include "engine/Job.hpp"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Mafia::Services::Infrastructure {

// The callback of a service operation: ServiceResponse<> for operations without an output.
template <class TOutput = void>
using ServiceCallback = std::type_identity_t<std::function<void(const ServiceResponse<TOutput>&)>>;

// What a service needs to run its calls; given by the container to each service.
struct ServiceCallContext {
    std::shared_ptr<InternetReachabilityChecker> reachability;
    std::shared_ptr<IServiceResponseHandler> responses;
};

// The optional steps of one call.
template <class TOutput = void>
struct ServiceCallHooks {
    // Runs after the reachability test, before anything is sent: a response returned here is
    // the answer (its output absent) and no request is made.
    std::function<std::optional<ServiceResponse<>>()> refuse = nullptr;
    // Update first: runs with the handled response just before the callback, which sees its effect.
    std::function<void(const ServiceResponse<TOutput>&)> beforeCallback = nullptr;
    // Callback first: runs with the same response once the callback has returned.
    std::function<void(const ServiceResponse<TOutput>&)> afterCallback = nullptr;
};

class ServiceCall {
public:
    template <class TPayload = void>
    using Reply = WebApi::Infrastructure::HttpResponse<TPayload>;
    // The reply handler handed to the area operation.
    template <class TPayload = void>
    using ReplyHandler = std::function<void(Reply<TPayload>)>;
    // Starts the area operation with the reply handler and returns its job.
    template <class TPayload = void>
    using Rest = std::type_identity_t<std::function<engine::Job(ReplyHandler<TPayload>)>>;
    // Makes the service output from the reply's payload, when there is one.
    template <class TPayload, class TOutput>
    using Map = std::type_identity_t<std::function<TOutput(const TPayload&)>>;
    // Makes the service output from the reply's payload or its absence.
    template <class TPayload, class TOutput>
    using MapReply = std::type_identity_t<std::function<std::optional<TOutput>(const std::optional<TPayload>&)>>;

    // The text of the response given when the area job ended without answering.
    static constexpr const char* NoReplyMessage = "The request ended without a reply";

    // An operation without an output model.
    template <class TPayload = void>
    static engine::Job Run(ServiceCallContext context, Rest<TPayload> rest, ServiceCallback<> callback,
                           ServiceCallHooks<> hooks = {}) {
        return Call<void, TPayload>(std::move(context), std::move(rest), nullptr, std::move(callback),
                                    std::move(hooks));
    }

    // A typed operation: the output exists only when the reply carries a payload.
    template <class TOutput, class TPayload>
    static engine::Job Run(ServiceCallContext context, Rest<TPayload> rest, Map<TPayload, TOutput> map,
                           ServiceCallback<TOutput> callback, ServiceCallHooks<TOutput> hooks = {}) {
        MapReply<TPayload, TOutput> mapReply = [map = std::move(map)](const std::optional<TPayload>& payload) {
            return payload ? std::optional<TOutput>(map(*payload)) : std::nullopt;
        };
        return Call<TOutput, TPayload>(std::move(context), std::move(rest), std::move(mapReply), std::move(callback),
                                       std::move(hooks));
    }

    // A typed operation whose output may exist without a payload (an empty model, say).
    template <class TOutput, class TPayload>
    static engine::Job RunWithReply(ServiceCallContext context, Rest<TPayload> rest, MapReply<TPayload, TOutput> map,
                                    ServiceCallback<TOutput> callback, ServiceCallHooks<TOutput> hooks = {}) {
        return Call<TOutput, TPayload>(std::move(context), std::move(rest), std::move(map), std::move(callback),
                                       std::move(hooks));
    }

private:
    // The mapping of a call: none for the operations without an output.
    template <class TOutput, class TPayload>
    using MapOf = std::conditional_t<std::is_void_v<TOutput>, std::nullptr_t, MapReply<TPayload, TOutput>>;

    template <class TOutput>
    static void Deliver(const ServiceResponse<TOutput>& response, const ServiceCallback<TOutput>& callback,
                        const ServiceCallHooks<TOutput>& hooks) {
        if (hooks.beforeCallback) hooks.beforeCallback(response);
        if (callback) callback(response);
        if (hooks.afterCallback) hooks.afterCallback(response);
    }

    template <class TOutput>
    static ServiceResponse<TOutput> Retype(const ServiceResponse<>& response) {
        if constexpr (std::is_void_v<TOutput>) {
            return response;
        } else {
            return ServiceResponse<TOutput>(response, std::nullopt);
        }
    }

    // The parameters live in the job's frame; the reply handler refers to them while the
    // nested area job, which the frame owns, runs.
    template <class TOutput, class TPayload>
    static engine::Job Call(ServiceCallContext context, Rest<TPayload> rest, MapOf<TOutput, TPayload> map,
                            ServiceCallback<TOutput> callback, ServiceCallHooks<TOutput> hooks) {
        if (context.reachability->IsNotReachable()) {
            ServiceResponse<TOutput> response;
            response.MarkAsUnreachableInternet();
            if (callback) callback(response);
            co_return;
        }
        if (hooks.refuse) {
            if (std::optional<ServiceResponse<>> refusal = hooks.refuse()) {
                if (callback) callback(Retype<TOutput>(*refusal));
                co_return;
            }
        }

        bool answered = false;
        ReplyHandler<TPayload> onReply = [&](Reply<TPayload> reply) {
            if constexpr (std::is_void_v<TOutput>) {
                ServiceResponse<> response = context.responses->Handle(reply);
                answered = true;
                Deliver<void>(response, callback, hooks);
            } else {
                static_assert(!std::is_void_v<TPayload>, "a typed output is mapped from a payload");
                std::optional<TOutput> output = map(reply.payload());
                ServiceResponse<TOutput> response = context.responses->Handle(reply, std::move(output));
                answered = true;
                Deliver<TOutput>(response, callback, hooks);
            }
        };

        std::exception_ptr failure;
        try {
            engine::Job step = rest(std::move(onReply));
            co_await step;
        } catch (...) {
            failure = std::current_exception();
        }
        if (!answered) {
            ServiceResponse<TOutput> response;
            response.isNetworkError = true;
            response.errorMessage = NoReplyMessage;
            if (callback) callback(response);
        }
        if (failure) std::rethrow_exception(failure);
    }
};

}  // namespace Mafia::Services::Infrastructure
