/*
 * Feeds the chat list with cells and their heights. Reload takes the event list, measures the
 * newest part at once and leaves the rest to a job that works upwards over later frames, then lays
 * the list out again without moving the rows in view. The list view asks back through the data
 * source methods: the height comes from ViewHeight's caches, the cell from the template chosen for
 * the event. A generation counter, raised by each Reload, ends measuring jobs that belong to an
 * earlier one.
 */
#include "Scripts/Presentation/Main/HomePage/Group/Scroller/GroupChatScrollController.hpp"

#include "Scripts/Presentation/Main/HomePage/Group/Scroller/GroupEventViews.hpp"
#include "Scripts/Core/Utilities/StringUtils.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "engine/Container.hpp"
#include "engine/ui/LayoutLibrary.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::HomePage::Group::Scroller {

namespace EventModels = Services::Groups::Models::Events;

namespace {

// The types whose height depends on their text. Calculate and Get must agree on this split, as it
// decides which of the two height caches is used.
bool IsMeasured(GroupChatScrollController::Type type) {
    using T = GroupChatScrollController::Type;
    return type == T::RequestJoining || type == T::Message || type == T::Notification;
}

// Points into the event's own data, so the result is valid only while the event lives. Null means
// no text, which Calculate measures as an empty string.
const std::string* MeasuredText(const GroupChatScrollController::Event& event) {
    if (const auto* message = dynamic_cast<const EventModels::MessageGroupEvent*>(event.data.get()))
        return message->message ? &*message->message : nullptr;
    if (const auto* request = dynamic_cast<const EventModels::RequestJoiningGroupEvent*>(event.data.get()))
        return request->message ? &*request->message : nullptr;
    return nullptr;
}

}  // namespace

std::string GroupChatScrollController::ViewTemplates::Get(const Event& event, std::int64_t currentUserId) const {
    if (event.type == Type::Message || event.type == Type::Notification) {
        const auto* message = dynamic_cast<const EventModels::MessageGroupEvent*>(event.data.get());
        // A message without a user counts as someone else's and gets the other-author template.
        const bool mine = message && message->user && message->user->id == currentUserId;
        if (event.type == Type::Message) return mine ? currentUserTextMessage : otherUserTextMessage;
        return mine ? currentNotificationUserTextMessage : otherNotificationUserTextMessage;
    }
    const auto found = singleViewTemplateTable.find(event.type);
    // An empty name makes TemplateFor return null, and GetCellView then gives the list no cell.
    return found == singleViewTemplateTable.end() ? std::string() : found->second;
}

// --- heights

GroupChatScrollController::ViewHeight::Sample* GroupChatScrollController::ViewHeight::SampleFor(const std::string& layout) {
    // One sample per layout, kept even when no cell could be made, so a failed layout is not tried
    // again. Map nodes do not move, so the returned pointer stays valid as further samples are
    // added.
    if (auto found = _samples.find(layout); found != _samples.end()) return &found->second;
    Sample sample;
    const auto* cellTemplate = _owner.TemplateFor(layout);
    auto* content = _owner._scroller && _owner._scroller->scrollRect() ? _owner._scroller->scrollRect()->content() : nullptr;
    if (cellTemplate && content) {
        // A hidden copy laid out under the list's content like the real cells, so its text
        // wraps at the width a shown cell gives it.
        auto& object = cellTemplate->prefab(_owner.gameObject().scene(), &content->gameObject());
        object.set_name("[Measure " + layout + "]");
        if (_owner._container) _owner._container->InjectGameObject(object);
        sample.cell = object.GetComponent<GroupEventView>();
        if (sample.cell) {
            sample.text = sample.cell->measuredText();
            sample.minHeight = sample.cell->minHeight();
        }
        object.SetActive(false);
    }
    return &_samples.emplace(layout, sample).first->second;
}

