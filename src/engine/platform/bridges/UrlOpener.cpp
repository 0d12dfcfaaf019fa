#include "engine/platform/bridges/UrlOpener.hpp"

namespace engine::platform {

UrlOpener& UrlOpener::Instance() {
    static UrlOpener opener;
    return opener;
}

}  // namespace engine::platform
