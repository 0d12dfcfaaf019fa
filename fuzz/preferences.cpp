// The preferences file, read as the store reads it at start-up. A file that reads is written
// back as the store would write it, and that text reads to the same values.
//
// Input: when the first byte is odd, the rest is the body of a file and gets its correct
// closing line (so that the entries are read, not only the checksum); else the rest is the file.

#include "FuzzSupport.hpp"

#include "engine/crypto/Crypto.hpp"
#include "engine/platform/Preferences.hpp"

#include <cstring>

using engine::platform::Preferences;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string file(Fuzz::AsText(data + 1, size - 1));
    if ((data[0] & 1) != 0) {
        const auto digest = engine::crypto::Sha256(std::string_view(file));
        file += "end " + engine::crypto::ToHex(digest) + "\n";
    }
    Preferences::Map values;
    std::string reason;
    if (!Preferences::Parse(file, values, reason)) return 0;
    const std::string written = Preferences::Serialize(values);
    Preferences::Map again;
    FUZZ_CHECK(Preferences::Parse(written, again, reason));
    FUZZ_CHECK(again.size() == values.size());
    for (const auto& [key, value] : values) {
        const auto it = again.find(key);
        FUZZ_CHECK(it != again.end());
        FUZZ_CHECK(it->second.index() == value.index());
        if (const auto* f = std::get_if<float>(&value)) {
            // Bit for bit, so that a NaN read back counts as the same value.
            const float other = std::get<float>(it->second);
            FUZZ_CHECK(std::memcmp(f, &other, sizeof other) == 0);
        } else {
            FUZZ_CHECK(it->second == value);
        }
    }
    return 0;
}
