#pragma once
// The detailed card of one role, in every mode: the role's picture and icon, its name and its
// description (a zero-width non-joiner read as a blank) on its side's background, shadow and
// title, a count line, arrows that step through the mode's roles and a tap reported to whoever
// opened the card. A mode's card chooses the role's entry in the role catalogue, its side and
// how the arrows step.
//
// Parts: "_cardBackgroundImage", "_shadowImage", "_titleImage", "_cardImage", "_iconImage"
// (images), "_button", "_nextButton", "_backButton" (buttons), "_descriptionText", "_nameText",
// "_countText" (texts).

#include "engine/Container.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace Plugins::PersianSupport {
class PersianText;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace Mafia::Presentation::Descriptors {
struct RoleIconDescriptor;
}

namespace Mafia::Presentation::Main::Game {

class RoleDetailsCard : public engine::Component, public engine::ui::IBindable {
public:
    // The sides a card is drawn in; a mode uses the first two or all three.
    enum class Side { Citizen = 0, Mafia = 1, Independent = 2 };

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;

    virtual void NextRole() = 0;
    virtual void BackRole() = 0;

    void set_roleIconDescriptor(std::shared_ptr<const Descriptors::RoleIconDescriptor> descriptor) {
        _roleIconDescriptor = std::move(descriptor);
    }
    // The side pictures (layout data).
    void set_citizenCardSprite(std::string s) { _cardSprites[0] = std::move(s); }
    void set_mafiaCardSprite(std::string s) { _cardSprites[1] = std::move(s); }
    void set_independentCardSprite(std::string s) { _cardSprites[2] = std::move(s); }
    void set_citizenShadowSprite(std::string s) { _shadowSprites[0] = std::move(s); }
    void set_mafiaShadowSprite(std::string s) { _shadowSprites[1] = std::move(s); }
    void set_independentShadowSprite(std::string s) { _shadowSprites[2] = std::move(s); }
    void set_citizenTitleSprite(std::string s) { _titleSprites[0] = std::move(s); }
    void set_mafiaTitleSprite(std::string s) { _titleSprites[1] = std::move(s); }
    void set_independentTitleSprite(std::string s) { _titleSprites[2] = std::move(s); }

    engine::ui::Image* _cardBackgroundImage = nullptr;
    engine::ui::Image* _shadowImage = nullptr;
    engine::ui::Image* _titleImage = nullptr;
    engine::ui::Image* _cardImage = nullptr;
    engine::ui::Image* _iconImage = nullptr;
    engine::ui::Button* _button = nullptr;
    Plugins::PersianSupport::PersianText* _descriptionText = nullptr;
    Plugins::PersianSupport::PersianText* _nameText = nullptr;
    Plugins::PersianSupport::PersianText* _countText = nullptr;
    engine::ui::Button* _nextButton = nullptr;
    engine::ui::Button* _backButton = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void Clicked() = 0;
    // The catalogue; a card used without one is a configuration error (std::logic_error).
    const Descriptors::RoleIconDescriptor& Descriptor() const;
    // The entry's picture, icon, name and description on the side's pictures.
    void Draw(const std::string& sprite, const std::string& icon, const std::string& name, const std::string& description,
              Side side);

    std::shared_ptr<const Descriptors::RoleIconDescriptor> _roleIconDescriptor;

private:
    std::string _cardSprites[3], _shadowSprites[3], _titleSprites[3];
    engine::ScopedSubscription _clicked, _next, _back;
};

// The card of one mode's role type.
template <class TRole>
class RoleDetailsCardOf : public RoleDetailsCard {
public:
    using Role = TRole;

    std::function<void(Role)> onClick;  // may be empty: a tap then does nothing
    Role role() const { return _role; }

protected:
    void Clicked() override {
        if (onClick) onClick(_role);
    }

    Role _role{};
};

// The card of a mode whose roles are the values 0 to Count - 1: the role's catalogue entry
// (`Find`) on the mafia's or the citizens' pictures, and arrows that step through the roles,
// wrapping between the last and the first. A role the catalogue lacks (or holds twice) is a
// configuration error (std::logic_error) and leaves the drawing as it was.
template <class TRole, int Count, auto Find>
class SteppingRoleDetailsCard : public RoleDetailsCardOf<TRole> {
public:
    using Role = TRole;
    static constexpr int kRoleCount = Count;

    explicit SteppingRoleDetailsCard(const char* mode) : _mode(mode) {}
    void set_role(Role value) {
        const auto* entry = (this->Descriptor().*Find)(value);
        if (!entry)
            throw std::logic_error(std::string("The role catalogue has no single ") + _mode + " role " +
                                   std::to_string(static_cast<int>(value)));
        this->_role = value;
        this->Draw(entry->sprite, entry->icon, entry->name, entry->description,
                   entry->isMafia ? RoleDetailsCard::Side::Mafia : RoleDetailsCard::Side::Citizen);
    }
    void NextRole() override { set_role(static_cast<Role>((static_cast<int>(this->_role) + 1) % Count)); }
    void BackRole() override { set_role(static_cast<Role>((static_cast<int>(this->_role) + Count - 1) % Count)); }

private:
    const char* _mode;
};

}  // namespace Mafia::Presentation::Main::Game
