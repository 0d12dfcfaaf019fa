/*
 * Declares a search panel made of a filter, a list and its rows, joined by callbacks so that the
 * lower parts know nothing of the panel. The filter turns its controls into a search input, the
 * panel turns that into a request, and the list keeps the resulting groups and serves them to a
 * list view as reusable rows. Raw pointers are parts filled in by the field binder or found on the
 * game object, while services are shared. Dependencies may be missing, in which case requests are
 * not started or the list stays empty.
 */
#pragma once
// The group search, placed on the out-of-group face and on the groups tab: random groups on
// opening, a filter (title; when expanded member and level ranges, a province and a can-join
// switch) that searches instead, and rows that open the group's profile page.
// GroupSearch parts: "zeroResultFoundObject", "scrollController", "advanceSearch".
// AdvanceSearch parts: "titleField", "searchButton", "defaultButton", "extendedButton",
// "advancedObjects", the steppers "firstValueLevelStepper", "secondValueLevelStepper",
// "firstValueMemberStepper", "secondValueMemberStepper", "canJoinSwitch", "province".
// GroupItemView parts: "button", "groupInfoView", optional "currentGroupTag", "image".

#include "Scripts/Services/Groups/Models/GroupServiceInputs.hpp"
#include "Scripts/Services/Groups/Models/GroupServiceOutput.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/ui/ListView.hpp"
#include "engine/anim/Sequence.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine::ui {
class Button;
class Dropdown;
class Image;
class InputField;
class LayoutLibrary;
class RectTransform;
}  // namespace engine::ui
namespace Mafia::Presentation::Components {
class On_OffSwitch;
class StepperValue;
}  // namespace Mafia::Presentation::Components
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
}
namespace Mafia::Services::Groups {
class IGroupService;
}
namespace Mafia::Services::Navigation {
class INavigationService;
}

namespace Mafia::Presentation::Main::HomePage::Group {

class GroupInfoView;
using Services::Groups::Models::GroupServiceOutput;

// One reusable row. It keeps no copy of its group, only what Set last wrote into its parts, so
// whoever handles a tap must look the group up by the row's index.
class GroupItemView : public engine::ui::ListCellView, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void Set(const GroupServiceOutput& group, bool isCurrentGroup);

    // The sprite strings are handed to the images as they are. Each pair has one for the user's
    // own group and one for the rest, and Set picks from both pairs by the same flag.
    std::string currentGroupTagSprite;
    std::string defaultBackgroundSprite;
    // The member count's background: one for the user's own group, one for the others.
    std::string currentMemberSprite;
    std::string defaultMemberSprite;
    // Assigned again by the list each time the row is filled; a tap with nothing assigned is
    // ignored.
    std::function<void(GroupItemView&)> onClick;
    // Set by the list after it has injected the row, and kept while the row is reused.
    bool injected = false;
    engine::ui::Button* button = nullptr;
    engine::ui::Image* image = nullptr;
    engine::ui::Image* memberContainer = nullptr;
    engine::GameObject* currentGroupTag = nullptr;
    GroupInfoView* groupInfoView = nullptr;

protected:
    void Awake() override;

private:
    // The handler captures the row, so the subscription is held by the row itself.
    engine::ScopedSubscription _clicked;
};

// Feeds the list view from its own copy of the groups. That copy changes only through SetData and
// RemoveItem, and both reload the view afterwards so that rows and indices keep matching.
class SearchGroupScrollController : public engine::Component, public engine::ui::IListViewDataSource {
public:
    // The same size is reported for each row, whatever its content.
    static constexpr float kCellSize = 162;
    // Looked up in the layout library during injection; if it is not there, the list shows no
    // rows.
    static constexpr const char* kCellLayout = "Group/GroupItemView";

    void InjectDependencies(engine::DiContainer& container) override;
    int GetNumberOfCells(engine::ui::ListView& listView) override;
    float GetCellViewSize(engine::ui::ListView& listView, int dataIndex) override;
    engine::ui::ListCellView* GetCellView(engine::ui::ListView& listView, int dataIndex, int cellIndex) override;

