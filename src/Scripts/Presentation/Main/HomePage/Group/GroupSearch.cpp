/*
 * Runs the group search from the typed filter to the opened profile. GroupSearch hooks itself to
 * the filter's and the list's callbacks in Awake, asks the group service through the service
 * runner and hands each answer to the list, which keeps its own copy and fills reusable rows from
 * it. A tap travels back the same way: the row reports itself, the list turns its index into a
 * group, and GroupSearch fetches that group's details before it navigates. A failed request offers
 * a retry that repeats the same call. The parts must be bound before Awake, which uses them
 * unchecked.
 */
#include "Scripts/Presentation/Main/HomePage/Group/GroupSearch.hpp"

#include "Scripts/Presentation/Components/On_OffSwitch.hpp"
#include "Scripts/Presentation/Components/StepperValue.hpp"
#include "Scripts/Presentation/Main/GroupProfilePage/GroupProfile.hpp"
#include "Scripts/Presentation/Main/HomePage/Group/GroupWidgets.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Enums/PageType.hpp"
#include "Scripts/Services/Groups/IGroupService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "engine/Container.hpp"
#include "engine/anim/Ease.hpp"
#include "engine/anim/TweenDriver.hpp"
#include "engine/anim/TweenManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/LayoutLibrary.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::HomePage::Group {

using Domain::Enums::ApiResultCode;
using Services::Infrastructure::ServiceResponse;
using ServiceRunners::RunStep;

// --- row

void GroupItemView::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("button", button);
    binder.Bind("groupInfoView", groupInfoView);
    // The parts bound as optional may stay null, so Set tests each of these three before use; the
    // two bound above are used without a test.
    binder.BindOptional("currentGroupTag", currentGroupTag);
    binder.BindOptional("image", image);
    binder.BindOptional("memberContainer", memberContainer);
}

void GroupItemView::Awake() {
    _clicked = button->onClick.SubscribeScoped([this] {
        // The row passes itself rather than a group, because only the list knows which group
        // stands at the row's present index.
        if (onClick) onClick(*this);
    });
}

// Rows are reused, so both outcomes are written each time: a row that last showed the user's own
// group gets the default sprites back when it is filled with another one.
void GroupItemView::Set(const GroupServiceOutput& group, bool isCurrentGroup) {
    groupInfoView->Set(group.title.value_or(""), group.badge, group.memberCount, group.memberCapacity);
    if (currentGroupTag) currentGroupTag->SetActive(false);
    if (image) image->set_sprite(isCurrentGroup ? currentGroupTagSprite : defaultBackgroundSprite);
    if (memberContainer) memberContainer->set_sprite(isCurrentGroup ? currentMemberSprite : defaultMemberSprite);
}

// --- list

void SearchGroupScrollController::InjectDependencies(engine::DiContainer& container) {
    _groupService = container.TryResolve<Services::Groups::IGroupService>();
    _container = container.TryResolve<engine::DiContainer>();
    // The template exists only if the layout library can be resolved and holds the row layout.
    // Otherwise it stays null and GetNumberOfCells reports an empty list.
    if (auto layouts = container.TryResolve<engine::ui::LayoutLibrary>(); layouts && layouts->Contains(kCellLayout))
        _cellTemplate = std::make_unique<engine::ui::CellTemplate>(engine::ui::CellTemplate{kCellLayout, layouts->PrefabFor(kCellLayout)});
}

void SearchGroupScrollController::Awake() {
    _scroller = gameObject().GetComponent<engine::ui::ListView>();
    if (_scroller) _scroller->set_dataSource(this);
}

int SearchGroupScrollController::GetNumberOfCells(engine::ui::ListView&) {
    // Returning 0 without data or template is what lets GetCellView dereference both unchecked. An
    // unset result and an empty one look the same here.
    return _data && _cellTemplate ? static_cast<int>(_data->size()) : 0;
}

float SearchGroupScrollController::GetCellViewSize(engine::ui::ListView&, int) { return kCellSize; }

