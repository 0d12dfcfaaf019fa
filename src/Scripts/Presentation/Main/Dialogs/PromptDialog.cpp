/*
 * Runs a text prompt as a popup whose setters can be chained once BindFields has filled the part
 * pointers. A press on the send button goes through SendResult, which asks the validator first and
 * passes the input's text to the caller's action if there is no error. Opening fades the backdrop
 * in, and closing resets it and drops the tween.
 */
#include "Scripts/Presentation/Main/Dialogs/PromptDialog.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "engine/Engine.hpp"
#include "engine/anim/TweenDriver.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"

#include <algorithm>
#include <cctype>

namespace Mafia::Presentation::Main::Dialogs {

namespace {
// True for an empty string too, as all_of holds over no characters.
bool IsNullOrWhiteSpace(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

void PromptDialog::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("caption", _caption);
    binder.Bind("captionSpace", _captionSpace);
    binder.Bind("text", _text);
    binder.Bind("textSpace", _textSpace);
    binder.Bind("placeholder", _placeholder);
    binder.Bind("input", _input);
    binder.Bind("button1", _button1);
    binder.Bind("backdrop", _backdrop);
}

PromptDialog& PromptDialog::SetCaption(const std::string& captionStr) {
    const bool shown = !IsNullOrWhiteSpace(captionStr);
    _caption->gameObject().SetActive(shown);
    // The spacer follows the caption's visibility, so a blank caption leaves no gap behind;
    // SetText does the same with its own spacer.
    _captionSpace->SetActive(shown);
    _caption->set_persianText(captionStr);
    return *this;
}

PromptDialog& PromptDialog::SetText(const std::string& textStr) {
    const bool shown = !IsNullOrWhiteSpace(textStr);
    _text->gameObject().SetActive(shown);
    _textSpace->SetActive(shown);
    _text->set_persianText(textStr);
    return *this;
}

PromptDialog& PromptDialog::SetPlaceHolder(const std::string& placeholderStr) {
    _placeholder->set_persianText(placeholderStr);
    return *this;
}

PromptDialog& PromptDialog::SetOnReceived(Received action) {
    _button1->gameObject().SetActive(true);
    // The single subscription member is overwritten, so a second call replaces the earlier action
    // instead of adding to it.
    _sendClicked = _button1->onClick.SubscribeScoped([this, action = std::move(action)] { SendResult(action); });
    return *this;
}

bool PromptDialog::HasError() {
    // Without a validator nothing is in error. The validator gets the field itself, not just its
    // text.
    if (!_inputHasError || !_inputHasError(*_input)) return false;
    _input->ActivateInputField();
    return true;
}

void PromptDialog::SendResult(const Received& action) {
    if (HasError()) return;
    if (action) action(_input->text());
}

void PromptDialog::Start() { SetParentAsCanvas(); }

void PromptDialog::Show() {
    if (navigationService) navigationService->OpenPopup(*this);
}

void PromptDialog::Hide() {
    if (navigationService) navigationService->ClosePopup(*this);
}

void PromptDialog::OnOpen() {
    _backdrop->set_color({0, 0, 0, 0});
    engine::ui::Image* backdrop = _backdrop;
    // The accessors capture the image pointer rather than the dialog. The fade takes the black
    // backdrop's alpha from the 0 set above to 0.25 in 0.2 s.
    engine::anim::Property<float> alpha{[backdrop] { return backdrop->color().a; },
                                        [backdrop](float a) { backdrop->set_color({0, 0, 0, a}); }};
    _backdropTween = engine::anim::Tweens(engine()).To<float>(*_backdrop, alpha, 0.25f, 0.2);
}

void PromptDialog::OnClose() {
    _backdrop->set_color({0, 0, 0, 0});
    // The tween is empty if OnOpen has not run since the last close.
    if (_backdropTween) _backdropTween->Kill(false);
    _backdropTween.reset();
}

}  // namespace Mafia::Presentation::Main::Dialogs
