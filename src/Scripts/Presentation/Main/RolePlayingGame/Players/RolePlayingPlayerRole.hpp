#pragma once
// The role card on a seat: hidden without a role; with one, the role's name from the role
// catalogue (its display name when the catalogue is not at hand).

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>
#include <optional>

namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Descriptors {
struct RoleIconDescriptor;
}

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

class RolePlayingPlayerRole : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;

    const std::optional<Domain::Enums::RolePlayingGameRole>& role() const { return _role; }
    void set_role(std::optional<Domain::Enums::RolePlayingGameRole> value);

private:
    engine::GameObject* _roleContainer = nullptr;
    Plugins::PersianSupport::PersianText* _roleText = nullptr;
    std::shared_ptr<const Descriptors::RoleIconDescriptor> _roleIconDescriptor;
    std::optional<Domain::Enums::RolePlayingGameRole> _role;
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
