/*
 * Builds GET and POST requests, keeps their headers and records their outcome. Names and values
 * are checked before they enter the request's list, and lookups in both header lists share one
 * case-insensitive linear search. A request stays in progress until Finish stores a final result
 * along with the reply.
 */
#include "engine/net/WebRequest.hpp"

#include <algorithm>

// WebRequest::Dispose lives in HttpClient.cpp, beside the transfer it aborts.

namespace engine::net {

namespace {

// Folds ASCII letters only, so matching does not depend on the locale.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    // The sizes must be compared first: std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Lower(x) == Lower(y);
           });
}

// A header name is a token: letters, digits and !#$%&'*+-.^_`|~
bool IsTokenChar(unsigned char c) {
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool ValidName(std::string_view name) {
    // The empty test is needed because all_of is true for an empty range.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return IsTokenChar(static_cast<unsigned char>(c));
    });
}

// Any text but control characters (a tab is allowed); bytes of UTF-8 sequences pass.
bool ValidValue(std::string_view value) {
    return std::none_of(value.begin(), value.end(), [](char ch) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as a control
        // character without this cast.
        const auto c = static_cast<unsigned char>(ch);
        return (c < 0x20 && c != '\t') || c == 0x7f;
    });
}

std::optional<std::string> FindHeader(const std::vector<WebRequest::Header>& headers, std::string_view name) {
    for (const auto& [n, v] : headers) {
        if (SameName(n, name)) return v;
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    // make_shared needs a public constructor; the private Token argument keeps outside code from
    // naming what it takes to call it.
    return std::make_shared<WebRequest>(Token{}, "GET", std::move(url), std::string{});
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body) {
    return std::make_shared<WebRequest>(Token{}, "POST", std::move(url), std::move(body));
}

WebRequest::WebRequest(Token, std::string method, std::string url, std::string body)
    : _method(std::move(method)), _url(std::move(url)), _body(std::move(body)) {}

WebRequest::~WebRequest() = default;

bool WebRequest::SetRequestHeader(std::string name, std::string value) {
    // Both checks come before any move or change, so a refusal leaves the list as it was.
    if (!ValidName(name) || !ValidValue(value)) return false;
    for (auto& [n, v] : _headers) {
        if (SameName(n, name)) {
            // The new spelling replaces the old one in the same position: setting "accept" after
            // "Accept" leaves one entry, named "accept".
            n = std::move(name);
            v = std::move(value);
            return true;
        }
    }
    _headers.emplace_back(std::move(name), std::move(value));
    return true;
}

std::optional<std::string> WebRequest::GetRequestHeader(std::string_view name) const {
    return FindHeader(_headers, name);
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    return FindHeader(_responseHeaders, name);
}

// Replaces the outcome fields it is given, after which isDone() is true unless the result is
// InProgress. It neither runs onCompleted nor sets the two tooLarge values.
void WebRequest::Finish(WebRequestResult result, long responseCode, std::string error, std::string text,
                        std::vector<Header> responseHeaders) {
    _result = result;
    _responseCode = responseCode;
    _error = std::move(error);
    _downloadText = std::move(text);
    _responseHeaders = std::move(responseHeaders);
}

}  // namespace engine::net
