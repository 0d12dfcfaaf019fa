#pragma once
// What the role cards of the three modes share: the role's picture and name from the role
// catalogue, the side's background, title and shadow pictures, and the card's two buttons.
// Parts: "icon" (image), "text" (shaped text), "background", "title", "shadow" (images),
// "button" and "info" (buttons); all but the icon and the text are optional.

#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <memory>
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

namespace Mafia::Presentation::Main::User {

class RoleCard : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    // The container's role catalogue, unless one was set on the card.
    void InjectDependencies(engine::DiContainer& container) override;

    // The role catalogue, set directly on the card.
    void set_roleIconDescriptor(std::shared_ptr<const Descriptors::RoleIconDescriptor> descriptor) {
        _roleIconDescriptor = std::move(descriptor);
    }

    // The side pictures (layout data).
    void set_citizenBackgroundSprite(std::string s) { _citizenBackgroundSprite = std::move(s); }
    void set_mafiaBackgroundSprite(std::string s) { _mafiaBackgroundSprite = std::move(s); }
    void set_citizenTitleSprite(std::string s) { _citizenTitleSprite = std::move(s); }
    void set_mafiaTitleSprite(std::string s) { _mafiaTitleSprite = std::move(s); }
    void set_citizenShadowSprite(std::string s) { _citizenShadowSprite = std::move(s); }
    void set_mafiaShadowSprite(std::string s) { _mafiaShadowSprite = std::move(s); }

    engine::ui::Image* iconImage() const { return _iconImage; }
    Plugins::PersianSupport::PersianText* text() const { return _text; }
    engine::ui::Image* backgroundImage() const { return _backgroundImage; }
    engine::ui::Image* titleImage() const { return _titleImage; }
    engine::ui::Image* shadowImage() const { return _shadowImage; }
    engine::ui::Button* button() const { return _button; }
    engine::ui::Button* infoButton() const { return _infoButton; }

protected:
    void Awake() override;
    void OnDestroy() override;

    // The card's button and its info button were pressed.
    virtual void Clicked() = 0;
    virtual void InfoClicked() = 0;

    // The catalogue; a card used without one is a configuration error (std::logic_error).
    const Descriptors::RoleIconDescriptor& Descriptor() const;
    void ShowPart(const std::string& sprite, const std::string& name);
    void ShowSide(const std::string& background, const std::string& title, const std::string& shadow);
    void ShowCitizen() { ShowSide(_citizenBackgroundSprite, _citizenTitleSprite, _citizenShadowSprite); }
    void ShowMafia() { ShowSide(_mafiaBackgroundSprite, _mafiaTitleSprite, _mafiaShadowSprite); }
    // The two-sided modes: the role's picture and name on the mafia's or the citizens' card.
    void ShowTwoSided(const std::string& sprite, const std::string& name, bool isMafia) {
        ShowPart(sprite, name);
        if (isMafia)
            ShowMafia();
        else
            ShowCitizen();
    }

    std::shared_ptr<const Descriptors::RoleIconDescriptor> _roleIconDescriptor;

private:
    engine::ui::Image* _iconImage = nullptr;
    Plugins::PersianSupport::PersianText* _text = nullptr;
    engine::ui::Image* _backgroundImage = nullptr;
    engine::ui::Image* _titleImage = nullptr;
    engine::ui::Image* _shadowImage = nullptr;
    engine::ui::Button* _button = nullptr;
    engine::ui::Button* _infoButton = nullptr;
    std::string _citizenBackgroundSprite;
    std::string _mafiaBackgroundSprite;
    std::string _citizenTitleSprite;
    std::string _mafiaTitleSprite;
    std::string _citizenShadowSprite;
    std::string _mafiaShadowSprite;
    engine::ScopedSubscription _buttonSubscription;
    engine::ScopedSubscription _infoSubscription;
};

// The card of one mode's role type.
template <class TRole>
class RoleCardOf : public RoleCard {
public:
    using Role = TRole;
    std::function<void(TRole)> onClick;
    std::function<void(TRole)> onClickInfo;

    TRole role() const { return _role; }

protected:
    void Clicked() override {
        if (onClick) onClick(_role);
    }
    void InfoClicked() override {
        if (onClickInfo) onClickInfo(_role);
    }

    TRole _role{};
};

}  // namespace Mafia::Presentation::Main::User
