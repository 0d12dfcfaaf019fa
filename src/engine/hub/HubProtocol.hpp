#pragma once
// The wire format of the hub client, without any networking: addresses, the negotiation
// reply, the handshake, record framing and the JSON messages. Only the hub's .cpp files
// include this.

#include <boost/json/array.hpp>
#include <boost/json/parser.hpp>
#include <boost/json/value.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::hub::detail {

inline constexpr char kRecordSeparator = '\x1e';

// HTTP request headers, in the order they are sent.
using Headers = std::vector<std::pair<std::string, std::string>>;

enum MessageType : std::int64_t {
    kInvocation = 1,
    kStreamItem = 2,
    kCompletion = 3,
    kStreamInvocation = 4,
    kCancelInvocation = 5,
    kPing = 6,
    kClose = 7,
};

// An http(s) address split for the connection: "https://host:8443/signalr/main?x=1".
struct HubUrl {
    bool secure = false;
    std::string host;  // without the brackets of an IPv6 literal
    std::string port;  // always set: the default one of the scheme when absent
    bool defaultPort = true;
    std::string path;   // "/signalr/main"; "/" when empty
    std::string query;  // after "?", without it; may be empty

    // host, or host:port when the port is not the scheme's default (the Host header).
    std::string HostHeader() const;
    // The path with "/negotiate" appended and negotiateVersion=1 added to the query.
    std::string NegotiateTarget() const;
    // The path with the connection token added to the query as "id".
    std::string WebSocketTarget(std::string_view connectionToken) const;
    // scheme://host[:port]/path, without the query (which may carry secrets): for logs.
    std::string ForLog() const;
};

std::optional<HubUrl> ParseHubUrl(std::string_view url);

// Percent-encodes everything except the unreserved characters of RFC 3986.
std::string PercentEncode(std::string_view text);

// What a negotiation reply asks for.
struct NegotiateReply {
    std::optional<std::string> error;        // the server's error, or why the reply is unusable
    std::optional<std::string> redirectUrl;  // negotiate again there
    std::optional<std::string> accessToken;  // with a redirect: the bearer token to use from now on
    std::string connectionId;
    std::string connectionToken;  // the id of the WebSocket URL
};
NegotiateReply ParseNegotiateReply(std::string_view body);

// {"protocol":"json","version":1} and the separator.
std::string HandshakeRequest();
// The server's handshake reply (one record, without its separator): none when accepted,
// else the reason.
std::optional<std::string> ParseHandshakeReply(std::string_view record);

// Cuts a byte stream into records at each separator. An incomplete record is kept until the
// rest arrives; a record longer than the limit is refused.
class RecordReader {
public:
    explicit RecordReader(std::size_t maximumRecord) : _maximum(maximumRecord) {}

    // Appends data and calls onRecord(std::string_view) for each complete record, in order,
    // until it returns false. Returns false when a record passed the limit (the reader is then
    // unusable) or onRecord stopped it (whatever followed is kept).
    template <class OnRecord>
    bool Feed(std::string_view data, OnRecord&& onRecord);

    std::size_t pending() const { return _tail.size(); }
    void Clear() { _tail.clear(); }

private:
    std::size_t _maximum;
    std::string _tail;
};

template <class OnRecord>
bool RecordReader::Feed(std::string_view data, OnRecord&& onRecord) {
    while (!data.empty()) {
        const auto end = data.find(kRecordSeparator);
        if (end == std::string_view::npos) {
            if (_tail.size() + data.size() > _maximum) return false;
            _tail.append(data);
            return true;
        }
        bool goOn = true;
        if (_tail.empty()) {
            if (end > _maximum) return false;
            goOn = onRecord(data.substr(0, end));
        } else {
            if (_tail.size() + end > _maximum) return false;
            _tail.append(data.substr(0, end));
            std::string record;
            record.swap(_tail);
            goOn = onRecord(std::string_view(record));
        }
        data.remove_prefix(end + 1);
        if (!goOn) {
            _tail.append(data);
            return false;
        }
    }
    return true;
}

// Parses one record into a JSON value; false (with the reason) when it is no JSON object.
class MessageParser {
public:
    MessageParser();
    bool Parse(std::string_view record, boost::json::value& out, std::string& error);

private:
    boost::json::parser _parser;
};

// The records the client writes, each with its separator.
// argumentsJson is the serialized array of positional arguments.
std::string WriteInvocation(std::string_view target, std::string_view argumentsJson,
                            const std::optional<std::string>& invocationId);
std::string WriteCompletionError(std::string_view invocationId, std::string_view error);
std::string WritePing();

// A server's message after the handshake, read into what the connection acts on. Its views
// point into the parsed value, which must outlive it.
struct ServerMessage {
    enum class Kind : std::uint8_t { Invocation, Completion, Ping, Close, Streaming, Unknown, Invalid };
    Kind kind = Kind::Invalid;
    std::int64_t type = 0;                    // the wire type, with Streaming and Unknown
    std::string problem;                      // with Invalid: why the record cannot be used
    std::string_view target;                  // with Invocation
    const boost::json::array* arguments = nullptr;  // with Invocation: never null
    std::optional<std::string> invocationId;  // with Invocation and Completion
    std::optional<std::string> error;         // with Completion and Close: the error as text
    const boost::json::value* result = nullptr;  // with Completion: null when it carried none
    bool allowReconnect = false;              // with Close
};

// Parses one record (without its separator) into message and reads it.
ServerMessage ReadServerMessage(MessageParser& parser, std::string_view record, boost::json::value& message);

// The message's type, or none when "type" is missing or not an integer.
std::optional<std::int64_t> MessageTypeOf(const boost::json::value& message);
// A string member, or none when missing, null or not a string.
std::optional<std::string> StringMember(const boost::json::value& message, std::string_view key);

}  // namespace engine::hub::detail
