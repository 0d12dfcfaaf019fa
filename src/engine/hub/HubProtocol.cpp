/*
 * Holds the text side of the hub protocol: it splits the hub's URL and builds the request targets,
 * reads the negotiation and handshake replies, and writes and reads the JSON messages. Malformed
 * input is reported through return values, as an empty optional, an error text or a problem, so
 * callers check those before using the other fields. Outgoing records are assembled as strings and
 * end with the record separator. Incoming ones pass through a reusable parser into a JSON value
 * owned by the caller, and the message description handed back points into that value.
 */
#include "engine/hub/HubProtocol.hpp"

#include <boost/json/parse.hpp>
#include <boost/json/parse_options.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/string.hpp>

#include <algorithm>
#include <cctype>

namespace engine::hub::detail {

namespace json = boost::json;

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

std::string AddQuery(std::string_view query, std::string_view pair) {
    std::string out(query);
    if (!out.empty()) out += '&';
    out += pair;
    return out;
}

json::parse_options MessageParseOptions() {
    json::parse_options options;
    // A message nested deeper than this fails to parse.
    options.max_depth = 64;  // game snapshots nest a few levels; leave them room
    return options;
}

}  // namespace

std::string HubUrl::HostHeader() const {
    // An IPv6 host is stored without its brackets, so they are put back here to keep its colons
    // apart from the port's: host ::1 with port 8080 gives [::1]:8080.
    std::string h = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    if (!defaultPort) h += ":" + port;
    return h;
}

// The hub's own query is kept, before the version: path /main with query a=1 gives
// /main/negotiate?a=1&negotiateVersion=1.
std::string HubUrl::NegotiateTarget() const {
    std::string target = path;
    if (target.empty() || target.back() != '/') target += '/';
    target += "negotiate?";
    target += AddQuery(query, "negotiateVersion=1");
    return target;
}

// The token is percent-encoded, as a character such as & or + in it would otherwise change how the
// query is read.
std::string HubUrl::WebSocketTarget(std::string_view connectionToken) const {
    return path + "?" + AddQuery(query, "id=" + PercentEncode(connectionToken));
}

std::string HubUrl::ForLog() const { return std::string(secure ? "https://" : "http://") + HostHeader() + path; }

std::optional<HubUrl> ParseHubUrl(std::string_view url) {
    HubUrl out;
    if (StartsWithNoCase(url, "https://")) {
        out.secure = true;
        url.remove_prefix(8);
    } else if (StartsWithNoCase(url, "http://")) {
        url.remove_prefix(7);
    } else {
        return std::nullopt;
    }
    // The fragment goes first, so that a slash or question mark inside it is not taken for the
    // start of the path or query.
    if (const auto hash = url.find('#'); hash != std::string_view::npos) url = url.substr(0, hash);
    const auto authorityEnd = url.find_first_of("/?");
    const std::string_view authority = url.substr(0, authorityEnd);
    std::string_view rest = authorityEnd == std::string_view::npos ? std::string_view{} : url.substr(authorityEnd);
    // An address with user information (user@host) is refused, not stripped.
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;

    std::string_view portText;
    if (authority.front() == '[') {
        const auto close = authority.find(']');
        // A bracket that is never closed, or an empty pair, is no host.
        if (close == std::string_view::npos || close == 1) return std::nullopt;
        out.host = std::string(authority.substr(1, close - 1));
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            portText = after.substr(1);
            if (portText.empty()) return std::nullopt;
        }
    } else {
        // Splits at the first colon, so an IPv6 address without brackets is refused: ::1 leaves an
        // empty host, and fe80::1 leaves the port text ":1", which is not a number.
        const auto colon = authority.find(':');
        out.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty()) return std::nullopt;
        }
    }
    if (out.host.empty()) return std::nullopt;
    for (char c : out.host) {
        const auto u = static_cast<unsigned char>(c);
        // A space or control character would break the request line or the Host header; the path
        // and query are held to the same rule below.
        if (u <= 0x20 || u == 0x7f) return std::nullopt;
    }
    if (!portText.empty()) {
        // At most five digits keeps the sum at 99999 or less, so it cannot overflow before the
        // range check.
        if (portText.size() > 5) return std::nullopt;
        unsigned value = 0;
        for (char c : portText) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + static_cast<unsigned>(c - '0');
        }
        if (value == 0 || value > 65535) return std::nullopt;
        // Written back from the number, which drops leading zeros: 0443 becomes 443 and counts as
        // the default port of https.
        out.port = std::to_string(value);
        out.defaultPort = value == (out.secure ? 443u : 80u);
    } else {
        out.port = out.secure ? "443" : "80";
    }

    const auto question = rest.find('?');
    out.path = std::string(rest.substr(0, question));
    if (question != std::string_view::npos) out.query = std::string(rest.substr(question + 1));
    if (out.path.empty()) out.path.push_back('/');
    for (char c : out.path) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return std::nullopt;
    }
    for (char c : out.query) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return std::nullopt;
    }
    return out;
}

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Works byte by byte, so a character of several UTF-8 bytes becomes several escapes. For
        // example + is 0x2B, whose halves 2 and B give %2B.
        if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 0x0f];
        }
    }
    return out;
}

