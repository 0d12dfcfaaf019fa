#pragma once
// The flying gift of a table: when the hub reports a gift, a copy of that gift's template flies
// from the sender's seat to the receiver's, plays its animation on arrival and then tells the
// caller (the receiver's seat then shows the gift). The copy removes itself a little after its
// animation could have ended, whatever the animation does.

#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class DiContainer;
}
namespace engine::ui {
class LayoutLibrary;
class RectTransform;
}  // namespace engine::ui
namespace Mafia::Presentation::Descriptors {
struct GiftDescriptor;
}
namespace Mafia::Services::Debugger {
class IDebuggerService;
}

namespace Mafia::Presentation::Main::Game {

// The component of each flying-gift template.
class GiftVisual final : public engine::Component {
public:
    static constexpr const char* kGiftAnimation = "GiftAnimation";

    std::int32_t _id = 0;
    std::string _audio;

    std::int32_t id() const { return _id; }
    // The longest clip of its animation; 0 without an animation.
    float GetAnimationDuration() const;
    void PlayAnimationGift();
    // For the gift's animation to call.
    void DestroyGift();
    void PlayAudio();
    bool played() const { return _played; }

private:
    bool _played = false;
};

class GiftThrower final : public engine::Component, public engine::ui::IBindable {
public:
    static constexpr double ThrowDelay = 0.5;
    static constexpr double FallbackDestroyMargin = 1.0;

    float _duration = 1.0f;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;

    // The flight of gift `giftId` from `source` to `target`; `completion` (may be empty) after the
    // landing. A gift the catalogue does not know is logged and lands at once, unseen.
    engine::GameObject* Throw(std::int32_t giftId, engine::ui::RectTransform* source,
                              engine::ui::RectTransform* target, std::function<void()> completion);

private:
    engine::ui::RectTransform* uiRoot = nullptr;
    std::shared_ptr<const Descriptors::GiftDescriptor> _giftDescriptor;
    std::shared_ptr<engine::ui::LayoutLibrary> _layouts;
    std::shared_ptr<engine::DiContainer> _container;
    std::shared_ptr<Services::Debugger::IDebuggerService> _debugger;
};

}  // namespace Mafia::Presentation::Main::Game
