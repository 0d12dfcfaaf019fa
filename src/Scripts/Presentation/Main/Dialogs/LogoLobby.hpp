#pragma once
// One lobby logo: its picture (the sprite of `_sprites` named by the id in decimal), a
// selection mark and, where it has one, a button that reports its id.
// Parts: "_image"; optional "_selectedMark", "_button"; editor list "_sprites".

#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace Mafia::Presentation::Main::Dialogs {

class LogoLobby : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;

    std::int32_t id() const { return _id; }
    void set_id(std::int32_t value);
    bool selected() const { return _selected; }
    void set_selected(bool value);
    void set_sprites(std::vector<std::string> value) { _sprites = std::move(value); }

    std::function<void(std::int32_t)> onClick;

    engine::ui::Image* _image = nullptr;
    engine::GameObject* _selectedMark = nullptr;
    engine::ui::Button* _button = nullptr;

protected:
    void Awake() override;

private:
    std::int32_t _id = 0;
    bool _selected = false;
    std::vector<std::string> _sprites;
    engine::ScopedSubscription _clicked;
};

}  // namespace Mafia::Presentation::Main::Dialogs
