/*
 * Gives the mode-specific cards their bound parts, catalogue access and button wiring. A derived
 * set_role reads its entry through Descriptor, then fills the card with ShowPart and ShowSide,
 * which skip parts that are not bound. Binding has to come before Awake, because Awake subscribes
 * only to buttons already bound.
 */
#include "Scripts/Presentation/Main/User/RoleCard.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "engine/Container.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <stdexcept>

namespace Mafia::Presentation::Main::User {

void RoleCard::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("icon", _iconImage);
    binder.Bind("text", _text);
    binder.BindOptional("background", _backgroundImage);
    binder.BindOptional("title", _titleImage);
    binder.BindOptional("shadow", _shadowImage);
    binder.BindOptional("button", _button);
    binder.BindOptional("info", _infoButton);
}

void RoleCard::InjectDependencies(engine::DiContainer& container) {
    // A catalogue set earlier on the card wins. If none is found here, the failure waits until
    // Descriptor is called.
    if (!_roleIconDescriptor) _roleIconDescriptor = container.TryResolve<Descriptors::RoleIconDescriptor>();
}

void RoleCard::Awake() {
    // The handlers capture this, so OnDestroy ends both subscriptions. Clicked reads the role at
    // the press, so a role change needs no new subscription.
    if (_button) _buttonSubscription = _button->onClick.SubscribeScoped([this] { Clicked(); });
    if (_infoButton) _infoSubscription = _infoButton->onClick.SubscribeScoped([this] { InfoClicked(); });
}

void RoleCard::OnDestroy() {
    _buttonSubscription.Reset();
    _infoSubscription.Reset();
}

const Descriptors::RoleIconDescriptor& RoleCard::Descriptor() const {
    if (!_roleIconDescriptor) throw std::logic_error("The role card was not given the role catalogue");
    return *_roleIconDescriptor;
}

void RoleCard::ShowPart(const std::string& sprite, const std::string& name) {
    if (_iconImage) _iconImage->set_sprite(sprite);
    if (_text) _text->set_persianText(name);
}

void RoleCard::ShowSide(const std::string& background, const std::string& title, const std::string& shadow) {
    if (_backgroundImage) _backgroundImage->set_sprite(background);
    if (_titleImage) _titleImage->set_sprite(title);
    if (_shadowImage) _shadowImage->set_sprite(shadow);
}

}  // namespace Mafia::Presentation::Main::User
