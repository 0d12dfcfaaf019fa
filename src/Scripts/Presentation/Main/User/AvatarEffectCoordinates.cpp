/*
 * Computes the mesh's bounds in one pass and writes the normalised positions in a second, since no
 * vertex can be scaled before the bounds are known.
 */
#include "Scripts/Presentation/Main/User/AvatarEffectCoordinates.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::User {

void AvatarEffectCoordinates::ModifyMesh(std::vector<EffectVertex>& vertices) const {
    if (!IsActive() || vertices.empty()) return;
    // Starts from a real vertex, because starting at zero would stretch the bounds of a mesh that
    // lies away from the origin.
    engine::ui::Vector2 min{vertices.front().position.x, vertices.front().position.y};
    engine::ui::Vector2 max = min;
    for (const auto& v : vertices) {
        min.x = std::min(min.x, v.position.x);
        min.y = std::min(min.y, v.position.y);
        max.x = std::max(max.x, v.position.x);
        max.y = std::max(max.y, v.position.y);
    }
    const float width = std::max(max.x - min.x, MinimumSize);
    const float height = std::max(max.y - min.y, MinimumSize);
    // With x running from 10 to 30, a vertex at 15 gets (15 - 10) / 20 = 0.25.
    for (auto& v : vertices)
        v.uv1 = engine::ui::Vector4{(v.position.x - min.x) / width, (v.position.y - min.y) / height, 1.0f, 0.0f};
}

}  // namespace Mafia::Presentation::Main::User
