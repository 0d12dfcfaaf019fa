#pragma once
// The one pattern of every REST operation, as jobs that the area APIs return:
//
//   engine::Job StartupApi::GetStartupData(Callback<StartupDataApiOutput> callback) {
//       return RestOperation::Get<StartupDataApiOutput>(_transport, "Startup/GetStartupData", {}, std::move(callback));
//   }
//   return RestOperation::Get<TopUsersApiOutput>(_transport, "Leaderboards/Get", {"Page", std::to_string(page)}, cb);
//   return RestOperation::Post<LoginApiOutput>(_transport, "Auth/Login", LoginApiInput{...}, cb);
//   return RestOperation::Post(_transport, "Games/Leave", input, cb);                 // no output model
//   return RestOperation::PostText(_transport, "Games/Ready", RestOperation::NoModelBody, cb);
//
// Calling one only records its arguments. When the job is first advanced it builds the URL
// and the request (a POST serializes its input model first), sends it through the engine's
// HTTP client and waits for the transfer to end; then it reads the reply through the response
// handler and calls the callback once, on the frame loop's thread, with the response (never
// missing: a failure is in its flags). The request is released (disposed) whenever the job
// ends after it was built: after the callback, when building or reading throws, when the
// callback throws (the job then fails, and the scheduler logs it or hands it to the parent
// job), and when the job is stopped while it waits.
//
// This header serializes: include it only in the .cpp files of the area APIs.

#include "Scripts/Services/Serialization/ISerializerService.hpp"
#include "Scripts/Services/Serialization/JsonCodec.hpp"
#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpRequest.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpResponseHandler.hpp"
#include "Scripts/WebApi/Infrastructure/IUrlService.hpp"
#include "Scripts/WebApi/Infrastructure/RestTransport.hpp"

#include "engine/Job.hpp"
#include "engine/net/WebRequest.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Mafia::WebApi::Infrastructure {

class RestOperation {
public:
    // The callback of an operation: HttpResponse<> for the ones without an output model.
    // (Not a deduced parameter, so that TPayload may be left at its default.)
    template <class TPayload = void>
    using Callback = std::type_identity_t<std::function<void(HttpResponse<TPayload>)>>;

    // The body of a POST that has no input model.
    static constexpr std::string_view NoModelBody = " ";

    // A GET of path with the query pairs (key, value, ...; empty for none).
    template <class TPayload = void>
    static engine::Job Get(RestTransport transport, std::string path, std::vector<std::string> keyValues,
                           Callback<TPayload> callback) {
        RequestLease lease;
        lease.Hold(transport.requests->Get(transport.urls->CreateUrl(path, std::nullopt), keyValues));
        co_await Send(transport, lease.request());
        Answer<TPayload>(transport, lease, callback);
    }

    // A POST of path whose body is the input model, serialized compactly.
    template <class TPayload = void, class TInput>
    static engine::Job Post(RestTransport transport, std::string path, TInput input, Callback<TPayload> callback) {
        RequestLease lease;
        const std::string json = SerializerOf(transport).Serialize(input);
        lease.Hold(transport.requests->Post(transport.urls->CreateUrl(path, std::nullopt), json));
        co_await Send(transport, lease.request());
        Answer<TPayload>(transport, lease, callback);
    }

    // A POST of path whose body is this text, as it is (an operation without an input model).
    template <class TPayload = void>
    static engine::Job PostText(RestTransport transport, std::string path, std::string body,
                                Callback<TPayload> callback) {
        RequestLease lease;
        lease.Hold(transport.requests->Post(transport.urls->CreateUrl(path, std::nullopt), body));
        co_await Send(transport, lease.request());
        Answer<TPayload>(transport, lease, callback);
    }

private:
    // Owns the operation's request inside the job's frame and disposes it when the frame ends
    // it: at the end of the job, on a failure, or when the job is stopped.
    class RequestLease {
    public:
        RequestLease() = default;
        RequestLease(const RequestLease&) = delete;
        RequestLease& operator=(const RequestLease&) = delete;
        ~RequestLease();
        void Hold(std::shared_ptr<engine::net::WebRequest> request);  // a null request fails
        const std::shared_ptr<engine::net::WebRequest>& request() const { return _request; }

    private:
        std::shared_ptr<engine::net::WebRequest> _request;
    };

    static const Services::Serialization::ISerializerService& SerializerOf(const RestTransport& transport);
    // Starts the transfer; the wait is over when it has ended.
    static engine::WaitAwaiter Send(const RestTransport& transport,
                                    const std::shared_ptr<engine::net::WebRequest>& request);

    template <class TPayload>
    static void Answer(const RestTransport& transport, const RequestLease& lease, Callback<TPayload>& callback) {
        const engine::net::WebRequest& request = *lease.request();
        if constexpr (std::is_void_v<TPayload>) {
            HttpResponse<> response = transport.responses->Handle(request);
            if (callback) callback(std::move(response));
        } else {
            HttpResponse<TPayload> response = transport.responses->template Handle<TPayload>(request);
            if (callback) callback(std::move(response));
        }
    }
};

}  // namespace Mafia::WebApi::Infrastructure
