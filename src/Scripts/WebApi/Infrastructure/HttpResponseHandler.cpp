/*
 * Implements the handler's constructor and its payload-free reading, which builds the response
 * from the request and the held serializer.
 */
#include "Scripts/WebApi/Infrastructure/HttpResponseHandler.hpp"

#include <stdexcept>

namespace Mafia::WebApi::Infrastructure {

HttpResponseHandler::HttpResponseHandler(std::shared_ptr<Services::Serialization::ISerializerService> serializer)
    : _serializer(std::move(serializer)) {
    // Refusing null here lets Handle and EnvelopeSerializer dereference the pointer unchecked.
    if (!_serializer) throw std::invalid_argument("HttpResponseHandler needs a serializer");
}

HttpResponse<> HttpResponseHandler::Handle(const engine::net::WebRequest& request) const {
    return HttpResponse<>(request, *_serializer);
}

}  // namespace Mafia::WebApi::Infrastructure
