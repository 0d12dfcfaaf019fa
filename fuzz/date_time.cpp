// Date-times as the server writes them, read as the JSON codec reads them; a text that reads is
// written and read back to the identical value, and shown as the pages show an elapsed time.

#include "FuzzSupport.hpp"

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Core/Utilities/DateTimeUtils.hpp"

using Mafia::Core::Time::DateTime;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = DateTime::ParseIso(Fuzz::AsText(data, size));
    if (!parsed) return 0;
    const std::string written = parsed->ToIsoString();
    FUZZ_CHECK(written.size() <= DateTime::IsoMaxLength);
    const auto again = DateTime::ParseIso(written);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->IsIdentical(*parsed));
    (void)parsed->Parts();
    (void)parsed->ToUnixMilliseconds();
    const DateTime now = DateTime::FromUnixMilliseconds(1'798'372'800'000);  // 2026-12-27
    (void)Mafia::Core::Utilities::DateTimeUtils::ToPersianElapsedTimeString(*parsed, now);
    (void)Mafia::Core::Utilities::DateTimeUtils::ToPersianElapsedTimeString(now, *parsed);
    return 0;
}
