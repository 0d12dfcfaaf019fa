// The hub's byte stream: cut into records wherever the transport splits it, the first record
// read as the handshake reply and the others as messages, the way the connection reads them.
//
// Input: the first byte sets the size of the pieces the stream arrives in (1 to 256 bytes);
// the rest is the stream.

#include "FuzzSupport.hpp"

#include "engine/hub/HubProtocol.hpp"

#include <boost/json/serialize.hpp>

#include <algorithm>

namespace hub = engine::hub::detail;

namespace {

void ReadMessage(hub::MessageParser& parser, std::string_view record) {
    boost::json::value message;
    std::string error;
    if (!parser.Parse(record, message, error)) return;
    FUZZ_CHECK(message.is_object());
    const auto type = hub::MessageTypeOf(message);
    (void)hub::StringMember(message, "invocationId");
    (void)hub::StringMember(message, "target");
    (void)hub::StringMember(message, "error");
    if (type && *type == hub::kInvocation) {
        if (const auto* arguments = message.get_object().if_contains("arguments"); arguments && arguments->is_array())
            (void)boost::json::serialize(*arguments);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t piece = std::size_t{data[0]} + 1;
    std::string_view stream = Fuzz::AsText(data + 1, size - 1);

    constexpr std::size_t kLimit = 4096;
    hub::RecordReader reader(kLimit);
    hub::MessageParser parser;
    bool handshakeDone = false;
    std::size_t framed = 0;  // bytes handed out as records, separators included
    bool withinLimit = true;
    while (!stream.empty() && withinLimit) {
        const auto chunk = stream.substr(0, std::min(piece, stream.size()));
        stream.remove_prefix(chunk.size());
        withinLimit = reader.Feed(chunk, [&](std::string_view record) {
            FUZZ_CHECK(record.size() <= kLimit);
            FUZZ_CHECK(record.find(hub::kRecordSeparator) == std::string_view::npos);
            framed += record.size() + 1;
            if (record.empty()) return true;
            if (!handshakeDone) {
                handshakeDone = true;
                (void)hub::ParseHandshakeReply(record);
            } else {
                ReadMessage(parser, record);
            }
            return true;
        });
    }
    // Every byte is in a record or waiting for the rest of one.
    if (withinLimit) FUZZ_CHECK(framed + reader.pending() == size - 1);
    return 0;
}
