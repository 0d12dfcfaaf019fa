#pragma once
// A group's profile: badge, title, id, description, joining rules, province, members and
// capacity, and the member list. What the viewer may do follows their relation to the group:
// without a group, join an open group or ask to join a request-only one; in this group,
// leave, buy capacity, act on members as their role allows and (leaders) edit; anyone else
// may report it. The same view sits in the group panel's profile tab and on its own page.
// GroupProfile parts: the texts "descriptionText", "titleText", "memberCountText",
// "memberCapacityText", "joiningStateText", "minLevelToJoinText", "minScoreToJoinText",
// "provinceText", "uniqueIdText"; "badge"; the buttons "addMemberCountButton", "editButton",
// "joinButton", "uniqIdButton", "leaveButton", "requestJoinButton", "reportButton";
// "scrollController" (the member list). GroupMemeberItemView parts: "button",
// "userItemView", "groupRoleText", "rankText", "scoreText", "isOnlineContainer".

#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/Domain/Enums/GroupRole.hpp"
#include "Scripts/Services/Groups/Models/GroupDetailsServiceOutput.hpp"
#include "Scripts/Services/Navigation/Page.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/ui/ListView.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}
namespace engine::ui {
class Button;
class Image;
}
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Main::HomePage::Group {
class BadgeItemView;
}
namespace Mafia::Presentation::Main::User {
class UserItemView;
}
namespace Mafia::Presentation::Main::Dialogs {
struct GroupDialogServices;
}
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Dialogs {
class DialogBoxService;
}
namespace Mafia::Services::Shops {
class IShopService;
}

namespace Mafia::Presentation::Main::GroupProfilePage {

using Member = Services::Groups::Models::GroupDetailsMemberServiceOutput;
using Details = Services::Groups::Models::GroupDetailsServiceOutput;

enum class GroupProfileViewMode : std::int32_t { ViewOnly = 0, ViewAndJoin = 1, Edit = 2 };

class GroupMemeberItemView : public engine::ui::ListCellView, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void Set(const Member& member, bool isMyUser);
    void RefreshCellView() override { Set(data, isCurrentUser); }

    Member data;
    bool isCurrentUser = false;
    bool injected = false;
    std::function<void(GroupMemeberItemView&)> onClick;

    engine::ui::Button* button = nullptr;
    User::UserItemView* userItemView = nullptr;
    Plugins::PersianSupport::PersianText* groupRoleText = nullptr;
    Plugins::PersianSupport::PersianText* rankText = nullptr;
    Plugins::PersianSupport::PersianText* scoreText = nullptr;
    engine::GameObject* isOnlineContainer = nullptr;
    // Optional parts that take the own row's or another row's picture: the row's background
    // (the view's own image), the rank's, the avatar frame's and the score's backgrounds.
    engine::ui::Image* image = nullptr;
    engine::ui::Image* rankContainer = nullptr;
    engine::ui::Image* avatarFrameImage = nullptr;
    engine::ui::Image* scoreContainer = nullptr;

    // The pictures of the signed-in user's own row ("current") and of every other row.
    std::string currentSprite, defaultBackgroundSprite;
    std::string currentRankSprite, defaultBackgroundRankSprite;
    std::string currentAvatarSprite, defaultAvatarSprite;
    std::string currentScoreSprite, defaultScoreSprite;
    std::string currentIsOnlineSprite, defaultIsOnlineSprite;

protected:
    void Awake() override;

private:
    engine::ScopedSubscription _clicked;
};

class GroupProfileScrollController : public engine::Component, public engine::ui::IListViewDataSource {
public:
    static constexpr float kCellSize = 184.0842F;
    static constexpr const char* kCellLayout = "Group/GroupMemeberItemView";

    void InjectDependencies(engine::DiContainer& container) override;
    int GetNumberOfCells(engine::ui::ListView& listView) override;
    float GetCellViewSize(engine::ui::ListView& listView, int dataIndex) override;
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& listView, int dataIndex, int cellIndex) override;

    // The list shown is the given one (the shown group's own members).
    void Reload(std::vector<Member>* members);
    void RemoveItem(std::int64_t memberId);
    void RefreshShown();

    std::function<void(Member&)> onClick;

protected:
    void Awake() override;

private:
    engine::ui::ListView* _scroller = nullptr;
    std::vector<Member>* _data = nullptr;
    std::unique_ptr<engine::ui::CellTemplate> _cellTemplate;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<engine::DiContainer> _container;
};

class GroupProfile : public engine::Component, public engine::ui::IBindable {
public:
    static constexpr int kCapacityStep = 50;

    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    void Open(const Details& details);
    void Refresh(bool refreshMemberListView);
    void UpdateGroupDetails();
    void JoinGroup();
    void CheckIfRequestJoinGroup();
    void RequestJoinGroup(const std::string& message);
    void LeaveGroup();
    void ShowLeaveDialogBox(const std::string& message);
    void Leave();
    void EditGroup();
    void CopyTextToClipboard();
    void ShowAddMemberCountDialogBox();
    void BuyCapacity();
    void OpenGroupMemberDialogBox(const Member& member, std::optional<Domain::Enums::GroupRole> myRole);
    GroupProfileViewMode viewMode() const;

    Details groupData;
    std::int32_t targetCapacity = 0;
    std::function<void(std::int64_t)> onGroupIsMissing;
    std::function<void()> onJoinedGroup;
    std::function<void()> onLeftGroup;
    std::function<void()> onYouAreInAnotherGroup;

    Plugins::PersianSupport::PersianText *descriptionText = nullptr, *titleText = nullptr, *memberCountText = nullptr,
                                          *memberCapacityText = nullptr, *joiningStateText = nullptr,
                                          *minLevelToJoinText = nullptr, *minScoreToJoinText = nullptr,
                                          *provinceText = nullptr, *uniqueIdText = nullptr;
    HomePage::Group::BadgeItemView* badge = nullptr;
    engine::ui::Button *addMemberCountButton = nullptr, *editButton = nullptr, *joinButton = nullptr,
                       *uniqIdButton = nullptr, *leaveButton = nullptr, *requestJoinButton = nullptr,
                       *reportButton = nullptr;
    GroupProfileScrollController* scrollController = nullptr;

protected:
    void Awake() override;

private:
    // The join and request refusals that name the group's rules; false for any other.
    bool ShowJoinRefusal(Domain::Enums::ApiResultCode code);

    std::shared_ptr<Dialogs::GroupDialogServices> _services;
    std::shared_ptr<Services::Dialogs::DialogBoxService> _dialogService;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::Shops::IShopService> _shopService;
    std::vector<engine::ScopedSubscription> _clicks;
};

class GroupProfilePage : public Services::Navigation::Page, public engine::ui::IBindable {
public:
    GroupProfilePage();
    void BindFields(engine::ui::FieldBinder& binder) override;
    // The group profile page (made now when the scene makes its pages as they are needed), or null.
    static GroupProfilePage* Find(Services::Navigation::INavigationService& navigation);

    void OnJoinedGroup();
    void OnYouAreInAnotherGroup();

    GroupProfile* groupProfile = nullptr;
    engine::ui::Button* backButton = nullptr;
    Details groupData;
    std::function<void()> onJoinedGroup;
    std::function<void()> onYouAreInAnotherGroup;

protected:
    void Awake() override;
    void OnOpen() override;

private:
    void ReturnHome();
    engine::ScopedSubscription _back;
};

}  // namespace Mafia::Presentation::Main::GroupProfilePage
