#pragma once
// What every REST operation hands its callback, exactly once:
//
//   HttpResponse<>          the response of the operations that return no model
//   HttpResponse<TPayload>  adds payload(): the envelope's model, empty when no envelope was
//                           decoded or it carried none (so always empty when the reading
//                           failed)
//
// The reading is HttpResponseBase's. Plain values: copied and moved freely.

#include "Scripts/WebApi/Infrastructure/HttpResponseBase.hpp"
#include "Scripts/WebApi/Infrastructure/Result.hpp"

#include <optional>

namespace Mafia::WebApi::Infrastructure {

template <class TPayload = void>
class HttpResponse;

template <>
class HttpResponse<void> : public HttpResponseBase<Result<>> {
public:
    HttpResponse(const engine::net::WebRequest& request, const Services::Serialization::ISerializerService& serializer);
};

template <class TPayload>
class HttpResponse : public HttpResponseBase<Result<TPayload>> {
public:
    HttpResponse(const engine::net::WebRequest& request, const Services::Serialization::ISerializerService& serializer)
        : HttpResponseBase<Result<TPayload>>(request, serializer) {}

    // The envelope's model, kept inside the decoded envelope (not copied out of it).
    const std::optional<TPayload>& payload() const {
        static const std::optional<TPayload> none;
        const auto& envelope = this->result();
        return envelope ? envelope->model : none;
    }
};

}  // namespace Mafia::WebApi::Infrastructure
