#pragma once
// Two small views shared by the group pages: the badge (an icon over a background, both from
// the badge catalogue) and the group card (title, badge, member count and capacity).
// BadgeItemView parts: "icon", "background" (images), "button" (optional).
// GroupInfoView parts: "titleText", "badgeItemView", and optionally "memberCountText",
// "memberCapacityText".

#include "Scripts/Services/Badge/BadgeModel.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Descriptors {
struct BadgeIconDescriptor;
}

namespace Mafia::Presentation::Main::HomePage::Group {

class BadgeItemView : public engine::Component, public engine::ui::IBindable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    // Without a model: a random badge. An id the catalogue lacks shows its first entry.
    void SetBadge(const std::optional<Services::Badge::BadgeModel>& model);
    void SetIcon(std::int32_t id);
    void SetBackground(std::int32_t id);
    void SetRandomBadge();

    const Services::Badge::BadgeModel& badgeModel() const { return _badgeModel; }
    std::shared_ptr<Descriptors::BadgeIconDescriptor> badgeIconDescriptor;
    std::function<void(const Services::Badge::BadgeModel&)> onClick;

    engine::ui::Image* icon = nullptr;
    engine::ui::Image* background = nullptr;
    engine::ui::Button* button = nullptr;

protected:
    void Awake() override;

private:
    Services::Badge::BadgeModel _badgeModel{};
    engine::ScopedSubscription _clicked;
    std::mt19937 _random{std::random_device{}()};
};

class GroupInfoView : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;

    void Set(const std::string& title, const Services::Badge::BadgeModel& badge, std::int32_t memberCount,
             std::int32_t memberCapacity);
    void Set(const std::string& title, const Services::Badge::BadgeModel& badge);

    const std::string& title() const { return _title; }
    void set_title(std::string value);
    std::int32_t memberCount() const { return _memberCount; }
    void set_memberCount(std::int32_t value);
    std::int32_t memberCapacity() const { return _memberCapacity; }
    void set_memberCapacity(std::int32_t value);

    Plugins::PersianSupport::PersianText* titleText = nullptr;
    Plugins::PersianSupport::PersianText* memberCountText = nullptr;
    Plugins::PersianSupport::PersianText* memberCapacityText = nullptr;
    BadgeItemView* badgeItemView = nullptr;

private:
    std::string _title;
    std::int32_t _memberCount = 0;
    std::int32_t _memberCapacity = 0;
};

}  // namespace Mafia::Presentation::Main::HomePage::Group
