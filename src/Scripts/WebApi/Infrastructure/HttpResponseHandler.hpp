/*
 * Supplies the serializer behind both ways of reading a finished request: the payload-free Handle
 * uses it directly, and the base's typed template fetches it through EnvelopeSerializer.
 */
#pragma once

#include "Scripts/Services/Serialization/ISerializerService.hpp"
#include "Scripts/WebApi/Infrastructure/IHttpResponseHandler.hpp"

#include "engine/Container.hpp"

#include <memory>

namespace Mafia::WebApi::Infrastructure {

class HttpResponseHandler final : public IHttpResponseHandler {
public:
    using Inject = engine::Inject<Services::Serialization::ISerializerService>;
    explicit HttpResponseHandler(std::shared_ptr<Services::Serialization::ISerializerService> serializer);

    using IHttpResponseHandler::Handle;
    // Declaring this override would hide the base's Handle template; the using-declaration above
    // keeps Handle<TPayload> callable on this type.
    HttpResponse<> Handle(const engine::net::WebRequest& request) const override;

protected:
    // The reference is valid as long as the handler holds its serializer.
    const Services::Serialization::ISerializerService& EnvelopeSerializer() const override { return *_serializer; }

private:
    std::shared_ptr<Services::Serialization::ISerializerService> _serializer;
};

}  // namespace Mafia::WebApi::Infrastructure