NegotiateReply ParseNegotiateReply(std::string_view body) {
    NegotiateReply reply;
    json::error_code ec;
    const json::value parsed = json::parse(body, ec);
    if (ec || !parsed.is_object()) {
        reply.error = "the negotiation reply is not a JSON object";
        return reply;
    }
    // The order of the checks matters: a refusal wins over everything else in the reply, and a
    // redirect returns before the token and transport checks, as it need not carry either.
    if (auto error = StringMember(parsed, "error")) {
        reply.error = "the server refused the negotiation: " + *error;
        return reply;
    }
    const json::object& object = parsed.get_object();
    if (object.contains("ProtocolVersion")) {
        reply.error = "the server speaks an older protocol than this client";
        return reply;
    }
    if (auto url = StringMember(parsed, "url")) {
        reply.redirectUrl = std::move(url);
        reply.accessToken = StringMember(parsed, "accessToken");
        return reply;
    }
    std::int64_t version = 0;
    // A version that is missing or not an integer counts as 0.
    if (const json::value* v = object.if_contains("negotiateVersion"); v && v->is_int64()) version = v->get_int64();
    reply.connectionId = StringMember(parsed, "connectionId").value_or("");
    // In version 0 the connection id also serves as the token. From version 1 on the token must be
    // there itself; there is no falling back to the id.
    reply.connectionToken = version >= 1 ? StringMember(parsed, "connectionToken").value_or("") : reply.connectionId;
    if (reply.connectionToken.empty()) {
        reply.error = "the negotiation reply has no connection token";
        return reply;
    }
    bool webSockets = false;
    if (const json::value* transports = object.if_contains("availableTransports"); transports && transports->is_array()) {
        for (const json::value& t : transports->get_array()) {
            // An entry that is not an object, or has no transport name, yields an empty optional,
            // which compares unequal and is skipped.
            if (StringMember(t, "transport") != "WebSockets") continue;
            const json::value* formats = t.is_object() ? t.get_object().if_contains("transferFormats") : nullptr;
            if (!formats || !formats->is_array()) continue;
            for (const json::value& f : formats->get_array()) {
                webSockets = webSockets || (f.is_string() && f.get_string() == "Text");
            }
        }
    }
    // The id and token are already filled in at this point, so the error has to be checked before
    // they are used.
    if (!webSockets) reply.error = "the server does not offer the WebSockets transport with text frames";
    return reply;
}

std::string HandshakeRequest() { return std::string(R"({"protocol":"json","version":1})") + kRecordSeparator; }

// Returns the reason for a failure; an empty optional means the handshake succeeded, as with the
// reply {}.
std::optional<std::string> ParseHandshakeReply(std::string_view record) {
    json::error_code ec;
    const json::value parsed = json::parse(record, ec);
    if (ec || !parsed.is_object()) return std::string("the handshake reply is not a JSON object");
    // An error member that is null counts as no error.
    if (const json::value* error = parsed.get_object().if_contains("error"); error && !error->is_null()) {
        return "the server refused the handshake: " +
               (error->is_string() ? std::string(error->get_string()) : json::serialize(*error));
    }
    // Handshake replies have no type, so a record with one is a hub message that arrived too
    // early.
    if (parsed.get_object().contains("type")) return std::string("a message came before the handshake reply");
    return std::nullopt;
}

MessageParser::MessageParser() : _parser(json::storage_ptr(), MessageParseOptions()) {}

bool MessageParser::Parse(std::string_view record, json::value& out, std::string& error) {
    json::error_code ec;
    // The parser is reused between records. The reset drops what the last one left behind,
    // including a record that failed halfway.
    _parser.reset();
    // Expects one complete JSON text: a truncated record, or extra text after the value, sets the
    // error.
    _parser.write(record.data(), record.size(), ec);
    if (ec) {
        error = "a message is not valid JSON (" + ec.message() + ")";
        return false;
    }
    // Replaces the caller's value even when the check below fails; after a JSON error it is left
    // untouched.
    out = _parser.release();
    if (!out.is_object()) {
        error = "a message is not a JSON object";
        return false;
    }
    return true;
}

