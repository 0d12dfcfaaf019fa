#pragma once
// A background that shows one picture of a list by index (callers pass a flag as 0 or 1:
// a VIP lobby, a mafia role). Its part: "background" (an image; the view's own object when
// it has one there).

#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <string>
#include <vector>

namespace engine::ui {
class Image;
}

namespace Mafia::Presentation::Main::User {

class UserBackgroundView2 : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;

    int spriteIndex() const { return _spriteIndex; }
    // An index outside the list throws std::out_of_range and changes nothing.
    void set_spriteIndex(int index);

    void set_sprites(std::vector<std::string> sprites) { _sprites = std::move(sprites); }
    const std::vector<std::string>& sprites() const { return _sprites; }
    engine::ui::Image* background() const { return _background; }

private:
    engine::ui::Image* _background = nullptr;
    std::vector<std::string> _sprites;
    int _spriteIndex = 0;
};

}  // namespace Mafia::Presentation::Main::User