engine::ui::ListCellView* SearchGroupScrollController::GetCellView(engine::ui::ListView& listView, int dataIndex, int) {
    auto* cell = listView.GetCellView<GroupItemView>(*_cellTemplate);
    if (!cell) return nullptr;
    // A reused cell comes back with its flag still set, so its game object is injected once and
    // not at every refill.
    if (!cell->injected && _container) {
        _container->InjectGameObject(cell->gameObject());
        cell->injected = true;
    }
    cell->onClick = [this](GroupItemView& row) {
        // The index is read at the time of the tap, not captured when the cell is filled, since
        // the data can change in between. The bounds test drops a tap whose row no longer has an
        // entry, for example index 4 after the list has shrunk to 4 groups.
        const int index = row.dataIndex();
        if (onClick && _data && index >= 0 && static_cast<std::size_t>(index) < _data->size())
            onClick((*_data)[static_cast<std::size_t>(index)]);
    };
    const auto& group = (*_data)[static_cast<std::size_t>(dataIndex)];
    // The user's group is looked up again for each row filled, so a reload picks up a changed
    // membership. With no service or no current group, no row is marked.
    const auto current = _groupService ? _groupService->currentGroup() : nullptr;
    cell->Set(group, current && current->id == group.id);
    return cell;
}

void SearchGroupScrollController::SetData(const std::optional<std::vector<GroupServiceOutput>>& groups) {
    // The data is stored even when the list view has not been found yet; only the reload is
    // skipped then.
    _data = groups;
    if (_scroller) _scroller->ReloadData(0);
}

void SearchGroupScrollController::RemoveItem(std::int64_t groupId) {
    if (!_data) return;
    const auto found = std::find_if(_data->begin(), _data->end(), [groupId](const auto& g) { return g.id == groupId; });
    if (found == _data->end()) return;
    _data->erase(found);
    // Unlike SetData, which reloads from 0, this keeps the scroll position, so that losing one row
    // does not throw the user back from where they were reading.
    if (_scroller) _scroller->ReloadDataKeepingPosition();
}

// --- filter

void AdvanceSearch::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("titleField", titleField);
    binder.Bind("searchButton", searchButton);
    binder.Bind("defaultButton", defaultButton);
    binder.Bind("extendedButton", extendedButton);
    binder.Bind("downExtendedButtonIcon", downExtendedButtonIcon);
    binder.Bind("upExtendedButtonIcon", upExtendedButtonIcon);
    binder.Bind("header", header);
    binder.Bind("advancedObjects", advancedObjects);
    binder.Bind("firstValueLevelStepper", firstValueLevelStepper);
    binder.Bind("secondValueLevelStepper", secondValueLevelStepper);
    binder.Bind("firstValueMemberStepper", firstValueMemberStepper);
    binder.Bind("secondValueMemberStepper", secondValueMemberStepper);
    binder.Bind("canJoinSwitch", canJoinSwitch);
    binder.Bind("province", province);
}

void AdvanceSearch::Awake() {
    _controls.push_back(searchButton->onClick.SubscribeScoped([this] {
        // The filter is read at the moment of the click, so edits to the controls have no effect
        // on the results until then.
        if (onClickSearchButton) onClickSearchButton(Get());
    }));
    _controls.push_back(defaultButton->onClick.SubscribeScoped([this] { SetDefaultValues(); }));
    _controls.push_back(extendedButton->onClick.SubscribeScoped([this] { Extended(); }));
    // The member range stays a range: the other end follows, without its own change event.
    _controls.push_back(firstValueMemberStepper->onValueChange.SubscribeScoped([this](int value) {
        // With a range of 5 to 10, raising the first stepper to 12 also moves the second to 12.
        // The silent setter keeps the two handlers from calling each other.
        if (secondValueMemberStepper->intValue() < value) secondValueMemberStepper->SetValueSilently(value);
    }));
    _controls.push_back(secondValueMemberStepper->onValueChange.SubscribeScoped([this](int value) {
        if (firstValueMemberStepper->intValue() > value) firstValueMemberStepper->SetValueSilently(value);
    }));
    // The controls' visibility is brought in line with the flag here, since Extended touches it
    // only when the user toggles.
    advancedObjects->SetActive(isActiveAdvancedSearch);
}

