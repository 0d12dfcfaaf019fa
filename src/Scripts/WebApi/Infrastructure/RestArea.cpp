/*
 * Copies the injected bundle into the area API's own member, so the bundle is per API while the
 * services it points to stay shared.
 */
#include "Scripts/WebApi/Infrastructure/RestArea.hpp"

#include <stdexcept>

namespace Mafia::WebApi::Infrastructure {

namespace {
const RestTransport& Required(const std::shared_ptr<const RestTransport>& transport) {
    // Must run before the dereference, because the constructor copies from the returned reference.
    if (!transport) throw std::invalid_argument("an area API needs its REST transport");
    return *transport;
}
}  // namespace

RestArea::RestArea(std::shared_ptr<const RestTransport> transport) : _transport(Required(transport)) {}

}  // namespace Mafia::WebApi::Infrastructure
