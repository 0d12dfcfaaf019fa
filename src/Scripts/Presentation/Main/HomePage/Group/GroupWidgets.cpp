/*
 * Fills the badge and group card views used by the group pages. A badge goes through SetBadge
 * whichever way it is chosen: the model is stored, then its ids are looked up in the catalogue and
 * the sprites are put on the two images. SetIcon, SetBackground and SetRandomBadge work out ids
 * and hand a model back to SetBadge. The card's setters keep their value and copy it to the label
 * when that label is bound, so the getters answer even without labels.
 */
#include "Scripts/Presentation/Main/HomePage/Group/GroupWidgets.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Descriptors/BadgeIconDescriptor.hpp"
#include "engine/Container.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::HomePage::Group {

using Descriptors::EntryOrFirst;

void BadgeItemView::InjectDependencies(engine::DiContainer& container) {
    if (!badgeIconDescriptor) badgeIconDescriptor = container.TryResolve<Descriptors::BadgeIconDescriptor>();
}

void BadgeItemView::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("icon", icon);
    binder.Bind("background", background);
    binder.BindOptional("button", button);
}

void BadgeItemView::Awake() {
    if (button) _clicked = button->onClick.SubscribeScoped([this] {
        if (onClick) onClick(_badgeModel);
    });
}

// Stores the model as given, so badgeModel() keeps an id the catalogue lacks although the first
// entry's sprite is drawn. Without a catalogue the model is still stored and the images keep their
// sprites.
void BadgeItemView::SetBadge(const std::optional<Services::Badge::BadgeModel>& model) {
    if (!model) {
        SetRandomBadge();
        return;
    }
    _badgeModel = *model;
    if (!badgeIconDescriptor) return;
    if (const auto* entry = EntryOrFirst(badgeIconDescriptor->icons, model->iconId); entry && icon)
        icon->set_sprite(entry->sprite);
    if (const auto* entry = EntryOrFirst(badgeIconDescriptor->backgrounds, model->backgroundId); entry && background)
        background->set_sprite(entry->sprite);
}

// Unlike SetBadge, the stored id is the one of the entry found: an unknown id becomes the first
// entry's id. The background id is left as it was, so the two halves can be changed one at a time.
void BadgeItemView::SetIcon(std::int32_t id) {
    if (badgeIconDescriptor)
        if (const auto* entry = EntryOrFirst(badgeIconDescriptor->icons, id)) _badgeModel.iconId = entry->id;
    SetBadge(_badgeModel);
}

void BadgeItemView::SetBackground(std::int32_t id) {
    if (badgeIconDescriptor)
        if (const auto* entry = EntryOrFirst(badgeIconDescriptor->backgrounds, id)) _badgeModel.backgroundId = entry->id;
    SetBadge(_badgeModel);
}

void BadgeItemView::SetRandomBadge() {
    // With either list empty there is nothing to pick, and size() - 1 below would wrap around.
    if (!badgeIconDescriptor || badgeIconDescriptor->icons.empty() || badgeIconDescriptor->backgrounds.empty()) return;
    const auto& icons = badgeIconDescriptor->icons;
    const auto& backgrounds = badgeIconDescriptor->backgrounds;
    // Both bounds are inclusive: with 3 icons the index is 0, 1 or 2.
    const auto& i = icons[std::uniform_int_distribution<std::size_t>(0, icons.size() - 1)(_random)];
    const auto& b = backgrounds[std::uniform_int_distribution<std::size_t>(0, backgrounds.size() - 1)(_random)];
    SetBadge(Services::Badge::BadgeModel{.iconId = i.id, .backgroundId = b.id});
}

void GroupInfoView::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("titleText", titleText);
    binder.BindOptional("memberCountText", memberCountText);
    binder.BindOptional("memberCapacityText", memberCapacityText);
    binder.Bind("badgeItemView", badgeItemView);
}

void GroupInfoView::Set(const std::string& title, const Services::Badge::BadgeModel& badge, std::int32_t memberCount,
                        std::int32_t memberCapacity) {
    set_title(title);
    set_memberCount(memberCount);
    set_memberCapacity(memberCapacity);
    if (badgeItemView) badgeItemView->SetBadge(badge);
}

// Leaves the member count and capacity from an earlier call in place.
void GroupInfoView::Set(const std::string& title, const Services::Badge::BadgeModel& badge) {
    set_title(title);
    if (badgeItemView) badgeItemView->SetBadge(badge);
}

void GroupInfoView::set_title(std::string value) {
    _title = std::move(value);
    if (titleText) titleText->set_persianText(_title);
}

void GroupInfoView::set_memberCount(std::int32_t value) {
    _memberCount = value;
    if (memberCountText) memberCountText->set_persianText(std::to_string(value));
}

void GroupInfoView::set_memberCapacity(std::int32_t value) {
    _memberCapacity = value;
    if (memberCapacityText) memberCapacityText->set_persianText(std::to_string(value));
}

}  // namespace Mafia::Presentation::Main::HomePage::Group
