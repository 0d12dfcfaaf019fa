#pragma once
// The signed-in player's own profile (page 1600): a header from the cached account (name,
// avatar, unique code, group) and a tab bar with the statistics, the game history and the
// achievements. Every opening fills the header and reopens the tab chosen last, which fetches
// its data again. The header renames the player, copies the unique code and opens the avatar
// page. Its parts: "_tabController"; optional "_uniqueCodeText", "_displayName", "_avatar",
// "_group" with "_groupTitleText" and "_groupBadge", "_changeDisplayNameButton", "_copyUniqcodeButton".

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Presentation/Main/MyProfilePage/ProfilePageController.hpp"
#include "Scripts/Services/Navigation/Page.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
}
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Components {
class TabController;
}
namespace Mafia::Presentation::Main::HomePage::Group {
class BadgeItemView;
}  // namespace Mafia::Presentation::Main::HomePage::Group
namespace Mafia::Presentation::Main::User {
class AvatarItemView;
class DisplayName;
}  // namespace Mafia::Presentation::Main::User

namespace Mafia::Presentation::Main::MyProfilePage {

class MyProfilePage : public Services::Navigation::Page,
                      public engine::ui::IBindable,
                      public Core::MVC::IView<ProfilePageController> {
public:
    static constexpr const char* IndexNotFound = "Index Not Found In MyProfilePage";

    MyProfilePage() { type = Services::Enums::PageType::MyProfile; }

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;
    void Inject(std::shared_ptr<ProfilePageController> controller) { _controller = std::move(controller); }

    std::shared_ptr<ProfilePageController> controller() const override { return _controller; }
    void set_controller(std::shared_ptr<ProfilePageController> value) override { _controller = std::move(value); }

    void SetAccountData();
    void SelectTabButtons(int index);
    void OpenShopAvatar();
    void ShowChangeDisplayNameDialogBox();
    void OnDisplayNameChanged(const std::string& oldName, const std::string& newName);

    int lastIndex() const { return _lastIndex; }
    Components::TabController* tabController() const { return _tabController; }

protected:
    void Awake() override;
    void OnOpen() override;

private:
    std::shared_ptr<ProfilePageController> _controller;
    Components::TabController* _tabController = nullptr;
    Plugins::PersianSupport::PersianText* _uniqueCodeText = nullptr;
    Plugins::PersianSupport::PersianText* _groupTitleText = nullptr;
    HomePage::Group::BadgeItemView* _groupBadge = nullptr;
    User::DisplayName* _displayName = nullptr;
    User::AvatarItemView* _avatar = nullptr;
    engine::GameObject* _group = nullptr;
    engine::ui::Button* _changeDisplayNameButton = nullptr;
    engine::ui::Button* _copyUniqcodeButton = nullptr;
    int _lastIndex = 0;
    std::vector<engine::ScopedSubscription> _wiring;
};

}  // namespace Mafia::Presentation::Main::MyProfilePage
