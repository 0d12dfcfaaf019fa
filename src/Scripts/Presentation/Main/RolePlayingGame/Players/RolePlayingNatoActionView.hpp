#pragma once
// The role the guesser has named, shown on a seat as that role's icon. The seat's icon viewer
// shows and hides the view with its other night icons.

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>
#include <optional>

namespace engine::ui {
class Image;
}
namespace Mafia::Presentation::Descriptors {
struct RoleIconDescriptor;
}

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

class RolePlayingNatoActionView final : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;

    void ShowIdentifyTheRole(Domain::Enums::RolePlayingGameRole role);
    // The icon goes when the seat's icons are hidden.
    void HideIdentifyTheRole() {}
    std::optional<Domain::Enums::RolePlayingGameRole> role() const { return _role; }

private:
    engine::ui::Image* _icon = nullptr;
    std::shared_ptr<const Descriptors::RoleIconDescriptor> _roleIconDescriptor;
    std::optional<Domain::Enums::RolePlayingGameRole> _role;
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
