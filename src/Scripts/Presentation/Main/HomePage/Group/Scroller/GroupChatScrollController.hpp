#pragma once
// The group chat's list: the data source of the recycling list view on the same object. It
// shows the group's own event list (the very object, not a copy), each event drawn by the
// cell template of its type: messages and notifications by their own-author or other-author
// template, every other type by the template of its type.
//
// Cell heights: join requests, messages and notifications are measured from their texts, one
// hidden sample cell per template laid out like the real cells; the others take their
// template's height. A measured height is kept per event id (an event's text never changes),
// so a reload measures only the events it has not seen; a reload without data forgets them.
// The shown cells rewrite their elapsed times once a minute.

#include "Scripts/Domain/Enums/GroupEventType.hpp"
#include "Scripts/Services/Groups/Models/GroupEventServiceOutput.hpp"
#include "engine/Job.hpp"
#include "engine/Object.hpp"
#include "engine/ui/ListView.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Mafia::Services::Account {
class IAccountService;
}
namespace engine::ui {
class LayoutLibrary;
class Text;
}  // namespace engine::ui

namespace Mafia::Presentation::Main::HomePage::Group::Scroller {

class GroupEventView;

class GroupChatScrollController : public engine::Component, public engine::ui::IListViewDataSource {
public:
    using Event = Services::Groups::Models::GroupEventServiceOutput;
    using Events = std::vector<Event>;
    using Type = Domain::Enums::GroupEventType;

    // The cell layouts, by event type (messages and notifications by author).
    struct ViewTemplates {
        std::string currentUserTextMessage = "Group/CurrentUserTextMessage";
        std::string otherUserTextMessage = "Group/OtherUserTextMessage";
        std::string currentNotificationUserTextMessage = "Group/CurrentUserNotification";
        std::string otherNotificationUserTextMessage = "Group/OtherUserNotification";
        std::map<Type, std::string> singleViewTemplateTable = {
            {Type::RequestJoining, "Group/RequestJoinGroupEventView"}, {Type::JoiningResult, "Group/JoinResultGroupEventView"},
            {Type::Join, "Group/JoinGroupEventView"},                   {Type::Left, "Group/LeftGroupEventView"},
            {Type::ChangedRole, "Group/ChangeRoleGroupEventView"},      {Type::Kicked, "Group/KickGroupEventView"},
            {Type::Edited, "Group/EditGroupEventView"}};
        // The layout of the event's cell; "" for a type without one.
        std::string Get(const Event& event, std::int64_t currentUserId) const;
    };

    // The measuring side of the list.
    class ViewHeight {
    public:
        explicit ViewHeight(GroupChatScrollController& owner) : _owner(owner) {}
        // True when it measured (a height not known before).
        bool Calculate(const Event& event);
        void FinalizeCalculate();
        float Get(const Event& event) const;
        void ClearDynamic() { _dynamicHeights.clear(); }
        std::size_t dynamicCount() const { return _dynamicHeights.size(); }

    private:
        struct Sample {
            GroupEventView* cell = nullptr;
            engine::ui::Text* text = nullptr;  // the cell's measured text, null for static cells
            float minHeight = 0;
        };
        Sample* SampleFor(const std::string& layout);

        GroupChatScrollController& _owner;
        std::unordered_map<std::int64_t, float> _dynamicHeights;
        std::map<Type, float> _staticHeights;
        std::map<std::string, Sample> _samples;
    };

    static constexpr float kDefaultStaticHeight = 120;
    static constexpr double kDateRefreshSeconds = 60;
    // A reload measures the newest events at once (more than a screenful); the older ones are
    // measured over the next frames, this many a frame, and laid out again when all are known.
    static constexpr std::size_t kMeasuredAtOnce = 48;
    static constexpr std::size_t kMeasuredPerFrame = 150;

    void InjectDependencies(engine::DiContainer& container) override;

    int GetNumberOfCells(engine::ui::ListView& listView) override;
    float GetCellViewSize(engine::ui::ListView& listView, int dataIndex) override;
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& listView, int dataIndex, int cellIndex) override;

    // Shows `data` (null: nothing, and the measured heights are forgotten): at the normalized
    // position the list has now when keepScrollPosition, else at the newest event.
    void Reload(Events* data, bool keepScrollPosition);
    // How many of the shown events wait for their height (they take the least height meanwhile).
    std::size_t unmeasuredCount() const { return _unmeasured; }
    float scrollPosition() const;
    void set_scrollPosition(float value);
    float scrollSize() const;
    bool IsReachedLastView() const;
    void JumpToButtom();
    void UpdateViewDateTimes();

    const Events* data() const { return _data; }
    engine::ui::ListView* scroller() const { return _scroller; }
    const ViewHeight& viewHeight() const { return _viewHeight; }
    ViewTemplates viewTemplates;

    std::function<void(std::int64_t)> onDismiss;
    std::function<void(std::int64_t)> onPermissionNotAllowed;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    friend class ViewHeight;
    std::int64_t CurrentUserId() const;
    const engine::ui::CellTemplate* TemplateFor(const std::string& layout);
    engine::Job RefreshDates();
    engine::Job MeasureTheRest(std::uint64_t generation);
    void StartMeasuring();

    engine::ui::ListView* _scroller = nullptr;
    Events* _data = nullptr;
    std::size_t _unmeasured = 0;  // the events [0, _unmeasured) are still to measure, newest first
    std::uint64_t _generation = 0;
    ViewHeight _viewHeight{*this};
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<engine::ui::LayoutLibrary> _layouts;
    std::shared_ptr<engine::DiContainer> _container;
    std::map<std::string, std::unique_ptr<engine::ui::CellTemplate>> _templates;
};

}  // namespace Mafia::Presentation::Main::HomePage::Group::Scroller
