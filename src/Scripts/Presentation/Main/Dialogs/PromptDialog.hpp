#pragma once

#include "Scripts/Services/Navigation/Popup.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <memory>
#include <string>

namespace Plugins::PersianSupport {
class PersianText;
}
namespace engine::anim {
class Tween;
}
namespace engine::ui {
class Button;
class Image;
class InputField;
}  // namespace engine::ui

namespace Mafia::Presentation::Main::Dialogs {

// A text prompt: caption, description, an input with its placeholder and a send button.
// Parts: "caption" and "captionSpace", "text" and "textSpace", "placeholder", "input",
// "button1", "backdrop". The prompt stays open after sending; its caller hides it.
class PromptDialog : public Services::Navigation::Popup, public engine::ui::IBindable {
public:
    using Received = std::function<void(const std::string&)>;
    // True when the entered text must not be sent. None set: every text is sent.
    using Validator = std::function<bool(const engine::ui::InputField&)>;

    PromptDialog& SetCaption(const std::string& captionStr);
    PromptDialog& SetText(const std::string& textStr);
    PromptDialog& SetPlaceHolder(const std::string& placeholderStr);
    PromptDialog& SetOnReceived(Received action);
    void set_inputHasError(Validator validator) { _inputHasError = std::move(validator); }

    void Show();
    void Hide();

    void BindFields(engine::ui::FieldBinder& binder) override;
    engine::ui::InputField* input() const { return _input; }
    engine::ui::Image* backdrop() const { return _backdrop; }

protected:
    void Start() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void SendResult(const Received& action);
    // Whether the field is in error; a field in error gets the focus.
    bool HasError();

    Plugins::PersianSupport::PersianText* _caption = nullptr;
    engine::GameObject* _captionSpace = nullptr;
    Plugins::PersianSupport::PersianText* _text = nullptr;
    engine::GameObject* _textSpace = nullptr;
    Plugins::PersianSupport::PersianText* _placeholder = nullptr;
    engine::ui::InputField* _input = nullptr;
    engine::ui::Button* _button1 = nullptr;
    engine::ScopedSubscription _sendClicked;  // the action SetOnReceived gave it
    engine::ui::Image* _backdrop = nullptr;
    std::shared_ptr<engine::anim::Tween> _backdropTween;
    Validator _inputHasError;
};

}  // namespace Mafia::Presentation::Main::Dialogs
