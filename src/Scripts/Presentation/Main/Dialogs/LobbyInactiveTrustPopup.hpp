#pragma once
// The popup that explains an inactive lobby tick, pointing at the tapped mark of a saved name:
// a dimmed backdrop that closes it on a tap, and the content sized to the root (at most 520
// wide, 20 from its sides, as high as the description needs) and placed below the mark's
// bottom-right corner, kept 20 inside the root. It follows the root's size and closes when the
// mark goes. On a root too small for the content the content keeps to the root's top-right
// margins (the clamp ranges are empty there, and an empty range is never clamped into).
// Parts: "_popupRoot", "_content", "_titleText", "_descriptionText".

#include "engine/Object.hpp"
#include "engine/Event.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/ui/Geometry.hpp"

#include <array>
#include <memory>

namespace engine::ui {
class RectTransform;
class Button;
}  // namespace engine::ui
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Services::FullScreen {
class IFullScreenFactory;
}
namespace Mafia::Presentation::Components {
class FullScreenComponent;
}

namespace Mafia::Presentation::Main::Dialogs {

struct InactiveTrustPopupGeometry {
    static constexpr float kPreferredWidth = 520;
    static constexpr float kScreenPadding = 20;
    static constexpr float kAnchorGap = 12;
    static constexpr float kTextPadding = 48;
    static constexpr float kHeaderAndPaddingHeight = 110;

    // The content's width in a root that wide (never below 0).
    static float Width(float rootWidth);
    // The content's position (its top-right corner) for the anchor's bottom-right corner, both
    // in the root's local coordinates.
    static engine::ui::Vector2 Place(const engine::ui::Rect& root, engine::ui::Vector2 content,
                                     engine::ui::Vector2 anchorCorner);
};

class LobbyInactiveTrustPopup : public engine::Component, public engine::ui::IBindable {
public:
    static constexpr const char* kTitle = "تیک لابی غیرفعال است";
    static const char* const kDescription;

    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    void Show(engine::ui::RectTransform* anchor);
    void Hide();
    bool shown() const;
    engine::ui::RectTransform* content() const { return _content; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void MakeBackground();
    void Size();
    void Place();

    engine::ui::RectTransform* _popupRoot = nullptr;
    engine::ui::RectTransform* _content = nullptr;
    Plugins::PersianSupport::PersianText* _titleText = nullptr;
    Plugins::PersianSupport::PersianText* _descriptionText = nullptr;
    std::shared_ptr<Services::FullScreen::IFullScreenFactory> _fullScreenFactory;
    Components::FullScreenComponent* _background = nullptr;
    engine::ui::Button* _backgroundButton = nullptr;
    engine::Ref<engine::ui::RectTransform> _anchor;
    engine::ui::Vector2 _lastRootSize{};
    engine::ScopedSubscription _backgroundClicked;
};

}  // namespace Mafia::Presentation::Main::Dialogs