Services::Groups::Models::SearchGroupServiceInput AdvanceSearch::Get() const {
    Services::Groups::Models::SearchGroupServiceInput input;
    input.title = titleField->text();
    // With the filter collapsed only the title is filled in, and the other fields stay as the
    // model creates them. A member range of 5 to 10 set earlier is therefore kept in the steppers
    // but not sent until the filter is expanded again.
    if (!isActiveAdvancedSearch) return input;
    input.canJoin = canJoinSwitch->isOn();
    input.minMemberCount = firstValueMemberStepper->intValue();
    input.maxMemberCount = secondValueMemberStepper->intValue();
    input.minLevel = firstValueLevelStepper->intValue();
    input.maxLevel = secondValueLevelStepper->intValue();
    // The dropdown's index is cast straight to the enum, so the order of its options must match
    // the enum's values.
    input.province = static_cast<Domain::Enums::Province>(province->value());
    return input;
}

// Resets the controls only: it neither starts a search nor expands or collapses the filter. Both
// ends of each range are written here, so the range handlers from Awake are not needed and the
// silent setters bypass them.
void AdvanceSearch::SetDefaultValues() {
    titleField->set_text("");
    firstValueLevelStepper->SetValueSilently(0);
    secondValueLevelStepper->SetValueSilently(0);
    firstValueMemberStepper->SetValueSilently(1);
    secondValueMemberStepper->SetValueSilently(1);
    canJoinSwitch->SetValueSilently(true);
    province->SetValueWithoutNotify(0);
}

void AdvanceSearch::SetAdvancedAlpha(float alpha) {
    // Without a canvas group on the controls the alpha is left alone, and they simply appear and
    // disappear with their active state.
    if (auto* group = advancedObjects->GetComponent<engine::ui::CanvasGroup>()) group->set_alpha(alpha);
}

void AdvanceSearch::Extended() {
    // Flipped first: the target height, the branch and the icons below all read the new state.
    // From collapsed, the flag becomes true and the frame heads from 435 to 946 with the default
    // sizes.
    isActiveAdvancedSearch = !isActiveAdvancedSearch;
    auto& tweens = engine::anim::Tweens(engine());
    // A second tap can come while the frame is still moving. The earlier sequence is stopped so
    // that two of them do not drive the same height, or leave the controls in the state of the
    // abandoned direction.
    if (_extending) _extending->Kill();
    _extending = tweens.CreateSequence(*this);
    auto* frame = header;
    // The getter reads the frame's live height, so a reversal half way has the actual height to
    // work from. The setter changes y only and keeps the current width.
    engine::anim::Property<float> height{[frame] { return frame->sizeDelta().y; },
                                         [frame](float y) { frame->set_sizeDelta({frame->sizeDelta().x, y}); }};
    auto grow = tweens.To<float>(*this, std::move(height), isActiveAdvancedSearch ? maxYSizeDelta : defaultYSizeDelta, 0.25);
    grow->SetEase(engine::anim::Ease::OutQuad);
    if (isActiveAdvancedSearch) {
        // Expanding: the controls come in, the frame grows, then they show at once.
        advancedObjects->SetActive(true);
        _extending->Append(grow).AppendCallback([this] { SetAdvancedAlpha(1); });
    } else {
        // Collapsing: the controls vanish at once while the frame shrinks; then they go.
        SetAdvancedAlpha(0);
        _extending->Append(grow).AppendCallback([this] { advancedObjects->SetActive(false); });
    }
    downExtendedButtonIcon->SetActive(!isActiveAdvancedSearch);
    upExtendedButtonIcon->SetActive(isActiveAdvancedSearch);
}

void AdvanceSearch::OnDestroy() {
    // The sequence's callbacks capture this component and its tween writes to the frame, so
    // neither may run on after the component is destroyed.
    if (_extending) _extending->Kill();
}

// --- the search panel

void GroupSearch::InjectDependencies(engine::DiContainer& container) {
    _serviceRunner = container.TryResolve<ServiceRunners::ServiceRunner>();
    _navigation = container.TryResolve<Services::Navigation::INavigationService>();
    _messageBoxes = container.TryResolve<Services::Dialogs::IMessageBoxService>();
    _groupService = container.TryResolve<Services::Groups::IGroupService>();
}

void GroupSearch::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("zeroResultFoundObject", zeroResultFoundObject);
    binder.Bind("scrollController", scrollController);
    binder.Bind("advanceSearch", advanceSearch);
}

