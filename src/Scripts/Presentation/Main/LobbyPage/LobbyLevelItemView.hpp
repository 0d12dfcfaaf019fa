#pragma once
// The lobby level badge: hidden at level 0, otherwise the picture of its level. Its parts:
// "_levelContainer", "_levelImage" (an Image below the container) and "_button".

#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/Event.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace Mafia::Presentation::Main::LobbyPage {

class LobbyLevelItemView : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;

    std::int32_t Level() const { return _level; }
    // A level past the picture list keeps the picture shown before.
    void set_Level(std::int32_t value);
    // The pictures by level, entry 0 included.
    void set_levelSprites(std::vector<std::string> sprites) { _levelSprites = std::move(sprites); }

    std::function<void()> onClick;

protected:
    void Awake() override;

private:
    engine::ui::Image* _levelImage = nullptr;
    engine::GameObject* _levelContainer = nullptr;
    engine::ui::Button* _button = nullptr;
    std::vector<std::string> _levelSprites;
    std::int32_t _level = 0;
    std::vector<engine::ScopedSubscription> _subscriptions;  // the widgets' events it listens to
};

}  // namespace Mafia::Presentation::Main::LobbyPage
