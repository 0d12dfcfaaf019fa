/*
 * Fills one inbox cell from a message model and passes taps on to whoever set onClick. SetData
 * stores its own copy of the model before it touches a widget, and both the button handler and
 * RefreshCellView work from that copy, so a tap reports the message last set. Widgets are bound as
 * optional, which is why each use checks for null.
 */
#include "Scripts/Presentation/Main/InboxesPage/InboxScrollMessageView.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Utilities/DateTimeUtils.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <array>

namespace Mafia::Presentation::Main::InboxesPage {

// Any character above 0x20 counts as visible, so " \t" gives false and " a" gives true. The
// unsigned char parameter matters: with a signed char, bytes of non-ASCII text would be negative
// and fail the test.
bool HasLink(const std::string& pageUrl) {
    return std::any_of(pageUrl.begin(), pageUrl.end(), [](unsigned char c) { return c > 0x20; });
}

void InboxScrollMessageView::BindFields(engine::ui::FieldBinder& binder) {
    binder.BindOptional("_button", _button);
    binder.BindOptional("_createDateText", _createDateText);
    binder.BindOptional("_titleText", _titleText);
    binder.BindOptional("_coinText", _coinText);
    binder.BindOptional("_gemText", _gemText);
    binder.BindOptional("descriptionText", _descriptionText);
    binder.BindOptional("_messageTypeImage", _messageTypeImage);
    binder.BindOptional("_titleImage", _titleImage);
    binder.BindOptional("_backgroundImage", _backgroundImage);
    binder.BindOptional("_seeMoreImage", _seeMoreImage);
    binder.BindOptional("_coinContainer", _coinContainer);
    binder.BindOptional("_gemContainer", _gemContainer);
}

void InboxScrollMessageView::Awake() {
    if (_button) _clicked = _button->onClick.SubscribeScoped([this] {
        if (onClick) onClick(_model);
    });
}

void InboxScrollMessageView::SetData(const InboxScrollMessageModel& model) {
    _model = model;
    const auto& sprites = model.isPublic ? _publicSprites : _personalSprites;
    // This order must match the names in both sprite lists, and it differs from the order of the
    // fields. The loop's second bound allows a short list: two names set the message type and
    // background and leave the other two pictures as they were.
    const std::array<engine::ui::Image*, 4> images = {_messageTypeImage, _backgroundImage, _titleImage, _seeMoreImage};
    for (std::size_t i = 0; i < images.size() && i < sprites.size(); ++i)
        if (images[i]) images[i]->set_sprite(sprites[i]);
    if (_seeMoreImage) _seeMoreImage->gameObject().SetActive(HasLink(model.pageUrl));
    if (_titleText) _titleText->set_persianText(model.title);
    if (_descriptionText) _descriptionText->set_persianText(model.description);
    if (_createDateText)
        _createDateText->set_persianText(Core::Utilities::DateTimeUtils::ToPersianElapsedTimeString(
            model.createdDate, Services::Infrastructure::ServerTime::now()));
    // An absent amount hides the box and empties its text, so a cell that is set again keeps
    // nothing from its former message. An amount of 0 is present and shows "0".
    if (_coinContainer) _coinContainer->SetActive(model.coins.has_value());
    if (_coinText) _coinText->set_persianText(model.coins ? std::to_string(*model.coins) : "");
    if (_gemContainer) _gemContainer->SetActive(model.gems.has_value());
    if (_gemText) _gemText->set_persianText(model.gems ? std::to_string(*model.gems) : "");
}

}  // namespace Mafia::Presentation::Main::InboxesPage
