#pragma once
// One row of the setup chooser: the setup's title, its roles' icons (as many as the row has
// views), the built-in badge, and the selected look.
// Parts: "_image", "_innerImage", "_quorvalenImage", "_button", "_titleText"; editor list
// "_roles" (role icon images); sprites "_selectedSprite", "_defaultSprite",
// "_selectedInnerSprite", "_defaultInnerSprite", "_selectedQuorvalen", "_defaultQuorvalen".

#include "Scripts/Services/Setups/Models/SetupServiceOutput.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Descriptors {
struct RoleIconDescriptor;
}

namespace Mafia::Presentation::Main::Dialogs {

class LobbySetupItemView : public engine::Component, public engine::ui::IBindable {
public:
    using Setup = Services::Setups::Models::SetupServiceOutput;

    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    void Set(const Setup& setup, bool selected);
    bool selected() const { return _selected; }
    void set_selected(bool value);
    void set_editable(bool value);
    const Setup& data() const { return _data; }
    void set_roles(std::vector<engine::ui::Image*> value) { _roles = std::move(value); }
    const std::vector<engine::ui::Image*>& roles() const { return _roles; }

    std::function<void(const Setup&)> onClickSelectButton;

    engine::ui::Image* _image = nullptr;
    engine::ui::Image* _innerImage = nullptr;
    engine::ui::Image* _quorvalenImage = nullptr;
    engine::ui::Button* _button = nullptr;
    Plugins::PersianSupport::PersianText* _titleText = nullptr;
    std::string _selectedSprite, _defaultSprite, _selectedInnerSprite, _defaultInnerSprite, _selectedQuorvalen,
        _defaultQuorvalen;

protected:
    void Awake() override;

private:
    Setup _data;
    bool _selected = false;
    std::vector<engine::ui::Image*> _roles;
    std::shared_ptr<Descriptors::RoleIconDescriptor> _roleIconDescriptor;
    engine::ScopedSubscription _clicked;
};

}  // namespace Mafia::Presentation::Main::Dialogs
