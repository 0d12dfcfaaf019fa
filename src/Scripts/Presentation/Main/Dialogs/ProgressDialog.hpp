#pragma once

#include "Scripts/Services/Navigation/Popup.hpp"
#include "engine/Event.hpp"
#include "engine/Job.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <string>

namespace Plugins::PersianSupport {
class PersianText;
}
namespace engine::ui {
class Image;
}

namespace Mafia::Presentation::Main::Dialogs {

// The wait overlay: a transparent cover at first; after 0.7 s a dark backdrop and an
// animated "please wait" text. Its parts are "backdrop" (an image) and "text".
class ProgressDialog : public Services::Navigation::Popup, public engine::ui::IBindable {
public:
    static constexpr double AppearanceDelay = 0.7;
    static constexpr double DotInterval = 0.3;
    static constexpr const char* WaitText = "لطفا منتظر بمانید";

    // The overlay shows its own text: both ignore their argument.
    ProgressDialog& SetText(const std::string&) { return *this; }
    ProgressDialog& SetCaption(const std::string&) { return *this; }

    void Show();
    // Closes the overlay (it is destroyed), then raises onHide. Only the first call acts.
    void Hide();

    engine::Event<> onHide;

    void BindFields(engine::ui::FieldBinder& binder) override;
    engine::ui::Image* backdrop() const { return _backdrop; }
    Plugins::PersianSupport::PersianText* text() const { return _text; }

protected:
    void Start() override;
    void OnOpen() override;
    void OnClose() override;

private:
    engine::Job Appear();

    engine::ui::Image* _backdrop = nullptr;
    Plugins::PersianSupport::PersianText* _text = nullptr;
    bool _hidden = false;
};

}  // namespace Mafia::Presentation::Main::Dialogs
