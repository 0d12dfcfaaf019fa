/*
 * Builds GET and POST web requests for the REST client and returns them unsent. The GET form
 * assembles a percent-encoded query onto the URL, while the POST forms pass URL and body on as
 * given. All three end in Decorated, so a new request form must go through it as well to get the
 * preprocessor's settings.
 */
#include "Scripts/WebApi/Infrastructure/HttpRequest.hpp"

#include "engine/net/WebRequest.hpp"

#include <stdexcept>

namespace Mafia::WebApi::Infrastructure {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

HttpRequest::HttpRequest(std::shared_ptr<IHttpPreprocessor> preprocessor) : _preprocessor(std::move(preprocessor)) {}

std::string HttpRequest::PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Plain char may be signed: without the cast, byte 0xC3 could be negative and the shift
        // below would index before the start of kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            // High half first: a space (0x20) gives "%20", and the two UTF-8 bytes C3 A9 give
            // "%C3%A9".
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::shared_ptr<engine::net::WebRequest> HttpRequest::Get(const std::string& url,
                                                          const std::vector<std::string>& keyValues) const {
    // An even count is what keeps keyValues[i + 1] in range in the loop below.
    if (keyValues.size() % 2 != 0) throw std::invalid_argument("keyValues has to be even");
    std::string target = url;
    if (!keyValues.empty()) {
        target += '?';
        // Each step takes one pair: {"a", "1", "b", "x y"} appends "?a=1&b=x%20y".
        for (std::size_t i = 0; i < keyValues.size(); i += 2) {
            if (i > 0) target += '&';
            target += PercentEncode(keyValues[i]);
            target += '=';
            target += PercentEncode(keyValues[i + 1]);
        }
    }
    return Decorated(engine::net::WebRequest::Get(std::move(target)));
}

std::shared_ptr<engine::net::WebRequest> HttpRequest::Post(const std::string& url, const std::string& data) const {
    return Decorated(engine::net::WebRequest::Post(url, data));
}

std::shared_ptr<engine::net::WebRequest> HttpRequest::Post(const std::string& url,
                                                           const std::vector<std::uint8_t>& data) const {
    // The range constructor copies by length, so zero bytes in the data don't end the body early.
    return Decorated(engine::net::WebRequest::Post(url, std::string(data.begin(), data.end())));
}

std::shared_ptr<engine::net::WebRequest> HttpRequest::Decorated(
    std::shared_ptr<engine::net::WebRequest> request) const {
    if (_preprocessor) _preprocessor->Set(*request);
    return request;
}

}  // namespace Mafia::WebApi::Infrastructure