// Fills one of two caches: static heights by event type, measured heights by event id. False means
// the height was known already, which lets MeasureTheRest leave it out of its frame quota and skip
// the final layout when nothing was new.
bool GroupChatScrollController::ViewHeight::Calculate(const Event& event) {
    const std::string layout = _owner.viewTemplates.Get(event, _owner.CurrentUserId());
    if (!IsMeasured(event.type)) {
        if (_staticHeights.contains(event.type)) return false;
        const Sample* sample = SampleFor(layout);
        float height = kDefaultStaticHeight;
        if (sample->cell) height = sample->cell->rectTransform().sizeDelta().y;
        // A template without a positive height falls back to the default, so its row does not
        // collapse.
        _staticHeights[event.type] = height > 0 ? height : kDefaultStaticHeight;
        return true;
    }
    // An event's text never changes: measured once per id until a reload without data.
    if (_dynamicHeights.contains(event.id)) return false;
    const Sample* sample = SampleFor(layout);
    float height = sample->minHeight;
    if (sample->cell && sample->text) {
        const auto cellRect = sample->cell->rectTransform().rect();
        const auto textRect = sample->text->rectTransform().rect();
        // Carries the sample's side margins over to the list's present width: a 300 wide text in a
        // 400 wide sample cell, with the list 380 wide, is measured at 300 + 380 - 400 = 280.
        const float width = textRect.width + (_owner._scroller ? _owner._scroller->rectTransform().rect().width - cellRect.width : 0);
        const auto* text = MeasuredText(event);
        // The cells show their text stripped in the same way, so the measured string must be
        // stripped too or the height would not match.
        const std::string stripped =
            Core::Utilities::StringUtils::StripSurrogatePairs(text ? std::optional<std::string>(*text) : std::nullopt)
                .value_or("");
        const float preferred = sample->text->GetPreferredValues(stripped, width).y;
        // Adds the space the cell needs around its text. With a preferred height of 90, a sample
        // cell 100 high and its text 40 high, the row is 90 + 60 = 150, or minHeight if that is
        // larger.
        height = std::max(preferred + (cellRect.height - textRect.height), sample->minHeight);
    }
    _dynamicHeights[event.id] = height;
    return true;
}

void GroupChatScrollController::ViewHeight::FinalizeCalculate() {
    for (auto& [layout, sample] : _samples)
        if (sample.cell) sample.cell->gameObject().SetActive(false);
}

// Looks up and never measures, so the list view can ask for any row cheaply; an event still
// waiting gets a placeholder height.
float GroupChatScrollController::ViewHeight::Get(const Event& event) const {
    if (IsMeasured(event.type)) {
        const auto found = _dynamicHeights.find(event.id);
        return found == _dynamicHeights.end() ? TextMessageGroupEventView::kMinHeight : found->second;
    }
    const auto found = _staticHeights.find(event.type);
    return found == _staticHeights.end() ? kDefaultStaticHeight : found->second;
}

// --- the list

void GroupChatScrollController::InjectDependencies(engine::DiContainer& container) {
    _accountService = container.TryResolve<Services::Account::IAccountService>();
    _layouts = container.TryResolve<engine::ui::LayoutLibrary>();
    // The container itself is kept because cells and samples are created later and need their own
    // injection then.
    _container = container.TryResolve<engine::DiContainer>();
}

void GroupChatScrollController::Awake() {
    _scroller = gameObject().GetComponent<engine::ui::ListView>();
    if (_scroller) _scroller->set_dataSource(this);
}

void GroupChatScrollController::Start() { StartJob(RefreshDates()); }

engine::Job GroupChatScrollController::RefreshDates() {
    // The first scroll to the end waits until the frame is over. The loop after it has no exit of
    // its own and runs for as long as the job does.
    co_await engine::WaitForEndOfFrame();
    set_scrollPosition(scrollSize());
    while (true) {
        co_await engine::WaitForSecondsRealtime(kDateRefreshSeconds);
        UpdateViewDateTimes();
    }
}

std::int64_t GroupChatScrollController::CurrentUserId() const {
    const auto account = _accountService ? _accountService->data() : nullptr;
    // Without an account the id is 0, so a message whose author has another id is drawn as someone
    // else's.
    return account ? account->userId : 0;
}

const engine::ui::CellTemplate* GroupChatScrollController::TemplateFor(const std::string& layout) {
    if (layout.empty()) return nullptr;
    // A layout the library lacks is remembered as null and not looked up again.
    if (auto found = _templates.find(layout); found != _templates.end()) return found->second.get();
    std::unique_ptr<engine::ui::CellTemplate> made;
    if (_layouts && _layouts->Contains(layout))
        made = std::make_unique<engine::ui::CellTemplate>(engine::ui::CellTemplate{layout, _layouts->PrefabFor(layout)});
    return _templates.emplace(layout, std::move(made)).first->second.get();
}

int GroupChatScrollController::GetNumberOfCells(engine::ui::ListView&) {
    return _data ? static_cast<int>(_data->size()) : 0;
}

float GroupChatScrollController::GetCellViewSize(engine::ui::ListView&, int dataIndex) {
    // Relies on GetNumberOfCells answering 0 without data; the index must lie within the current
    // list.
    return _viewHeight.Get((*_data)[static_cast<std::size_t>(dataIndex)]);
}

engine::ui::ListCellView* GroupChatScrollController::GetCellView(engine::ui::ListView& listView, int dataIndex, int) {
    const Event& event = (*_data)[static_cast<std::size_t>(dataIndex)];
    const auto* cellTemplate = TemplateFor(viewTemplates.Get(event, CurrentUserId()));
    if (!cellTemplate) return nullptr;
    auto* cell = listView.GetCellView<GroupEventView>(*cellTemplate);
    if (!cell) return nullptr;
    // Cells are recycled, so injection is done once per cell, while the callbacks below are
    // replaced on each use.
    if (!cell->injected && _container) {
        _container->InjectGameObject(cell->gameObject());
        cell->injected = true;
    }
    // The id is copied for the callbacks, as the event reference points into a vector that may
    // change before they run.
    const std::int64_t id = event.id;
    cell->onDismiss = [this, id] {
        if (onDismiss) onDismiss(id);
    };
    cell->onPermissionNotAllowed = [this, id] {
        if (onPermissionNotAllowed) onPermissionNotAllowed(id);
    };
    cell->Set(event);
    return cell;
}