    void SetData(const std::optional<std::vector<GroupServiceOutput>>& groups);
    // An id that is not in the list, or a call before there is data, changes nothing and causes no
    // reload.
    void RemoveItem(std::int64_t groupId);
    const std::optional<std::vector<GroupServiceOutput>>& data() const { return _data; }

    // The argument refers into the list's own data and is valid only until the next SetData or
    // RemoveItem, so a handler that works later must copy it.
    std::function<void(const GroupServiceOutput&)> onClick;

protected:
    void Awake() override;

private:
    engine::ui::ListView* _scroller = nullptr;
    // Unset until the first SetData, and again when a result without a list is passed in.
    std::optional<std::vector<GroupServiceOutput>> _data;
    std::unique_ptr<engine::ui::CellTemplate> _cellTemplate;
    std::shared_ptr<Services::Groups::IGroupService> _groupService;
    std::shared_ptr<engine::DiContainer> _container;
};

class AdvanceSearch : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    Services::Groups::Models::SearchGroupServiceInput Get() const;
    void SetDefaultValues();
    // Toggles between the two states, so a second call undoes the first.
    void Extended();

    // More than a display state: it also decides whether Get includes the advanced values in the
    // search.
    bool isActiveAdvancedSearch = false;
    // The frame heights that Extended animates to: this one when expanded, the next when
    // collapsed. The width is not affected.
    float maxYSizeDelta = 946;
    float defaultYSizeDelta = 435;
    std::function<void(const Services::Groups::Models::SearchGroupServiceInput&)> onClickSearchButton;

    engine::ui::InputField* titleField = nullptr;
    engine::ui::Button* searchButton = nullptr;
    engine::ui::Button* defaultButton = nullptr;
    engine::ui::Button* extendedButton = nullptr;
    engine::GameObject* downExtendedButtonIcon = nullptr;
    engine::GameObject* upExtendedButtonIcon = nullptr;
    // The frame, whose height grows when expanded, and the advanced controls, faded in and out.
    engine::ui::RectTransform* header = nullptr;
    engine::GameObject* advancedObjects = nullptr;
    Components::StepperValue* firstValueLevelStepper = nullptr;
    Components::StepperValue* secondValueLevelStepper = nullptr;
    Components::StepperValue* firstValueMemberStepper = nullptr;
    Components::StepperValue* secondValueMemberStepper = nullptr;
    Components::On_OffSwitch* canJoinSwitch = nullptr;
    engine::ui::Dropdown* province = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetAdvancedAlpha(float alpha);

    // Holds the subscriptions to the three buttons and the two member steppers, whose handlers
    // capture this component.
    std::vector<engine::ScopedSubscription> _controls;
    // The last expand or collapse animation, null until the first one. It is kept so that the next
    // toggle or the destruction can stop it.
    std::shared_ptr<engine::anim::Sequence> _extending;
};

class GroupSearch : public engine::Component, public engine::ui::IBindable {
public:
    static constexpr const char* GroupMissingText = "گروه مورد نظر یافت نشد";

    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;
    // To be called at each showing: it drops the previous results and asks for random groups, but
    // leaves the filter's controls as the user set them.
    void Open();
    void Search(const Services::Groups::Models::SearchGroupServiceInput& input);
    void GetGroupDetails(const GroupServiceOutput& group);
    // Sets the notice and the list together, so results should go through here and not straight to
    // the list.
    void PopulateGroupListView(const std::optional<std::vector<GroupServiceOutput>>& groups);

    engine::GameObject* zeroResultFoundObject = nullptr;
    SearchGroupScrollController* scrollController = nullptr;
    AdvanceSearch* advanceSearch = nullptr;

protected:
    void Awake() override;

private:
    // Kept apart from Open so that a retry can ask again without emptying the list.
    void LoadRandom();

    // Requests need both the runner and the group service; without either, loading, searching and
    // fetching details return at once.
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Navigation::INavigationService> _navigation;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxes;
    std::shared_ptr<Services::Groups::IGroupService> _groupService;
};

}  // namespace Mafia::Presentation::Main::HomePage::Group
