#pragma once
// The roles of a lobby's own role setup: a caption and one role view per role (its icon and,
// where the view has a text, the role's name), as many as there are views.
// Parts: "_captionText"; editor list "roles" (the role views' images, in order).

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
}
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Descriptors {
struct RoleIconDescriptor;
}

namespace Mafia::Presentation::Main::Dialogs {

class RolesDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    void Set(const std::string& caption, const std::vector<Domain::Enums::RolePlayingGameRole>& roles);

    void set_roles(std::vector<engine::ui::Image*> value) { _roles = std::move(value); }
    const std::vector<engine::ui::Image*>& roles() const { return _roles; }

    Plugins::PersianSupport::PersianText* _captionText = nullptr;

private:
    std::vector<engine::ui::Image*> _roles;
    std::shared_ptr<Descriptors::RoleIconDescriptor> _roleIconDescriptor;
};

}  // namespace Mafia::Presentation::Main::Dialogs
