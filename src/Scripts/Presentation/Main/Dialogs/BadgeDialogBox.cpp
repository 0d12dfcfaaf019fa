/*
 * Builds one selector per catalogue entry, keeps one icon and one background chosen, and reports
 * the pair when the set button is clicked. Open must run before SetDefaultValues, because a preset
 * is looked up among the selectors that Open makes. A click passes from the selector through
 * onSelect to the dialog, which reselects within that one list and updates the large badge. The
 * choice is stored nowhere but in the selectors' own flags, and GetBadgeModel reads it back from
 * there.
 */
#include "Scripts/Presentation/Main/Dialogs/BadgeDialogBox.hpp"

#include "Scripts/Presentation/Descriptors/BadgeIconDescriptor.hpp"
#include "Scripts/Presentation/Main/HomePage/Group/GroupWidgets.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ComponentRegistry.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutLibrary.hpp"

namespace Mafia::Presentation::Main::Dialogs {

using Descriptors::EntryOrFirst;

namespace {

// Deselects every selector and selects the first with the id; false when none has it.
bool SelectOnly(const std::vector<BadgeSelector*>& selectors, std::int32_t id) {
    // Clearing comes first, so an id that is not in the list leaves nothing selected, and of two
    // selectors with the same id only the first is marked.
    for (auto* selector : selectors) selector->Deselect();
    for (auto* selector : selectors)
        if (selector->id() == id) {
            selector->Select();
            return true;
        }
    return false;
}

std::int32_t SelectedId(const std::vector<BadgeSelector*>& selectors) {
    for (const auto* selector : selectors)
        if (selector->isSelected()) return selector->id();
    return 0;
}

}  // namespace

// --- one selector

void BadgeSelector::InjectDependencies(engine::DiContainer& container) {
    // A descriptor that was assigned beforehand is kept.
    if (!badgeIconDescriptor) badgeIconDescriptor = container.TryResolve<Descriptors::BadgeIconDescriptor>();
}

void BadgeSelector::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("background", background);
    binder.Bind("image", image);
    binder.Bind("selectButton", selectButton);
}

void BadgeSelector::Awake() {
    _clicked = selectButton->onClick.SubscribeScoped([this] { SelectByButton(); });
}

void BadgeSelector::Set(bool isIcon, std::int32_t id) {
    // The id is stored before the early return, so a selector without a catalogue or image can
    // still be chosen and reports its id.
    _id = id;
    if (!badgeIconDescriptor || !image) return;
    // Stays null when the lookup gives no entry, and the image then keeps its present sprite.
    const std::string* sprite = nullptr;
    if (isIcon) {
        if (const auto* entry = EntryOrFirst(badgeIconDescriptor->icons, id)) sprite = &entry->sprite;
    } else if (const auto* entry = EntryOrFirst(badgeIconDescriptor->backgrounds, id)) {
        sprite = &entry->sprite;
    }
    if (sprite) image->set_sprite(*sprite);
}

void BadgeSelector::Select() {
    if (background) background->set_sprite(selectedSprite);
    // The flag is what the dialog reads, so it changes even when there is no background image to
    // redraw.
    _isSelected = true;
}

void BadgeSelector::Deselect() {
    if (background) background->set_sprite(deselectedSprite);
    _isSelected = false;
}

void BadgeSelector::SelectByButton() {
    // Marks this selector even when no handler is set. Inside the dialog the handler then clears
    // the whole list and selects again by id, which removes the former choice.
    Select();
    if (onSelect) onSelect(_id);
}

// --- the chooser

void BadgeDialogbox::InjectDependencies(engine::DiContainer& container) {
    DialogBox::InjectDependencies(container);
    _badgeIconDescriptor = container.TryResolve<Descriptors::BadgeIconDescriptor>();
    _layouts = container.TryResolve<engine::ui::LayoutLibrary>();
    _container = container.TryResolve<engine::DiContainer>();
}

void BadgeDialogbox::BindFields(engine::ui::FieldBinder& binder) {
    engine::ui::Button* cancel = nullptr;
    engine::ui::Image* backdrop = nullptr;
    binder.BindOptional("cancel", cancel);
    binder.BindOptional("backdrop", backdrop);
    set_cancellButton(cancel);
    set_backdrop(backdrop);
    set_animator(binder.viewObject().GetComponent<engine::anim::Animator>());
    binder.Bind("setButton", setButton);
    binder.Bind("mainBadge", mainBadge);
    binder.Bind("iconsContainer", iconsContainer);
    binder.Bind("BackgroundsContainer", BackgroundsContainer);
}

