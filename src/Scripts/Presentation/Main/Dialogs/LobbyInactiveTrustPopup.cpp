/*
 * Shows an explanatory popup beside an anchor and keeps it there while the anchor stays active.
 * Show remembers the anchor, makes the backdrop on first use, and then runs Size and Place;
 * LateUpdate repeats the placing each frame and the sizing only when the root has changed. The
 * arithmetic sits apart in InactiveTrustPopupGeometry, which works on plain numbers. Hide is the
 * common way out for a backdrop tap, a lost anchor and the disabling of the component.
 */
#include "Scripts/Presentation/Main/Dialogs/LobbyInactiveTrustPopup.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Components/FullScreenComponent.hpp"
#include "Scripts/Services/FullScreen/IFullScreenFactory.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace Mafia::Presentation::Main::Dialogs {

namespace {
// `value` kept in [lo, hi]; an empty range (lo above hi) gives hi.
float Within(float value, float lo, float hi) { return lo > hi ? hi : std::clamp(value, lo, hi); }
}  // namespace

const char* const LobbyInactiveTrustPopup::kDescription =
    "فعالیت لابی شما در ماه گذشته به حد نصاب نرسیده است؛ به همین دلیل، تیک لابی در این ماه غیرفعال شده است.\n\n"
    "برای فعال\u200cشدن دوبارهٔ تیک، فعالیت لابی را در این ماه افزایش دهید و به حد نصاب موردنیاز برسانید.";

// A root 1000 wide gives 520, one 400 wide gives 360, and one 30 wide gives 0 instead of -10.
float InactiveTrustPopupGeometry::Width(float rootWidth) {
    return std::max(0.0f, std::min(rootWidth - 2 * kScreenPadding, kPreferredWidth));
}

// The result is the top-right corner, so the lower limits add the content's size while the upper
// ones need only the padding. With a root from -500 to 500 and content 520 wide, x may run from 40
// to 480: an anchor at 100 stays at 100, while one at -200 moves to 40, which puts the left edge
// at -480, 20 inside the root.
engine::ui::Vector2 InactiveTrustPopupGeometry::Place(const engine::ui::Rect& root, engine::ui::Vector2 content,
                                                      engine::ui::Vector2 anchorCorner) {
    return {Within(anchorCorner.x, root.xMin() + content.x + kScreenPadding, root.xMax() - kScreenPadding),
            Within(anchorCorner.y - kAnchorGap, root.yMin() + content.y + kScreenPadding, root.yMax() - kScreenPadding)};
}

void LobbyInactiveTrustPopup::InjectDependencies(engine::DiContainer& container) {
    _fullScreenFactory = container.TryResolve<Services::FullScreen::IFullScreenFactory>();
}

void LobbyInactiveTrustPopup::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_popupRoot", _popupRoot);
    binder.Bind("_content", _content);
    binder.Bind("_titleText", _titleText);
    binder.Bind("_descriptionText", _descriptionText);
}

void LobbyInactiveTrustPopup::Awake() {
    _titleText->set_persianText(kTitle);
    _descriptionText->set_persianText(kDescription);
    _popupRoot->gameObject().SetActive(false);
}

bool LobbyInactiveTrustPopup::shown() const { return _popupRoot && _popupRoot->gameObject().activeSelf(); }

void LobbyInactiveTrustPopup::Show(engine::ui::RectTransform* anchor) {
    if (!isActiveAndEnabled() || !anchor || !anchor->gameObject().activeInHierarchy()) return;
    _anchor = engine::MakeRef(*anchor);
    MakeBackground();
    auto& root = _popupRoot->gameObject();
    // Moved to the last place among its siblings, so that it is drawn over them.
    if (auto* parent = root.parent()) root.SetSiblingIndex(parent->children().size() - 1);
    root.SetActive(true);
    // The order matters: the rebuild settles the root's rectangle, Size reads it, and Place needs
    // the content size that Size has set.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*_popupRoot);
    Size();
    Place();
}

// Runs its body once; later calls find _background set and reuse it. Without a factory the popup
// still opens, but has no backdrop to tap.
void LobbyInactiveTrustPopup::MakeBackground() {
    if (_background || !_fullScreenFactory) return;
    _background = &_fullScreenFactory->Create();
    auto& object = _background->gameObject();
    object.SetParent(&_popupRoot->gameObject());
    // First among the children, so the backdrop lies behind the content and does not cover it.
    object.SetSiblingIndex(0);
    if (auto* rect = object.GetComponent<engine::ui::RectTransform>()) {
        rect->set_anchorMin({0, 0});
        rect->set_anchorMax({1, 1});
        rect->set_offsetMin({0, 0});
        rect->set_offsetMax({0, 0});
    }
    auto* image = object.GetComponent<engine::ui::Image>();
    if (!image) image = &object.AddComponent<engine::ui::Image>();
    image->set_color({0, 0, 0, 0.55f});
    image->set_raycastTarget(true);
    _backgroundButton = &object.AddComponent<engine::ui::Button>();
    _backgroundButton->set_transition(engine::ui::Transition::None);
    _backgroundClicked = _backgroundButton->onClick.SubscribeScoped([this] { Hide(); });
}

void LobbyInactiveTrustPopup::Size() {
    const auto root = _popupRoot->rect();
    _lastRootSize = {root.width, root.height};
    const float width = InactiveTrustPopupGeometry::Width(root.width);
    // The height is measured at the width left for the text: content 520 wide measures it at 472,
    // and a text 200 high then gives content 310 high.
    const float text = _descriptionText->GetPreferredValues(kDescription, width - InactiveTrustPopupGeometry::kTextPadding).y;
    _content->set_sizeDelta({width, text + InactiveTrustPopupGeometry::kHeaderAndPaddingHeight});
}

void LobbyInactiveTrustPopup::Place() {
    auto* anchor = _anchor.Get();
    if (!anchor) return;
    // Corner 3 is the bottom-right one. It is converted to the root's local space because the
    // clamping works there; if the conversion fails, the content stays where it was.
    const auto corners = anchor->GetWorldCorners();
    engine::ui::Vector2 corner;
    if (!_popupRoot->InverseTransformPoint({corners[3].x, corners[3].y}, corner)) return;
    const auto at = InactiveTrustPopupGeometry::Place(_popupRoot->rect(), _content->sizeDelta(), corner);
    _content->set_localPosition({at.x, at.y, 0});
}

// Runs late in the frame, so the anchor's movement in this frame, such as scrolling, is already
// included.
void LobbyInactiveTrustPopup::LateUpdate() {
    if (!shown()) return;
    auto* anchor = _anchor.Get();
    if (!anchor || !anchor->gameObject().activeInHierarchy()) {
        Hide();
        return;
    }
    const auto root = _popupRoot->rect();
    // Measuring the text is skipped while the root keeps its size; the small tolerance ignores
    // rounding noise.
    if (std::hypot(root.width - _lastRootSize.x, root.height - _lastRootSize.y) >= 0.00001f) Size();
    Place();
}

void LobbyInactiveTrustPopup::Hide() {
    _anchor = {};
    if (_popupRoot) _popupRoot->gameObject().SetActive(false);
}

void LobbyInactiveTrustPopup::OnDisable() { Hide(); }

void LobbyInactiveTrustPopup::OnDestroy() { _backgroundClicked = {}; }

}  // namespace Mafia::Presentation::Main::Dialogs
