#pragma once
// The header's typewriter line. ShowText reveals a new text on a job of this component: the
// field is emptied, each colour-tagged run of words ("<color=...>words</color>") appears whole,
// and every other piece appears one UTF-16 unit at a time, the piece taking `typingSpeed`
// seconds of game time in all (a surrogate pair appears as one step). The same text twice does
// not restart; a new text stops the running reveal at once. Its part: "textField".

#include "engine/Job.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Plugins::PersianSupport {
class PersianText;
}

namespace Mafia::Presentation::Main::Game {

class TextWriter final : public engine::Component, public engine::ui::IBindable {
public:
    float typingSpeed = 0.1f;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void ShowText(const std::string& text);

    Plugins::PersianSupport::PersianText* textField() const { return _textField; }
    const std::string& lastText() const { return _lastText; }
    bool isWriting() const { return _writing.has_value(); }

    // The pieces of a text in order, each with whether it is a colour run shown at once.
    struct Piece {
        std::string text;
        bool whole = false;
    };
    static std::vector<Piece> Split(const std::string& text);

protected:
    void OnDisable() override { _writing.reset(); }  // the engine stops the component's jobs

private:
    engine::Job Write(std::vector<Piece> pieces);

    Plugins::PersianSupport::PersianText* _textField = nullptr;
    std::string _lastText;
    std::optional<engine::Job> _writing;
};

}  // namespace Mafia::Presentation::Main::Game
