/*
 * Opens and closes a card that already lies in a page, through the popup navigation when it is
 * there and directly when it is not. Opening lays a clear backdrop behind the card, whose tap
 * leads back to Close. Closed does the clean-up, and the _open flag keeps a repeated Open or Close
 * from doing the work twice.
 */
#include "Scripts/Services/Dialogs/PageCard.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Mafia::Services::Dialogs {

namespace {

class CardBackdropTap : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    engine::Ref<PageCard> card;
    void OnPointerClick(engine::ui::PointerEventData& eventData) override {
        if (eventData.button != engine::ui::PointerEventData::InputButton::Left) return;
        if (PageCard* c = card.Get()) c->Close();
    }
};

// Stretches `rect` (a child of `parent`) over the canvas, whatever part of it the parent covers.
void CoverCanvas(engine::ui::RectTransform& rect, const engine::ui::RectTransform& parent,
                 const engine::ui::RectTransform& canvas) {
    rect.set_anchorMin({0, 0});
    rect.set_anchorMax({1, 1});
    const auto corners = canvas.GetWorldCorners();
    engine::ui::Vector2 min{}, max{};
    if (!parent.InverseTransformPoint(corners[0].xy(), min) || !parent.InverseTransformPoint(corners[2].xy(), max)) {
        rect.set_offsetMin({0, 0});
        rect.set_offsetMax({0, 0});
        return;
    }
    // Offsets are measured from the parent's own edges. With a parent from x -400 to 400 and a
    // canvas from -540 to 540 in its space, offsetMin.x is -140 and offsetMax.x is 140.
    const auto area = parent.rect();
    rect.set_offsetMin({min.x - area.xMin(), min.y - area.yMin()});
    rect.set_offsetMax({max.x - area.xMax(), max.y - area.yMax()});
}

}  // namespace

void PageCard::Open() {
    if (_open) return;
    // Set before navigation is called, so a Close made during the opening is not ignored.
    _open = true;
    if (navigationService) navigationService->OpenPopup(*this);
    else Opened();
}

void PageCard::Close() {
    if (!_open) return;
    if (navigationService) navigationService->ClosePopup(*this);
    // Not on the stack (opened without navigation, or taken off it already): closed here.
    if (_open) Closed();
}

void PageCard::Toggle() {
    if (_open) Close();
    else Open();
}

void PageCard::OnOpen() {
    RemoveBackdrop();
    if (!withBackdrop) return;
    engine::GameObject* parent = gameObject().parent();
    auto* parentRect = parent ? parent->GetComponent<engine::ui::RectTransform>() : nullptr;
    auto* canvas = engine().FindWithTag("MainCanvas");
    auto* canvasRect = canvas ? canvas->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!parentRect || !canvasRect) return;
    auto& backdrop = parent->CreateChild(gameObject().name() + "Backdrop");
    // Taking the card's index puts the backdrop just before it: a card at 3 moves to 4 and stays
    // in front.
    backdrop.SetSiblingIndex(gameObject().siblingIndex());
    CoverCanvas(backdrop.AddComponent<engine::ui::RectTransform>(), *parentRect, *canvasRect);
    auto& image = backdrop.AddComponent<engine::ui::Image>();
    // Fully transparent: the image is there to catch taps, not to be seen.
    image.set_color({0, 0, 0, 0});
    image.set_raycastTarget(true);
    backdrop.AddComponent<CardBackdropTap>().card = engine::MakeRef(*this);
    _backdrop = engine::MakeRef(backdrop);
}

void PageCard::Closed() {
    // Cleared here so that Close, which checks the flag again after ClosePopup, does not run this
    // twice.
    _open = false;
    RemoveBackdrop();
    if (destroyOnClose) engine().Destroy(gameObject());
    else gameObject().SetActive(false);
}

void PageCard::RemoveBackdrop() {
    if (auto* backdrop = _backdrop.Get()) engine().Destroy(*backdrop);
    _backdrop.Reset();
}

}  // namespace Mafia::Services::Dialogs
