#pragma once
// Gives an avatar's effect material the position of each vertex of its image, normalised to
// 0..1 over the mesh's bounds, in the second texture-coordinate set: (x, y, 1, 0).
// AvatarItemView adds it to its avatar image when a material is set and switches it off
// when the material goes.

#include "engine/ui/Geometry.hpp"
#include "engine/ui/UIBehaviour.hpp"

#include <vector>

namespace Mafia::Presentation::Main::User {

// What the geometry hook sees of one vertex of an image's mesh.
struct EffectVertex {
    engine::ui::Vector3 position;
    engine::ui::Vector4 uv1;
};

class AvatarEffectCoordinates : public engine::ui::UIBehaviour {
public:
    // Rewrites uv1 of every vertex while the component is active; an empty mesh is left alone.
    // A side along which every vertex lies at one coordinate counts as 0.0001 long, so that
    // coordinate becomes 0.
    void ModifyMesh(std::vector<EffectVertex>& vertices) const;

    static constexpr float MinimumSize = 0.0001f;
};

}  // namespace Mafia::Presentation::Main::User