void BadgeDialogbox::Awake() {
    _set = setButton->onClick.SubscribeScoped([this] {
        // The badge is read and handed over before the dialog hides. Hiding follows even when no
        // handler is set.
        if (onClickSetButton) onClickSetButton(GetBadgeModel());
        Hide();
    });
}

void BadgeDialogbox::MakeSelectors(bool isIcon) {
    auto& made = isIcon ? _icons : _backgrounds;
    auto* parent = isIcon ? iconsContainer : BackgroundsContainer;
    // The former selectors go before the check below, so a missing catalogue, layout library or
    // parent leaves the list empty and without pointers to destroyed objects.
    for (auto* selector : made)
        if (selector) engine().Destroy(selector->gameObject());
    made.clear();
    if (!_badgeIconDescriptor || !_layouts || !parent) return;
    // Only the ids are needed from here on, so icons and backgrounds can share one loop.
    std::vector<std::int32_t> ids;
    if (isIcon)
        for (const auto& entry : _badgeIconDescriptor->icons) ids.push_back(entry.id);
    else
        for (const auto& entry : _badgeIconDescriptor->backgrounds) ids.push_back(entry.id);
    const auto& name = isIcon ? iconSelectorTemplate : backgroundSelectorTemplate;
    for (const auto id : ids) {
        std::vector<std::string> errors;
        auto* object = _layouts->TryInstantiate(name, gameObject().scene(), parent, errors);
        // Every round uses the same template, so one failure ends the loop. The selectors made so
        // far stay usable.
        if (!object) break;
        // Injection must come before Set, which returns without choosing a picture while the
        // selector has no descriptor.
        if (_container) _container->InjectGameObject(*object);
        object->SetActive(true);
        auto* selector = object->GetComponent<BadgeSelector>();
        if (!selector) continue;
        selector->Set(isIcon, id);
        // The handlers hold a plain pointer to this dialog, so the selectors must not outlive it.
        if (isIcon)
            selector->onSelect = [this](std::int32_t chosen) { OnSelectIcon(chosen); };
        else
            selector->onSelect = [this](std::int32_t chosen) { OnSelectBackground(chosen); };
        made.push_back(selector);
    }
}

BadgeDialogbox& BadgeDialogbox::Open() {
    MakeSelectors(true);
    MakeSelectors(false);
    return *this;
}

// With icon 3 in the catalogue and background 99 missing from it, icon 3 is selected, no
// background is, and GetBadgeModel gives 3 and 0.
void BadgeDialogbox::SetDefaultValues(const Services::Badge::BadgeModel& model) {
    OnSelectIcon(model.iconId);
    OnSelectBackground(model.backgroundId);
}

void BadgeDialogbox::OnSelectIcon(std::int32_t id) {
    // The large badge changes only when the id was found. Otherwise it keeps its former icon
    // although no selector is marked any more.
    if (SelectOnly(_icons, id) && mainBadge) mainBadge->SetIcon(id);
}

void BadgeDialogbox::OnSelectBackground(std::int32_t id) {
    if (SelectOnly(_backgrounds, id) && mainBadge) mainBadge->SetBackground(id);
}

Services::Badge::BadgeModel BadgeDialogbox::GetBadgeModel() const {
    return {.iconId = SelectedId(_icons), .backgroundId = SelectedId(_backgrounds)};
}

void RegisterBadgeDialogComponents(engine::ui::ComponentRegistry& registry) {
    registry.Register<BadgeSelector>("BadgeSelector")
        .Field("selectedSprite", &BadgeSelector::selectedSprite)
        .Field("deselectedSprite", &BadgeSelector::deselectedSprite);
    registry.Register<BadgeDialogbox>("BadgeDialogbox")
        .Field("iconSelectorTemplate", &BadgeDialogbox::iconSelectorTemplate)
        .Field("backgroundSelectorTemplate", &BadgeDialogbox::backgroundSelectorTemplate);
}

}  // namespace Mafia::Presentation::Main::Dialogs
