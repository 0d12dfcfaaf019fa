/*
 * Decides whether a link may leave the application and hands the accepted ones to the platform's
 * URL opener. OpenUrl gives Accept the raw text and the store type; Accept trims it, checks its
 * characters, splits off the scheme and applies either the web rule or the store rule. Accept and
 * StoreScheme touch no members, so the decision depends on their arguments alone.
 */
#include "Scripts/Services/Platform/ExternalLinkService.hpp"

#include "Scripts/Services/Platform/IPlatformService.hpp"
#include "engine/Log.hpp"
#include "engine/platform/bridges/UrlOpener.hpp"

#include <algorithm>

namespace Mafia::Services::Platform {

namespace {
// Plain ASCII comparisons: unlike the <cctype> functions, they do not depend on the locale and
// take negative char values.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}
}  // namespace

ExternalLinkService::ExternalLinkService(std::shared_ptr<IPlatformService> platform,
                                         std::shared_ptr<engine::EngineLog> log)
    : _platform(std::move(platform)), _log(std::move(log)) {}

bool ExternalLinkService::OpenUrl(std::string_view url) {
    auto accepted = Accept(url, _platform->GetPlatformType());
    if (!accepted) {
        _log->Warning("Refused to open the link \"" + std::string(url) + "\"");
        return false;
    }
    return engine::platform::UrlOpener::Instance().OpenURL(std::move(*accepted));
}

// These must stay lower case, since Accept compares them with a lowered scheme.
std::string_view ExternalLinkService::StoreScheme(Platform store) {
    switch (store) {
        case Platform::CafeBazaar: return "bazaar";
        case Platform::Myket: return "myket";
        case Platform::NoPlatform: break;
    }
    return {};
}

std::optional<std::string> ExternalLinkService::Accept(std::string_view url, Platform store) {
    const std::string_view link = Trim(url);
    const bool clean = std::none_of(link.begin(), link.end(), [](char c) {
        // Where char is signed, UTF-8 bytes above 0x7f are negative and would count as control
        // characters without this cast.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
    if (link.empty() || !clean) return std::nullopt;

    // scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":"
    const auto colon = link.find(':');
    if (colon == std::string_view::npos || colon == 0 || !IsAlpha(link[0])) return std::nullopt;
    std::string scheme;
    // The first colon ends the scheme, so "localhost:80" has the scheme "localhost" and is refused
    // further down.
    for (char c : link.substr(0, colon)) {
        if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
        scheme.push_back(Lower(c));
    }
    const std::string_view rest = link.substr(colon + 1);

    if (scheme == "http" || scheme == "https") {
        // "//" and a host: something other than a path, query or fragment right after it.
        if (rest.size() < 3 || rest.substr(0, 2) != "//") return std::nullopt;
        const char first = rest[2];
        if (first == '/' || first == '?' || first == '#' || first == '@' || first == ':') return std::nullopt;
        return std::string(link);
    }
    const auto storeScheme = StoreScheme(store);
    // A bare "myket:" is refused because nothing follows the colon.
    if (!storeScheme.empty() && scheme == storeScheme && !rest.empty()) return std::string(link);
    return std::nullopt;
}

}  // namespace Mafia::Services::Platform
