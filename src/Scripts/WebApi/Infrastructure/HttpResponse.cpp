/*
 * Defines the payload-free response's constructor, whose base decodes the envelope, here where the
 * JSON codec is included rather than in the header.
 */
#include "Scripts/WebApi/Infrastructure/HttpResponse.hpp"

#include "Scripts/Services/Serialization/JsonCodec.hpp"

namespace Mafia::WebApi::Infrastructure {

HttpResponse<void>::HttpResponse(const engine::net::WebRequest& request,
                                 const Services::Serialization::ISerializerService& serializer)
    : HttpResponseBase<Result<>>(request, serializer) {}

}  // namespace Mafia::WebApi::Infrastructure
