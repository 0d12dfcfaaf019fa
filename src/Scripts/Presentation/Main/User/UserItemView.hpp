#pragma once
// A player's line: the avatar and the display name. While it exists it follows the signed-in
// player's name changes for the line that shows the signed-in player's id. Its parts: "avatarView"
// (an AvatarItemView) and "displayName" (a DisplayName).

#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Startup::Models {
class AccountDetailsServiceOutput;
}

namespace Mafia::Presentation::Main::User {

class AvatarItemView;
class DisplayName;

class UserItemView : public engine::Component, public engine::ui::IBindable {
public:
    void InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    // An empty name keeps the one shown before.
    void Set(std::int64_t userId, const Core::Utilities::AvatarDetailsModel& avatarDetails,
             const std::string& displayName, bool isMyUser);

    AvatarItemView* avatarItemView() const { return _avatarItemView; }
    DisplayName* displayNameText() const { return _displayNameText; }
    const std::string& displayName() const { return _displayName; }
    void set_displayName(const std::string& value);
    std::int64_t userId() const { return _userId; }
    void set_userId(std::int64_t value) { _userId = value; }
    bool isMyUser() const { return _isMyUser; }

protected:
    void OnDestroy() override;

private:
    // Follows the name changes of the account object of the moment (there is none before the
    // first game data; the next Set tries again).
    void FollowAccount();
    void OnDisplayNameChanged(const std::string& newName);

    AvatarItemView* _avatarItemView = nullptr;
    DisplayName* _displayNameText = nullptr;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::int64_t _userId = 0;
    std::string _displayName;
    bool _isMyUser = false;
    std::weak_ptr<Services::Startup::Models::AccountDetailsServiceOutput> _followed;
    engine::ScopedSubscription _displayNameSubscription;
};

}  // namespace Mafia::Presentation::Main::User
