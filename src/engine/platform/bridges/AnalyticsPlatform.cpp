/*
 * Records each activation in memory and makes a random installation identifier when none exists
 * yet.
 */
#include "engine/platform/bridges/AnalyticsPlatform.hpp"

#include "engine/crypto/Crypto.hpp"

namespace engine::platform {

AnalyticsPlatform& AnalyticsPlatform::Instance() {
    static AnalyticsPlatform analytics;
    return analytics;
}

void AnalyticsPlatform::Activate(const AnalyticsConfiguration& configuration) {
    _activations.push_back(configuration);
    // An identifier that is already there, even one set from outside, is kept. After a failed draw
    // the next activation tries again.
    if (_installationId) return;
    // 32 hexadecimal digits; none while the random source fails.
    auto bytes = crypto::RandomBytes(16);
    if (!bytes) return;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (auto byte : *bytes) {
        // The high half goes first, so 0x3a becomes "3a".
        id.push_back(kHex[byte >> 4]);
        id.push_back(kHex[byte & 0x0f]);
    }
    _installationId = std::move(id);
}

void AnalyticsPlatform::Reset() {
    _activations.clear();
    _installationId.reset();
}

}  // namespace engine::platform
