#pragma once
// Opens links outside the application (the browser, or the store's own application) through
// the platform's URL opener. Links often come from server data (an update link), so only web
// links and the links of the store this build serves are opened.

#include <string_view>

namespace Mafia::Services::Platform {

class IExternalLinkService {
public:
    virtual ~IExternalLinkService() = default;
    // True when the link was handed to the platform; false when it was refused.
    virtual bool OpenUrl(std::string_view url) = 0;
};

}  // namespace Mafia::Services::Platform
