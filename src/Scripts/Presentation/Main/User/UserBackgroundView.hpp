#pragma once
// The background of a player's line: the own player's picture or the other players' one.
// Its part: "background" (an image; the view's own object when it has one there).

#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <string>

namespace engine::ui {
class Image;
}

namespace Mafia::Presentation::Main::User {

class UserBackgroundView : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;

    bool isFirstType() const { return _isFirstType; }
    // True: the own-player picture; false: the other-player picture.
    void set_isFirstType(bool value);

    // The pictures (layout data).
    void set_firstTypeSprite(std::string sprite) { _firstTypeSprite = std::move(sprite); }
    void set_secondTypeSprite(std::string sprite) { _secondTypeSprite = std::move(sprite); }

    engine::ui::Image* background() const { return _background; }

private:
    engine::ui::Image* _background = nullptr;
    std::string _firstTypeSprite;
    std::string _secondTypeSprite;
    bool _isFirstType = false;
};

}  // namespace Mafia::Presentation::Main::User
