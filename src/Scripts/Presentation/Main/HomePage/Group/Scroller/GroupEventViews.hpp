#pragma once
// The cells of the group chat, one view per event type: the base writes the elapsed time and
// wires the cell's tap; each type writes its names and texts. Join requests carry the
// leaders' answer buttons; messages and notifications their author's look and role. A tap on
// a message or a join request opens the chat member dialog with the actions the viewer may
// take.
// Base parts: "captionText", "dateText", optional "button". Join request: "acceptButton",
// "declineButton", "requestMessageText". Join result: "image", "message1Text",
// "message2Text". Role change: "groupRoleText". Kick: "kickedUserDisplayNameText". Message
// and notification: "userItemView", "groupRoleText", "messageText".

#include "Scripts/Domain/Enums/GroupRole.hpp"
#include "Scripts/Services/Groups/Models/GroupDetailsMemberServiceOutput.hpp"
#include "Scripts/Services/Groups/Models/GroupEventServiceOutput.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/ui/ListView.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Presentation::Main::User {
class UserItemView;
}
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Dialogs {
class DialogBoxService;
class IMessageBoxService;
}  // namespace Mafia::Services::Dialogs
namespace Mafia::Services::Groups {
class IGroupService;
}

namespace Mafia::Presentation::Main::HomePage::Group::Scroller {

class GroupEventView : public engine::ui::ListCellView, public engine::ui::IBindable {
public:
    using Event = Services::Groups::Models::GroupEventServiceOutput;
    using Member = Services::Groups::Models::GroupDetailsMemberServiceOutput;

    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    virtual void Set(const Event& event);
    void RefreshCellView() override;
    virtual void OpenUserDialogBox() {}
    void Dismiss();
    bool IsCurrentUser(std::int64_t userId) const;
    // The current group's member with that id, or null.
    Member* GetUser(std::int64_t id) const;

    // The text whose height sets the cell's (null: a cell of fixed height) and the least
    // height of the cell.
    virtual engine::ui::Text* measuredText() const { return nullptr; }
    virtual float minHeight() const { return 0; }

    const Event& groupEvent() const { return _groupEvent; }
    std::int64_t id() const { return _groupEvent.id; }

    bool injected = false;
    std::function<void()> onDismiss;
    std::function<void()> onPermissionNotAllowed;

    engine::ui::Text* captionText = nullptr;
    Plugins::PersianSupport::PersianText* dateText = nullptr;
    engine::ui::Button* button = nullptr;

protected:
    void Awake() override;
    void WriteDate();
    void SetCaption(const std::optional<std::string>& name);

    Event _groupEvent;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::Groups::IGroupService> _groupService;
    std::shared_ptr<Services::Dialogs::DialogBoxService> _dialogService;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;

private:
    engine::ScopedSubscription _tapped;
};

class RequestJoinGroupEventView : public GroupEventView {
public:
    static constexpr float kMinHeight = 188;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void Set(const Event& event) override;
    void OpenUserDialogBox() override;
    void RespondRequest(bool accept);
    engine::ui::Text* measuredText() const override;
    float minHeight() const override { return _minHeight; }

    engine::ui::Button* acceptButton = nullptr;
    engine::ui::Button* declineButton = nullptr;
    engine::ui::Text* requestMessageText = nullptr;
    float _minHeight = kMinHeight;

protected:
    void Awake() override;

private:
    std::string _message;
    std::int64_t _applicantId = 0;
    engine::ScopedSubscription _accepted;
    engine::ScopedSubscription _declined;
};

class JoinResultGroupEventView : public GroupEventView {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void Set(const Event& event) override;

    std::string greenSprite;
    std::string defaultSprite;
    engine::ui::Image* image = nullptr;
    Plugins::PersianSupport::PersianText* message1Text = nullptr;
    Plugins::PersianSupport::PersianText* message2Text = nullptr;
};

// Join, leave and edit cells: the name of the member the event is about.
class NamedGroupEventView : public GroupEventView {
public:
    void Set(const Event& event) override;
};

class ChangeRoleGroupEventView : public GroupEventView {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void Set(const Event& event) override;
    engine::ui::Text* groupRoleText = nullptr;
};

class KickGroupEventView : public GroupEventView {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void Set(const Event& event) override;
    engine::ui::Text* kickedUserDisplayNameText = nullptr;
};

// Messages and notifications.
class TextMessageGroupEventView : public GroupEventView {
public:
    static constexpr float kMinHeight = 151.5F;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void Set(const Event& event) override;
    void SetMessage(const Member& user, bool isCurrentUser);
    void OpenUserDialogBox() override;
    engine::ui::Text* measuredText() const override;
    float minHeight() const override { return _minHeight; }

    User::UserItemView* userItemView = nullptr;
    Plugins::PersianSupport::PersianText* groupRoleText = nullptr;
    engine::ui::Text* messageText = nullptr;
    float _minHeight = kMinHeight;

private:
    std::string _message;
    std::int64_t _authorId = 0;
    Domain::Enums::GroupRole _authorRole = Domain::Enums::GroupRole::Member;
};

// The Persian name of a role ("" for a number outside the roles).
std::string GroupRoleName(Domain::Enums::GroupRole role);
// Whether a viewer of role `viewer` may delete what an author of role `author` wrote.
bool OutranksForDelete(std::optional<Domain::Enums::GroupRole> viewer, Domain::Enums::GroupRole author);

}  // namespace Mafia::Presentation::Main::HomePage::Group::Scroller
