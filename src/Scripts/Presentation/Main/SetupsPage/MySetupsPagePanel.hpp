#pragma once
// The list of the setups the server returns (page 2300's first panel). Every opening fetches
// them again and reloads the list where it stood; the add button opens the designer for a new
// setup and a cell's edit button opens it on that setup.
// Parts: "_scroller" (a MySetupsScrollController on a list view), "_addButton"; the designer is
// the page's DesingSetupPagePanel.

#include "Scripts/Presentation/Main/ProfilePage/RowList.hpp"
#include "Scripts/Presentation/Main/SetupsPage/SetupsPageControllers.hpp"
#include "Scripts/Services/Navigation/PagePanel.hpp"
#include "Scripts/Services/Setups/Models/SetupServiceOutput.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <memory>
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

namespace Mafia::Presentation::Main::SetupsPage {

class DesingSetupPagePanel;
using Setup = Services::Setups::Models::SetupServiceOutput;

// One role icon of a setup cell.
class MySetupRole : public engine::Component, public engine::ui::IBindable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    Domain::Enums::RolePlayingGameRole role() const { return _role; }
    void set_role(Domain::Enums::RolePlayingGameRole value);
    void SetActive(bool value) { gameObject().SetActive(value); }

private:
    engine::ui::Image* _iconImage = nullptr;
    std::shared_ptr<Descriptors::RoleIconDescriptor> _roleIconDescriptor;
    Domain::Enums::RolePlayingGameRole _role{};
};

// One cell: the title, the roles' icons (as many as it has slots), the edit button for the
// player's own setups and the built-in mark for the others. `onClick` is the edit button's.
// Parts: "_titleText", "_editbutton", "_editableContainer"; editor list "_roles".
class MySetupItemView : public engine::ui::ListCellView, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void SetData(const Setup& setup);
    void set_title(const std::string& value);
    void set_roles(std::vector<MySetupRole*> value) { _roles = std::move(value); }
    const Setup& data() const { return _data; }

    std::function<void(const Setup&)> onClick;

    Plugins::PersianSupport::PersianText* _titleText = nullptr;
    engine::ui::Button* _editbutton = nullptr;
    engine::GameObject* _editableContainer = nullptr;

protected:
    void Awake() override;

private:
    Setup _data;
    std::vector<MySetupRole*> _roles;
    engine::ScopedSubscription _editClicked;
};

class MySetupsScrollController : public ProfilePage::RowList<Setup, MySetupItemView> {
public:
    static constexpr const char* kCellLayout = "Setups/MySetupItemView";
    static constexpr float kCellSize = 272.3511f;

protected:
    const char* cellLayout() const override { return kCellLayout; }
    float CellSize(int) const override { return kCellSize; }
};

class MySetupsPagePanel : public Services::Navigation::PagePanel, public engine::ui::IBindable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void Inject(std::shared_ptr<MysetupsPagePanelController> controller) { _controller = std::move(controller); }
    void BindFields(engine::ui::FieldBinder& binder) override;

    void GetSetups();
    void SetScrollSetups(const std::vector<Setup>& setups);
    void OnClickSetubEditButton(const Setup& setup);
    void OnClickAdd();

    MySetupsScrollController* scroller() const { return _scroller; }
    engine::ui::Button* _addButton = nullptr;

protected:
    void Awake() override;
    void OnOpen() override;

private:
    void OpenDesigner(std::optional<Setup> setup);

    std::shared_ptr<MysetupsPagePanelController> _controller;
    MySetupsScrollController* _scroller = nullptr;
    DesingSetupPagePanel* _designSetupPagePanel = nullptr;
    engine::ScopedSubscription _addClicked;
};

}  // namespace Mafia::Presentation::Main::SetupsPage
