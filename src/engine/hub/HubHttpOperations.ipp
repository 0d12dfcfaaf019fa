// The negotiation request of the hub transport, written once for http and https: the
// HubSocket*.cpp units include this file and instantiate what they compile. Included only there.

#include "engine/hub/HubSockets.hpp"

#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

namespace engine::hub::detail {

namespace {

constexpr std::size_t kMaximumNegotiateBody = 1024u * 1024;

[[maybe_unused]] NegotiationResponse NoReply(std::string reason) {
    NegotiationResponse out;
    out.error = std::move(reason);
    return out;
}

template <class Stream>
[[maybe_unused]] void SendRequestOn(HubTransport::Impl& impl, const StepPointer& s, Stream& stream,
                                    std::function<void(NegotiationResponse)> done) {
    http::async_write(stream, s->request, [&impl, s, &stream, done = std::move(done)](error_code ec, std::size_t) mutable {
        if (!impl.Current(s)) return;
        if (ec) return done(NoReply("cannot send the negotiation: " + ec.message()));
        s->response.emplace();
        s->response->body_limit(kMaximumNegotiateBody);
        http::async_read(stream, s->httpBuffer, *s->response,
                         [&impl, s, done = std::move(done)](error_code readError, std::size_t) {
                             if (!impl.Current(s)) return;
                             if (readError) {
                                 return done(NoReply("cannot read the negotiation reply: " + readError.message()));
                             }
                             auto& response = s->response->get();
                             NegotiationResponse reply;
                             reply.status = response.result_int();
                             reply.body = std::move(response.body());
                             s->Abort();  // one request per connection
                             done(std::move(reply));
                         });
    });
}

}  // namespace

}  // namespace engine::hub::detail
