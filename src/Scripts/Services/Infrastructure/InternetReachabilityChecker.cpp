/*
 * Answers whether the device lacks a network by asking its source anew on each call, with nothing
 * cached; a null source is refused at construction.
 */
#include "Scripts/Services/Infrastructure/InternetReachabilityChecker.hpp"

#include <stdexcept>

namespace Mafia::Services::Infrastructure {

InternetReachabilityChecker::InternetReachabilityChecker(std::shared_ptr<INetworkReachability> reachability)
    : _reachability(std::move(reachability)) {
    if (!_reachability) throw std::invalid_argument("InternetReachabilityChecker needs a reachability source");
}

bool InternetReachabilityChecker::IsNotReachable() const { return !_reachability->IsReachable(); }

}  // namespace Mafia::Services::Infrastructure
