/*
 * Makes random version 4 GUID texts and checks whether a text has the GUID form. The check looks
 * only at the shape, so it also accepts GUIDs of other versions and upper-case digits.
 */
#include "Scripts/DataAccess/EntityId.hpp"

#include "engine/crypto/Crypto.hpp"

#include <array>
#include <cstdint>
#include <random>

namespace Mafia::DataAccess {

std::string NewEntityId() {
    std::array<std::uint8_t, 16> bytes{};
    if (!engine::crypto::FillRandom(bytes)) {
        // Ids need to be unique, not secret: a seeded generator serves if the source fails.
        static std::mt19937_64 fallback{std::random_device{}()};
        for (auto& b : bytes) b = static_cast<std::uint8_t>(fallback());
    }
    // Only the high four bits change: 0xB7 becomes 0x47, so the third group starts with '4'.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4 (random)
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // the standard variant
    const std::string hex = engine::crypto::ToHex(bytes);
    return hex.substr(0, 8) + '-' + hex.substr(8, 4) + '-' + hex.substr(12, 4) + '-' + hex.substr(16, 4) + '-' +
           hex.substr(20);
}

bool IsGuidText(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The hyphens follow 8, 4, 4 and 4 digits, which puts them at offsets 8, 13, 18 and 23.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

}  // namespace Mafia::DataAccess
