#pragma once
// The version gate: the running application's version and its place between the server's
// minimum and target versions.

#include "Scripts/Services/Version/Version.hpp"
#include "Scripts/Services/Version/VersionValidationResult.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace Mafia::Services::Version {

class IVersionService {
public:
    virtual ~IVersionService() = default;

    // The running application's version. Throws std::invalid_argument when the build's
    // version text does not parse (see Version).
    virtual Version GetApplicationVersion() = 0;

    // Forced when the application is older than minVersion; none when it is at least
    // targetVersion (equal counts); optional in between. targetVersion is not parsed when the
    // result is forced. A text that does not parse throws std::invalid_argument (see Version).
    virtual VersionValidationResult Validate(std::optional<std::string_view> minVersion,
                                             std::optional<std::string_view> targetVersion) = 0;

    // A new Version parsed from v; throws as the Version constructor does.
    virtual Version GetVersion(std::optional<std::string_view> v) = 0;

    // The running application's version text as the build gives it, unparsed (what the
    // start page shows and compares with the version a token pair was issued for).
    virtual std::string GetApplicationVersionText() = 0;
};

}  // namespace Mafia::Services::Version