// The arguments must already be a serialized JSON array, as they are inserted unchanged. Target
// Join, arguments [1] and id 0 give {"type":1,"invocationId":"0","target":"Join","arguments":[1]}
// and the separator. Without an id the member is left out, which tells the server to send no
// completion.
std::string WriteInvocation(std::string_view target, std::string_view argumentsJson,
                            const std::optional<std::string>& invocationId) {
    std::string out = R"({"type":1,)";
    if (invocationId) {
        out += R"("invocationId":)";
        // Serializing the string adds the quotes and escapes what JSON requires.
        out += json::serialize(json::string_view(*invocationId));
        out += ',';
    }
    out += R"("target":)";
    out += json::serialize(json::string_view(target));
    out += R"(,"arguments":)";
    out += argumentsJson;
    out += '}';
    out += kRecordSeparator;
    return out;
}

std::string WriteCompletionError(std::string_view invocationId, std::string_view error) {
    std::string out = R"({"type":3,"invocationId":)";
    out += json::serialize(json::string_view(invocationId));
    out += R"(,"error":)";
    out += json::serialize(json::string_view(error));
    out += '}';
    out += kRecordSeparator;
    return out;
}

std::string WritePing() { return std::string(R"({"type":6})") + kRecordSeparator; }

std::optional<std::int64_t> MessageTypeOf(const json::value& message) {
    const json::value* type = message.is_object() ? message.get_object().if_contains("type") : nullptr;
    if (!type) return std::nullopt;
    if (type->is_int64()) return type->get_int64();
    // The parser yields an unsigned value only for numbers beyond the signed range; capping it
    // keeps the type from turning negative in the cast.
    if (type->is_uint64()) return static_cast<std::int64_t>(std::min<std::uint64_t>(type->get_uint64(), INT64_MAX));
    return std::nullopt;
}

// A missing key, a value that is not a string and a message that is not an object look the same to
// the caller.
std::optional<std::string> StringMember(const json::value& message, std::string_view key) {
    const json::value* v = message.is_object() ? message.get_object().if_contains(key) : nullptr;
    if (!v || !v->is_string()) return std::nullopt;
    return std::string(v->get_string());
}

namespace {

std::string ErrorText(const json::value& error) {
    // An error that is not a string is kept as its JSON text, so its content still reaches the
    // report.
    return error.is_string() ? std::string(error.get_string()) : json::serialize(error);
}

ServerMessage Invalid(std::string problem) {
    ServerMessage out;
    out.problem = std::move(problem);
    return out;
}

}  // namespace

// The arguments and the result point into the message, so it must outlive the returned description
// and must not be parsed into again while that is in use.
ServerMessage ReadServerMessage(MessageParser& parser, std::string_view record, json::value& message) {
    // Static because a pointer to it is handed out for invocations without arguments.
    static const json::array kNoArguments;
    std::string problem;
    if (!parser.Parse(record, message, problem)) return Invalid(std::move(problem));
    const auto type = MessageTypeOf(message);
    if (!type) return Invalid("a message has no type");
    const json::object& object = message.get_object();
    ServerMessage out;
    out.type = *type;
    switch (*type) {
        case kInvocation: {
            const json::value* target = object.if_contains("target");
            if (!target || !target->is_string()) return Invalid("an invocation has no target");
            out.arguments = &kNoArguments;
            // Missing or null arguments mean an empty list; another type makes the message
            // invalid.
            if (const json::value* a = object.if_contains("arguments"); a && !a->is_null()) {
                if (!a->is_array()) return Invalid("the arguments of an invocation are not an array");
                out.arguments = &a->get_array();
            }
            out.kind = ServerMessage::Kind::Invocation;
            out.target = std::string_view(target->get_string().data(), target->get_string().size());
            out.invocationId = StringMember(message, "invocationId");
            return out;
        }
        case kCompletion:
            out.kind = ServerMessage::Kind::Completion;
            out.invocationId = StringMember(message, "invocationId");
            // An error takes precedence: the result is read only without one, and is null when the
            // completion carries none.
            if (const json::value* error = object.if_contains("error"); error && !error->is_null()) {
                out.error = ErrorText(*error);
            } else {
                out.result = object.if_contains("result");
            }
            return out;
        case kPing:
            out.kind = ServerMessage::Kind::Ping;
            return out;
        case kClose: {
            out.kind = ServerMessage::Kind::Close;
            if (const json::value* error = object.if_contains("error"); error && !error->is_null()) {
                out.error = ErrorText(*error);
            }
            const json::value* again = object.if_contains("allowReconnect");
            // Only a literal true allows a reconnect; a missing member or another type counts as
            // false.
            out.allowReconnect = again && again->is_bool() && again->get_bool();
            return out;
        }
        // Recognized by type alone; their members are not read.
        case kStreamItem:
        case kStreamInvocation:
        case kCancelInvocation:
            out.kind = ServerMessage::Kind::Streaming;
            return out;
        default:
            // An unfamiliar type is not reported as a problem, so the caller can tell it from a
            // malformed message.
            out.kind = ServerMessage::Kind::Unknown;
            return out;
    }
}

}  // namespace engine::hub::detail
