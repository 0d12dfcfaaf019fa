// Durations as the server writes them ("[-][d.]hh:mm:ss[.fffffff]" and the shorter forms), read
// as the JSON codec reads them; a text that reads is written and read back to the same value.

#include "FuzzSupport.hpp"

#include "Scripts/Core/Time/TimeSpan.hpp"

using Mafia::Core::Time::TimeSpan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = TimeSpan::Parse(Fuzz::AsText(data, size));
    if (!parsed) return 0;
    const auto again = TimeSpan::Parse(parsed->ToString());
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(*again == *parsed);
    (void)parsed->TotalSeconds();
    (void)parsed->Duration();
    return 0;
}
