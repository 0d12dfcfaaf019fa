#pragma once
// The avatar page (800): the player's look drawn large, following every change of it, and the
// tabs of the owned avatars, frames and crowns and of those for sale. Each opening starts on
// the first tab. Parts: "mainAvatar" (an AvatarItemView) and the tab bar below the page.

#include "Scripts/Services/Navigation/Page.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>

namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Presentation::Components {
class TabController;
}
namespace Mafia::Presentation::Main::User {
class AvatarItemView;
}

namespace Mafia::Presentation::Main::AvatarPage {

class AvatarPage : public Services::Navigation::Page, public engine::ui::IBindable {
public:
    AvatarPage();

    void InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    void SetMainAvatar();

    User::AvatarItemView* mainAvatar() const { return _mainAvatar; }
    Components::TabController* tab() const { return _tab; }

protected:
    void OnOpen() override;

private:
    User::AvatarItemView* _mainAvatar = nullptr;
    Components::TabController* _tab = nullptr;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    engine::ScopedSubscription _avatarChanged;
};

}  // namespace Mafia::Presentation::Main::AvatarPage
