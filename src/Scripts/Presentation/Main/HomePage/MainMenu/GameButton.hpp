#pragma once
// A game road's button with its entry price in coins.

#include "engine/Event.hpp"
#include "engine/Object.hpp"

#include <cstdint>
#include <functional>

namespace engine::ui {
class Button;
}
namespace Plugins::PersianSupport {
class PersianText;
}

namespace Mafia::Presentation::Main::HomePage {

class GameButton : public engine::Component {
public:
    engine::ui::Button* _button = nullptr;
    engine::ScopedSubscription _clicked;  // the button's click, wired once by Awake
    Plugins::PersianSupport::PersianText* _coinText = nullptr;
    std::function<void()> onClick;

    std::int32_t coin() const { return _coin; }
    void set_coin(std::int32_t value);
    void Set(std::int32_t value) { set_coin(value); }

protected:
    void Awake() override;

private:
    std::int32_t _coin = 0;
};

}  // namespace Mafia::Presentation::Main::HomePage