void GroupChatScrollController::Reload(Events* data, bool keepScrollPosition) {
    _data = data;
    // Makes a measuring job started for an earlier Reload stop at its next check.
    ++_generation;
    _unmeasured = 0;
    if (_data) {
        const std::size_t count = _data->size();
        // With 200 events, first is 152: events 152 to 199 are measured now and 0 to 151 wait.
        // With 48 or fewer nothing waits.
        const std::size_t first = count > kMeasuredAtOnce ? count - kMeasuredAtOnce : 0;
        for (std::size_t i = first; i < count; ++i) _viewHeight.Calculate((*_data)[i]);
        _unmeasured = first;
    } else {
        // Drops the heights kept by event id; static heights and sample cells stay for the next
        // list.
        _viewHeight.ClearDynamic();
    }
    _viewHeight.FinalizeCalculate();
    // The heights must be in the caches before this, since ReloadData lays the rows out from them.
    if (_scroller) _scroller->ReloadData(keepScrollPosition ? _scroller->NormalizedScrollPosition() : 1.0F);
    if (_unmeasured > 0) StartMeasuring();
}

void GroupChatScrollController::OnEnable() {
    // A measuring job stops with the list; it goes on when the list shows again.
    if (_unmeasured > 0) StartMeasuring();
}

void GroupChatScrollController::StartMeasuring() {
    // An inactive or disabled list starts no job; _unmeasured keeps its value and OnEnable picks
    // the work up from there.
    if (gameObject().activeInHierarchy() && enabled()) StartJob(MeasureTheRest(_generation));
}

engine::Job GroupChatScrollController::MeasureTheRest(std::uint64_t generation) {
    bool changed = false;
    while (generation == _generation && _data && _unmeasured > 0) {
        co_await engine::NextFrame();
        // Reload may have run during the wait, so the generation and the data are checked again
        // before the list is touched.
        if (generation != _generation || !_data) co_return;
        // The list belongs to the group and may have shrunk without a Reload; the clamp keeps the
        // index below in range.
        _unmeasured = std::min(_unmeasured, _data->size());
        // Counts only new measurements, so known events cost no quota. With 152 new events
        // waiting, the first frame measures 150 and the second the last 2.
        for (std::size_t n = 0; n < kMeasuredPerFrame && _unmeasured > 0;)
            if (_viewHeight.Calculate((*_data)[--_unmeasured])) {
                changed = true;
                ++n;
            }
        _viewHeight.FinalizeCalculate();
    }
    if (generation != _generation || !_data || !_scroller || !changed) co_return;
    // Laid out with every height known; the rows in view stay where they are (the measured ones
    // lie above them), so the list keeps its distance from the newest event.
    const float fromEnd = _scroller->ScrollSize() - _scroller->ScrollPosition();
    _scroller->ReloadData(1.0F);
    // The distance to the end was read before the reload changed the size. At size 5000 and
    // position 4400 it is 600; if the measured rows bring the size to 6000, the position becomes
    // 5400.
    _scroller->SetScrollPosition(std::max(0.0F, _scroller->ScrollSize() - fromEnd));
}

float GroupChatScrollController::scrollPosition() const { return _scroller ? _scroller->ScrollPosition() : 0; }

void GroupChatScrollController::set_scrollPosition(float value) {
    if (_scroller) _scroller->SetScrollPosition(value);
}

float GroupChatScrollController::scrollSize() const { return _scroller ? _scroller->ScrollSize() : 0; }

bool GroupChatScrollController::IsReachedLastView() const {
    if (!_data || _data->empty() || !_scroller) return true;
    // True when less than the last row and the end padding lies below the position: with a last
    // row of 120 and padding of 20, a distance of 130 counts as reached and 140 does not. An empty
    // list counts as reached.
    return scrollSize() - scrollPosition() < _viewHeight.Get(_data->back()) + _scroller->paddingEnd();
}

void GroupChatScrollController::JumpToButtom() {
    if (_scroller && _data && !_data->empty()) _scroller->JumpToDataIndex(static_cast<int>(_data->size()) - 1, 1, 0);
}

void GroupChatScrollController::UpdateViewDateTimes() {
    if (_scroller) _scroller->RefreshActiveCellViews();
}

}  // namespace Mafia::Presentation::Main::HomePage::Group::Scroller
