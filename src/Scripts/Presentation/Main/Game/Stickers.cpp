/*
 * Runs the sticker picker and, independently of it, the sticker shown on a seat. Opening the
 * picker builds its cells once, then reads the account's sticker count to decide whether they take
 * clicks. A click travels from the cell's button through the cell's onClick to OnSticker, which
 * tells the picker's owner and closes the picker. A seat view is driven by PlayAnimationSticker,
 * which shows the sticker with the given id and schedules its own hiding. Dependencies must be
 * injected before the first opening or the first sticker, as both need the layout library to make
 * their objects.
 */
#include "Scripts/Presentation/Main/Game/Stickers.hpp"

#include "Scripts/Presentation/Components/Counter.hpp"
#include "Scripts/Presentation/Descriptors/StickerDescriptor.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutLibrary.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Mafia::Presentation::Main::Game {

// ---- a picker cell -------------------------------------------------------------------------

void StickerViewer::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind(".", _button);
    binder.Bind("_stickerImage", _stickerImage);
}

void StickerViewer::InjectDependencies(engine::DiContainer& container) {
    _stickerDescriptor = container.TryResolve<Descriptors::StickerDescriptor>();
}

void StickerViewer::Awake() {
    if (_button)
        _click = _button->onClick.SubscribeScoped([this] {
            if (clickable() && onClick) onClick(id);
        });
}

void StickerViewer::SetBaseSticker(std::int32_t stickerId) {
    // The id is stored even when the picture cannot be set, so a click still reports the right
    // sticker.
    id = stickerId;
    if (_stickerImage && _stickerDescriptor)
        _stickerImage->set_sprite(_stickerDescriptor->TryGetBaseSpriteSticker(stickerId).value_or(std::string()));
}

void StickerViewer::SetActive(bool value) {
    if (_button) _button->set_interactable(value);
}

bool StickerViewer::clickable() const { return _button && _button->interactable(); }

// ---- the picker ----------------------------------------------------------------------------

void StickerBallonBox::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_button", _button);
    binder.Bind("_containerStickers", _containerStickers);
    binder.Bind("_stickerCounter", _stickerCounter);
}

void StickerBallonBox::InjectDependencies(engine::DiContainer& container) {
    _stickerDescriptor = container.TryResolve<Descriptors::StickerDescriptor>();
    _layouts = container.TryResolve<engine::ui::LayoutLibrary>();
    _container = container.TryResolve<engine::DiContainer>();
    _accountService = container.TryResolve<Services::Account::IAccountService>();
}

std::int32_t StickerBallonBox::StickerCount() const {
    const auto account = _accountService ? _accountService->data() : nullptr;
    // Without an account service or account data the count is 0, which leaves the cells
    // unclickable.
    return account ? account->stickerCount() : 0;
}

void StickerBallonBox::MakeViewers() {
    // Set before the work, so a build that yields no cells is not tried again at the next opening.
    _made = true;
    if (_stickerDescriptor && _layouts && _containerStickers)
        for (const auto& part : _stickerDescriptor->stickers) {
            std::vector<std::string> errors;
            auto* cell = _layouts->TryInstantiate(kViewerTemplate, gameObject().scene(), _containerStickers, errors);
            // All cells come from the same template, so one failure ends the loop, whereas a cell
            // without a viewer is only passed over.
            if (!cell) break;
            // Injection has to come before SetBaseSticker, which needs the catalogue the cell
            // receives here.
            if (_container) _container->InjectGameObject(*cell);
            auto* viewer = cell->GetComponent<StickerViewer>();
            if (!viewer) continue;
            viewer->SetBaseSticker(part.id);
            viewer->onClick = [this](std::int32_t id) { OnSticker(id); };
            _viewers.push_back(viewer);
        }
    if (_button) _close = _button->onClick.SubscribeScoped([this] { SetActive(false); });
}

void StickerBallonBox::SetActive(bool value) {
    if (value) {
        if (!_made) MakeViewers();
        // Read at each opening, not while the picker stays open: a count of 3 enables all cells, 0
        // disables them all.
        const auto count = StickerCount();
        for (auto* viewer : _viewers) viewer->SetActive(count > 0);
        if (_stickerCounter) _stickerCounter->set_intValue(count);
    }
    gameObject().SetActive(value);
}

void StickerBallonBox::OnSticker(std::int32_t id) {
    if (onClickSticker) onClickSticker(id);
    // One pick closes the picker, whether or not a handler is set.
    SetActive(false);
}

// ---- a seat's sticker ------------------------------------------------------------------------

void StickerItemView::BindFields(engine::ui::FieldBinder&) {
    _stickers = gameObject().GetComponentsInChildren<StickerClass>(true);
}

void StickerItemView::InjectDependencies(engine::DiContainer& container) {
    _layouts = container.TryResolve<engine::ui::LayoutLibrary>();
    _container = container.TryResolve<engine::DiContainer>();
}

// Few seats ever show a sticker: a view without its stickers makes them on its first one.
void StickerItemView::MakeStickers() {
    // Stickers found at binding are used as they are. If making them fails, the list stays empty
    // and the next sticker tries again.
    if (!_stickers.empty() || !_layouts || !_layouts->Contains(kStickers)) return;
    std::vector<std::string> errors;
    if (auto* made = _layouts->TryInstantiate(kStickers, gameObject().scene(), &gameObject(), errors)) {
        if (_container) _container->InjectGameObject(*made);
        _stickers = made->GetComponentsInChildren<StickerClass>(true);
    }
}

std::optional<std::int32_t> StickerItemView::shown() const {
    // DeactiveSticker hides only the view and leaves the last sticker's own object active, so the
    // view has to be checked first.
    if (!gameObject().activeSelf()) return std::nullopt;
    for (auto* s : _stickers)
        if (s->gameObject().activeSelf()) return s->id;
    return std::nullopt;
}

void StickerItemView::PlayAnimationSticker(std::int32_t stickerId) {
    MakeStickers();
    // Hiding them all first keeps at most one sticker active, which shown() relies on when it
    // returns the first active one.
    for (auto* s : _stickers) s->gameObject().SetActive(false);
    StickerClass* record = nullptr;
    for (auto* s : _stickers)
        if (s->id == stickerId) {
            record = s;
            break;
        }
    // With an unknown id no sticker is left active, and a hide already scheduled still runs.
    if (!record) return;
    record->gameObject().SetActive(true);
    gameObject().SetActive(true);
    // A new sticker replaces the old one and its time starts again.
    CancelInvoke("hide");
    // A sticker with a clip length of 1.2 stays 1.2 seconds, one without a length 2.5.
    Invoke("hide", [this] { DeactiveSticker(); }, record->animationClip.value_or(static_cast<float>(kDefaultSeconds)));
    // A sticker on a mirrored seat is mirrored back.
    auto* own = gameObject().GetComponent<engine::ui::RectTransform>();
    auto* rect = record->gameObject().GetComponent<engine::ui::RectTransform>();
    if (own && rect) {
        auto scale = rect->localScale();
        // Only the sign of the view's own scale counts: at -0.8 the sticker gets -1, and the
        // product 0.8 reads the right way round.
        scale.x = own->localScale().x >= 0 ? 1.0f : -1.0f;
        rect->set_localScale(scale);
    }
}

}  // namespace Mafia::Presentation::Main::Game
