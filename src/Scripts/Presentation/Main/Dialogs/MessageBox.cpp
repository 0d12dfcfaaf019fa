/*
 * Fills a templated box and wires its buttons. BindFields must run first, because the setters
 * write straight through the pointers it finds. SetCaption, SetText and SetButtons return the box,
 * so a caller can chain them. The fixed-count SetButtons overloads pack their arguments into
 * vectors and hand them to the vector overload, where the checks and the click wiring live.
 */
#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Mafia::Presentation::Main::Dialogs {

namespace {
// An empty string counts as blank, since all_of is true over no characters. The unsigned char
// parameter matters: isspace is undefined for negative values, which the bytes of Persian UTF-8
// text can be where char is signed.
bool IsNullOrWhiteSpace(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

void MessageBox::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("caption", _caption);
    binder.Bind("message", _message);
    binder.BindOptional("cancel", _cancellButton);
    engine::anim::Animator* animator = nullptr;
    binder.BindOptional(".", animator);
    set_animator(animator);
    binder.BindOptional("backdrop", _backdrop);
    // Cleared so that binding again does not append a second set of entries.
    _buttons.clear();
    for (int i = 1; i <= 4; ++i) {
        const std::string name = "button" + std::to_string(i);
        // The first missing number ends the search: a template with button1, button2 and button4
        // gets two entries, and button4 is never bound. The size of _buttons is the limit
        // SetButtons checks against.
        if (!binder.viewObject().FindDescendant(name)) break;
        MessageBoxButton entry;
        binder.Bind(name, entry.button);
        binder.Bind(name + "/label", entry.text);
        _buttons.push_back(std::move(entry));
    }
}

MessageBox& MessageBox::SetCaption(const std::string& captionStr) {
    // A blank caption switches its whole object off; a later call with real text switches it on
    // again.
    _caption->gameObject().SetActive(!IsNullOrWhiteSpace(captionStr));
    _caption->set_persianText(captionStr);
    return *this;
}

MessageBox& MessageBox::SetText(const std::string& textStr) {
    _message->set_persianText(textStr);
    return *this;
}

MessageBox& MessageBox::SetButtons(const std::string& text1, Action action1, bool showCancellButton) {
    return SetButtons(std::vector<std::string>{text1}, std::vector<Action>{std::move(action1)}, showCancellButton);
}

MessageBox& MessageBox::SetButtons(const std::string& text1, Action action1, const std::string& text2, Action action2,
                                   bool showCancellButton) {
    return SetButtons(std::vector<std::string>{text1, text2}, std::vector<Action>{std::move(action1), std::move(action2)},
                      showCancellButton);
}

MessageBox& MessageBox::SetButtons(const std::string& text1, Action action1, const std::string& text2, Action action2,
                                   const std::string& text3, Action action3, bool showCancellButton) {
    return SetButtons(std::vector<std::string>{text1, text2, text3},
                      std::vector<Action>{std::move(action1), std::move(action2), std::move(action3)},
                      showCancellButton);
}

MessageBox& MessageBox::SetButtons(const std::string& text1, Action action1, const std::string& text2, Action action2,
                                   const std::string& text3, Action action3, const std::string& text4, Action action4,
                                   bool showCancellButton) {
    return SetButtons(std::vector<std::string>{text1, text2, text3, text4},
                      std::vector<Action>{std::move(action1), std::move(action2), std::move(action3), std::move(action4)},
                      showCancellButton);
}

MessageBox& MessageBox::SetButtons(const std::vector<std::string>& texts, const std::vector<Action>& actions,
                                   bool showCancellButton) {
    // Both checks come before any change, so a throw leaves the box as it was. Two texts with one
    // action throw here, while surplus actions are ignored.
    if (actions.size() < texts.size()) throw std::invalid_argument("SetButtons: fewer actions than texts");
    if (texts.size() > _buttons.size())
        throw std::invalid_argument("SetButtons: the box has " + std::to_string(_buttons.size()) + " buttons, " +
                                    std::to_string(texts.size()) + " were asked for");
    // Starts from all buttons off, so a call with two texts after one with three leaves button3
    // hidden.
    for (auto& entry : _buttons) entry.button->gameObject().SetActive(false);
    for (std::size_t i = 0; i < texts.size(); ++i) _buttons[i].button->gameObject().SetActive(true);
    if (_cancellButton) _cancellButton->gameObject().SetActive(showCancellButton);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto& entry = _buttons[i];
        // The action is copied into the handler, so the caller's vectors may go away after the
        // call. Assigning to clicked also replaces the handler of an earlier SetButtons.
        entry.clicked = entry.button->onClick.SubscribeScoped([this, action = actions[i]] {
            if (isHiding()) return;
            // keepsOpen is read at the press, not when the handler is made, so it may be set after
            // SetButtons.
            if (!keepsOpen) Hide();
            // An empty action is allowed and makes a button that merely closes the box; calling an
            // empty std::function would throw.
            if (action) action();
        });
        entry.text->set_persianText(texts[i]);
    }
    return *this;
}

}  // namespace Mafia::Presentation::Main::Dialogs
