#pragma once
// Stickers: the picker of the footer (one cell per sticker of the catalogue, clickable while the
// account has stickers left) and the view on a seat that shows a received sticker for the length
// of its animation. Shared by the three game tables.

#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class LayoutLibrary;
}  // namespace engine::ui
namespace Mafia::Presentation::Components {
class Counter;
}
namespace Mafia::Presentation::Descriptors {
struct StickerDescriptor;
}
namespace Mafia::Services::Account {
class IAccountService;
}

namespace Mafia::Presentation::Main::Game {

// One cell of the sticker picker.
class StickerViewer final : public engine::Component, public engine::ui::IBindable {
public:
    std::int32_t id = -10;
    std::function<void(std::int32_t)> onClick;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;
    void SetBaseSticker(std::int32_t stickerId);
    // Whether the cell takes clicks; it stays shown either way.
    void SetActive(bool value);
    bool clickable() const;

protected:
    void Awake() override;

private:
    engine::ui::Button* _button = nullptr;
    engine::ui::Image* _stickerImage = nullptr;
    std::shared_ptr<const Descriptors::StickerDescriptor> _stickerDescriptor;
    engine::ScopedSubscription _click;
};

class StickerBallonBox final : public engine::Component, public engine::ui::IBindable {
public:
    static constexpr const char* kViewerTemplate = "Game/StickerViewer";

    std::function<void(std::int32_t)> onClickSticker;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;
    void SetActive(bool value);
    const std::vector<StickerViewer*>& viewers() const { return _viewers; }

private:
    void MakeViewers();
    void OnSticker(std::int32_t id);
    std::int32_t StickerCount() const;

    engine::ui::Button* _button = nullptr;
    engine::GameObject* _containerStickers = nullptr;
    Components::Counter* _stickerCounter = nullptr;
    std::shared_ptr<const Descriptors::StickerDescriptor> _stickerDescriptor;
    std::shared_ptr<engine::ui::LayoutLibrary> _layouts;
    std::shared_ptr<engine::DiContainer> _container;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::vector<StickerViewer*> _viewers;
    engine::ScopedSubscription _close;
    bool _made = false;
};

// One sticker a seat can show: its id and, when it has an animation, the animation's length.
class StickerClass final : public engine::Component {
public:
    std::int32_t id = 0;
    std::optional<float> animationClip;
};

class StickerItemView final : public engine::Component, public engine::ui::IBindable {
public:
    static constexpr double kDefaultSeconds = 2.5;
    static constexpr const char* kStickers = "Game/SeatStickers";

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;
    void PlayAnimationSticker(std::int32_t stickerId);
    void DeactiveSticker() { gameObject().SetActive(false); }
    // The sticker shown now; none while hidden.
    std::optional<std::int32_t> shown() const;

private:
    void MakeStickers();

    std::vector<StickerClass*> _stickers;
    std::shared_ptr<engine::ui::LayoutLibrary> _layouts;
    std::shared_ptr<engine::DiContainer> _container;
};

}  // namespace Mafia::Presentation::Main::Game
