#include "engine/platform/bridges/ShareSheet.hpp"

namespace engine::platform {

ShareSheet& ShareSheet::Instance() {
    static ShareSheet sheet;
    return sheet;
}

}  // namespace engine::platform
