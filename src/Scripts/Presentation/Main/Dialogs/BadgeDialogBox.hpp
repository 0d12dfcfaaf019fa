#pragma once
// The badge chooser of the group create and edit dialogs: one selector per icon and one per
// background of the badge catalogue, made anew at every opening from the selector templates,
// the chosen badge drawn large above them; the set button hands the opener the chosen badge.
// Parts: "setButton", "mainBadge" (a BadgeItemView), "iconsContainer", "BackgroundsContainer";
// the selector templates are layout names ("iconSelectorTemplate", "backgroundSelectorTemplate").

#include "Scripts/Services/Badge/BadgeModel.hpp"
#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class DiContainer;
}
namespace engine::ui {
class Button;
class ComponentRegistry;
class Image;
class LayoutLibrary;
}  // namespace engine::ui
namespace Mafia::Presentation::Descriptors {
struct BadgeIconDescriptor;
}
namespace Mafia::Presentation::Main::HomePage::Group {
class BadgeItemView;
}

namespace Mafia::Presentation::Main::Dialogs {

// One choosable badge icon or background.
class BadgeSelector : public engine::Component, public engine::ui::IBindable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    // Keeps the id; the image shows that entry's sprite, or the catalogue's first when none has it.
    void Set(bool isIcon, std::int32_t id);
    void Select();
    void Deselect();
    // A click: selected, then `onSelect` with the id.
    void SelectByButton();

    std::int32_t id() const { return _id; }
    bool isSelected() const { return _isSelected; }

    engine::ui::Image* background = nullptr;
    engine::ui::Image* image = nullptr;
    engine::ui::Button* selectButton = nullptr;
    std::string selectedSprite;
    std::string deselectedSprite;
    std::shared_ptr<Descriptors::BadgeIconDescriptor> badgeIconDescriptor;
    std::function<void(std::int32_t)> onSelect;

protected:
    void Awake() override;

private:
    std::int32_t _id = 0;
    bool _isSelected = false;
    engine::ScopedSubscription _clicked;
};

class BadgeDialogbox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    // Makes the selectors for the whole catalogue (the former ones go).
    BadgeDialogbox& Open();
    void SetDefaultValues(const Services::Badge::BadgeModel& model);
    void OnSelectIcon(std::int32_t id);
    void OnSelectBackground(std::int32_t id);
    // The selected icon and background; an id stays 0 where nothing is selected (a preset the
    // catalogue lacks).
    Services::Badge::BadgeModel GetBadgeModel() const;

    const std::vector<BadgeSelector*>& icons() const { return _icons; }
    const std::vector<BadgeSelector*>& backgrounds() const { return _backgrounds; }

    std::function<void(const Services::Badge::BadgeModel&)> onClickSetButton;

    engine::ui::Button* setButton = nullptr;
    HomePage::Group::BadgeItemView* mainBadge = nullptr;
    engine::GameObject* iconsContainer = nullptr;
    engine::GameObject* BackgroundsContainer = nullptr;
    std::string iconSelectorTemplate = "Dialogs/BadgeIconSelector";
    std::string backgroundSelectorTemplate = "Dialogs/BadgeBackgroundSelector";

protected:
    void Awake() override;

private:
    void MakeSelectors(bool isIcon);

    std::shared_ptr<Descriptors::BadgeIconDescriptor> _badgeIconDescriptor;
    std::shared_ptr<engine::ui::LayoutLibrary> _layouts;
    std::shared_ptr<engine::DiContainer> _container;
    std::vector<BadgeSelector*> _icons;
    std::vector<BadgeSelector*> _backgrounds;
    engine::ScopedSubscription _set;
};

void RegisterBadgeDialogComponents(engine::ui::ComponentRegistry& registry);

}  // namespace Mafia::Presentation::Main::Dialogs
