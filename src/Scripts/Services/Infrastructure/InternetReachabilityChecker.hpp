#pragma once
// The test every service makes before it sends a request: when it says the internet is not
// reachable, the service sends nothing and calls back at once with an empty response marked
// with MarkAsUnreachableInternet().

#include "Scripts/Services/Infrastructure/INetworkReachability.hpp"

#include "engine/Container.hpp"

#include <memory>

namespace Mafia::Services::Infrastructure {

class InternetReachabilityChecker {
public:
    using Inject = engine::Inject<INetworkReachability>;
    explicit InternetReachabilityChecker(std::shared_ptr<INetworkReachability> reachability);

    // True when the device reports no network reachability at all.
    bool IsNotReachable() const;

private:
    std::shared_ptr<INetworkReachability> _reachability;
};

}  // namespace Mafia::Services::Infrastructure
