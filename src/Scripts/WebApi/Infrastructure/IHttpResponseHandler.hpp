#pragma once
// Turns a finished web request into the response its operation hands the callback.
//
//   HttpResponse<StartupDataApiOutput> r = handler.Handle<StartupDataApiOutput>(*request);
//   HttpResponse<> plain = handler.Handle(*request);
//
// The typed form decodes the envelope in the caller's translation unit, which must include
// "Scripts/Services/Serialization/JsonCodec.hpp"; it reads with the serializer the handler holds.

#include "Scripts/Services/Serialization/ISerializerService.hpp"
#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"

namespace engine::net {
class WebRequest;
}

namespace Mafia::WebApi::Infrastructure {

class IHttpResponseHandler {
public:
    virtual ~IHttpResponseHandler() = default;

    // A new HttpResponse<TPayload> read from the finished request.
    template <class TPayload>
    HttpResponse<TPayload> Handle(const engine::net::WebRequest& request) const {
        return HttpResponse<TPayload>(request, EnvelopeSerializer());
    }
    // A new HttpResponse<> read from the finished request.
    virtual HttpResponse<> Handle(const engine::net::WebRequest& request) const = 0;

protected:
    // The core of the typed form: the serializer that envelopes are read with.
    virtual const Services::Serialization::ISerializerService& EnvelopeSerializer() const = 0;
};

}  // namespace Mafia::WebApi::Infrastructure
