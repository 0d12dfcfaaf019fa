#pragma once
// The app store the build is made for, as far as the pages need it.

namespace Mafia::Services::Support {

class IMarketService {
public:
    virtual ~IMarketService() = default;

    // Opens the store's page where a player rates and comments on this application. A build
    // without a store, or without a valid package identifier, opens nothing (a warning says so).
    virtual void ShowReviewDialogBox() = 0;
};

}  // namespace Mafia::Services::Support