void GroupSearch::Awake() {
    advanceSearch->onClickSearchButton = [this](const auto& input) { Search(input); };
    scrollController->onClick = [this](const GroupServiceOutput& group) { GetGroupDetails(group); };
}

void GroupSearch::PopulateGroupListView(const std::optional<std::vector<GroupServiceOutput>>& groups) {
    // The notice shows for a missing result as well as for an empty one.
    zeroResultFoundObject->SetActive(!groups || groups->empty());
    scrollController->SetData(groups);
}

void GroupSearch::Open() {
    // Clears the results of the last opening, so old rows are not shown while the request runs.
    // The empty list also brings up the notice until an answer fills it.
    PopulateGroupListView(std::vector<GroupServiceOutput>{});
    LoadRandom();
}

void GroupSearch::LoadRandom() {
    if (!_serviceRunner || !_groupService) return;
    using Response = ServiceResponse<std::vector<GroupServiceOutput>>;
    // The answer can arrive after the panel is gone. The callbacks hold this reference instead of
    // a bare pointer and give up when it yields null.
    auto self = engine::MakeRef(*this);
    auto groups = _groupService;
    RunStep<Response>(
        _serviceRunner, "GetRandomGroups", false, [groups](auto callback) { return groups->GetRandomGroups(std::move(callback)); },
        [self](const Response& response) {
            auto* search = self.Get();
            if (!search) return;
            if (response.isSucceeded) search->PopulateGroupListView(response.output);
            else search->_serviceRunner->PrompRetryOrCancell(response, [self] {
                // The retry calls LoadRandom and not Open, so the list is not cleared again.
                if (auto* s = self.Get()) s->LoadRandom();
            });
        });
}

void GroupSearch::Search(const Services::Groups::Models::SearchGroupServiceInput& input) {
    if (!_serviceRunner || !_groupService) return;
    using Response = ServiceResponse<std::vector<GroupServiceOutput>>;
    auto self = engine::MakeRef(*this);
    auto groups = _groupService;
    RunStep<Response>(
        _serviceRunner, "SearchGroups", false, [groups, input](auto callback) { return groups->Search(input, std::move(callback)); },
        [self, input](const Response& response) {
            auto* search = self.Get();
            if (!search) return;
            if (response.isSucceeded) search->PopulateGroupListView(response.output);
            else search->_serviceRunner->PrompRetryOrCancell(response, [self, input] {
                // The input was captured by value, so a retry repeats the search that failed even
                // if the controls have been edited since.
                if (auto* s = self.Get()) s->Search(input);
            });
        });
}

void GroupSearch::GetGroupDetails(const GroupServiceOutput& group) {
    if (!_serviceRunner || !_groupService) return;
    using Response = ServiceResponse<Services::Groups::Models::GroupDetailsServiceOutput>;
    auto self = engine::MakeRef(*this);
    auto groups = _groupService;
    const std::int64_t id = group.id;
    RunStep<Response>(
        _serviceRunner, "GetGroupDetails", false, [groups, id](auto callback) { return groups->GetDetails(id, std::move(callback)); },
        [self, group](const Response& response) {
            auto* search = self.Get();
            if (!search) return;
            if (response.isSucceeded && response.output) {
                if (auto* page = search->_navigation ? GroupProfilePage::GroupProfilePage::Find(*search->_navigation) : nullptr) {
                    // The page must have its data before it is opened. If there is no navigation
                    // service or no such page, the answer is dropped quietly.
                    page->groupData = *response.output;
                    search->_navigation->Open(Services::Enums::PageType::GroupProfile);
                }
            } else if (response.resultCode == ApiResultCode::NotFound) {
                // A group that no longer exists cannot be helped by a retry, so the user is told
                // and its row is taken out.
                search->_messageBoxes->Error(GroupMissingText, ServiceRunners::ErrorCaption, nullptr);
                search->scrollController->RemoveItem(group.id);
            } else {
                // Also reached by a succeeded answer that carries no output, unless its code is
                // NotFound.
                search->_serviceRunner->PrompRetryOrCancell(response, [self, group] {
                    if (auto* s = self.Get()) s->GetGroupDetails(group);
                });
            }
        });
}

}  // namespace Mafia::Presentation::Main::HomePage::Group
