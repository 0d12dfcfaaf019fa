/*
 * Holds the button wiring and the drawing that the cards of all modes share. A stepping card's
 * set_role looks its entry up through Descriptor and hands the texts, pictures and side to Draw;
 * its arrows come back to set_role through the virtual NextRole and BackRole. Fields must be bound
 * before Awake runs, because it subscribes only to the buttons present at that moment. Parts left
 * unbound are skipped.
 */
#include "Scripts/Presentation/Main/Game/RoleDetailsCard.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <stdexcept>

namespace Mafia::Presentation::Main::Game {

namespace {
// Copies the stretches between joiners and puts one blank for each joiner, so two in a row give
// two blanks. A joiner is three bytes in UTF-8, hence the step by its size: a, joiner, b shrinks
// from 5 bytes to 3.
std::string WithBlanksForJoiners(const std::string& text) {
    static const std::string joiner = "\u200c";
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (auto at = text.find(joiner); at != std::string::npos; at = text.find(joiner, from)) {
        out.append(text, from, at - from).push_back(' ');
        from = at + joiner.size();
    }
    return out.append(text, from, std::string::npos);
}
}  // namespace

void RoleDetailsCard::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_cardBackgroundImage", _cardBackgroundImage);
    binder.Bind("_shadowImage", _shadowImage);
    binder.Bind("_titleImage", _titleImage);
    binder.Bind("_cardImage", _cardImage);
    binder.Bind("_iconImage", _iconImage);
    binder.Bind("_button", _button);
    binder.Bind("_descriptionText", _descriptionText);
    binder.Bind("_nameText", _nameText);
    binder.Bind("_countText", _countText);
    binder.Bind("_nextButton", _nextButton);
    binder.Bind("_backButton", _backButton);
}

void RoleDetailsCard::InjectDependencies(engine::DiContainer& container) {
    // A catalogue already given through set_roleIconDescriptor is kept; the container is asked
    // only when there is none.
    if (!_roleIconDescriptor) _roleIconDescriptor = container.TryResolve<Descriptors::RoleIconDescriptor>();
}

void RoleDetailsCard::Awake() {
    if (_button) _clicked = _button->onClick.SubscribeScoped([this] { Clicked(); });
    if (_nextButton) _next = _nextButton->onClick.SubscribeScoped([this] { NextRole(); });
    if (_backButton) _back = _backButton->onClick.SubscribeScoped([this] { BackRole(); });
}

void RoleDetailsCard::OnDestroy() {
    // The handlers capture this, so they must be dropped before the card goes.
    _clicked.Reset();
    _next.Reset();
    _back.Reset();
}

const Descriptors::RoleIconDescriptor& RoleDetailsCard::Descriptor() const {
    if (!_roleIconDescriptor) throw std::logic_error("The role card was not given the role catalogue");
    return *_roleIconDescriptor;
}

void RoleDetailsCard::Draw(const std::string& sprite, const std::string& icon, const std::string& name,
                           const std::string& description, Side side) {
    // The side's value is the index into the three picture arrays, so the enumeration and the
    // setters must keep the same order.
    const auto s = static_cast<std::size_t>(side);
    if (_cardImage) _cardImage->set_sprite(sprite);
    if (_iconImage) _iconImage->set_sprite(icon);
    if (_cardBackgroundImage) _cardBackgroundImage->set_sprite(_cardSprites[s]);
    if (_shadowImage) _shadowImage->set_sprite(_shadowSprites[s]);
    if (_titleImage) _titleImage->set_sprite(_titleSprites[s]);
    if (_nameText) _nameText->set_persianText(name);
    if (_descriptionText) _descriptionText->set_persianText(WithBlanksForJoiners(description));
}

}  // namespace Mafia::Presentation::Main::Game
