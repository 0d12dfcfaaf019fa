/*
 * Shows a seat's received gift and runs the picker that sends new ones. Opening makes the picker
 * if needed, puts a click catcher behind it, fills the slots from the mode's gift list and shows
 * it; a slot's click goes to SendGift, which calls the mode's hub, charges the local account and
 * closes. Lift and Lower are a pair: the first moves the picker under the catcher's parent and
 * remembers its old place in _home, the second puts it back on closing. Missing services mostly
 * lead to a skipped step, not an error.
 */
#include "Scripts/Presentation/Main/Game/GiftPlayer.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Components/ClickableUI.hpp"
#include "Scripts/Presentation/Descriptors/GiftDescriptor.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/HubService/IGameHubService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "Scripts/Services/UIFactory/UIFactoryService.hpp"
#include "engine/Container.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutLibrary.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::Game {

using Services::Game::Models::GiftModel;

void GiftSprite::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind(".", button);
    binder.Bind("currencyIcon", currencyIcon);
    binder.Bind("spriteIcon", spriteIcon);
    binder.Bind("valueText", valueText);
    binder.Bind("_deactive", _deactive);
}

void GiftPlayer::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_giftImage", _giftImage);
    binder.Bind("_openButton", _openButton);
    // Optional because a layout may carry its own picker; without one, MakePicker builds it on the
    // first opening.
    binder.BindOptional("_giftContainer", _giftContainer);
    if (_giftContainer) TakePicker(*_giftContainer);
}

// Adopts a picker, whether from the layout or freshly made. The order of the slots collected here
// matters, since SetGifts pairs them with the gift list by index.
void GiftPlayer::TakePicker(engine::GameObject& container) {
    _giftContainer = &container;
    const auto text = [&](const char* name) -> Plugins::PersianSupport::PersianText* {
        auto* object = container.FindDescendant(name);
        return object ? object->GetComponent<Plugins::PersianSupport::PersianText>() : nullptr;
    };
    _gemText = text("_gemText");
    _coinText = text("_coinText");
    _gifts = container.GetComponentsInChildren<GiftSprite>(true);
}

// Every seat has a picker but few are ever opened: each is made on its first opening.
bool GiftPlayer::MakePicker() {
    if (_giftContainer) return true;
    if (!_layouts || !_layouts->Contains(kPicker)) return false;
    std::vector<std::string> errors;
    auto* made = _layouts->TryInstantiate(kPicker, gameObject().scene(), &gameObject(), errors);
    if (!made) {
        for (const auto& e : errors) Log(e);
        return false;
    }
    // Kept hidden until OpenGiftsContainer has filled the slots.
    made->SetActive(false);
    if (_container) _container->InjectGameObject(*made);
    TakePicker(*made);
    return true;
}

void GiftPlayer::InjectDependencies(engine::DiContainer& container) {
    _giftDescriptor = container.TryResolve<Descriptors::GiftDescriptor>();
    _uIFactoryService = container.TryResolve<Services::UIFactory::UIFactoryService>();
    _layouts = container.TryResolve<engine::ui::LayoutLibrary>();
    _container = container.TryResolve<engine::DiContainer>();
    _hubs = Table::GameHubs::Resolve(container);
    _gameService = container.TryResolve<Services::Game::IGameService>();
    _accountService = container.TryResolve<Services::Account::IAccountService>();
    _debugger = container.TryResolve<Services::Debugger::IDebuggerService>();
}

void GiftPlayer::Awake() {
    if (_openButton) _open = _openButton->onClick.SubscribeScoped([this] { OpenGiftsContainer(); });
}

void GiftPlayer::OnDestroy() {
    _open.Reset();
    // These subscriptions live in the slot components but their callbacks capture this view, so
    // they are cut before it goes away.
    for (auto* slot : _gifts) slot->click.Reset();
}

void GiftPlayer::Log(const std::string& text) const {
    if (_debugger) _debugger->LogError(text);
}

// A gift without a picture is logged and shown with the default one. No gift at all is passed on
// as an empty optional and would appear in the log as gift 0.
void GiftPlayer::SetGiftSprite(std::optional<std::int32_t> giftId) {
    if (!_giftImage || !_giftDescriptor) return;
    const auto sprite = _giftDescriptor->TryGetBaseSpriteGift(giftId);
    if (!sprite) Log("GiftPlayer: no picture for gift " + std::to_string(giftId.value_or(0)));
    _giftImage->set_sprite(sprite.value_or(_giftDescriptor->defaultSprite));
}

void GiftPlayer::SetInteractable(bool value) {
    if (value) {
        if (_openButton) _openButton->set_interactable(false);
        CloseGiftsContainer();
    } else if (_openButton) {
        _openButton->set_interactable(true);
    }
}

const Table::GameMode* GiftPlayer::Mode() const {
    // The cast is sound because the header asserts that both enums share their values. A value
    // with no mode row yields null, which Hub turns into no hub and GameGifts into an empty list.
    return Table::FindGameMode(static_cast<Domain::Enums::SetupType>(_setupType));
}

Services::HubService::IGameHubService* GiftPlayer::Hub() const {
    const auto* mode = Mode();
    return mode ? mode->hub(_hubs).get() : nullptr;
}

std::vector<GiftModel> GiftPlayer::GameGifts() const {
    const auto* mode = Mode();
    return mode && _gameService ? mode->heldGifts(*_gameService) : std::vector<GiftModel>{};
}

void GiftPlayer::WriteBalances() {
    const auto account = _accountService ? _accountService->data() : nullptr;
    if (!account) return;
    if (_gemText) _gemText->set_persianText(std::to_string(account->gems()));
    if (_coinText) _coinText->set_persianText(std::to_string(account->coins()));
}

// Prices the gift in one currency and blocks the slot if the balance is short: at 50 coins with 40
// held, the button is disabled and the mark shown. A gift with neither price costs 0 gems and is
// affordable. Without an account the balance counts as 0.
void GiftPlayer::Fill(GiftSprite& slot, const GiftModel& gift) {
    slot.id = gift.id;
    slot.gameObject().SetActive(true);
    const auto account = _accountService ? _accountService->data() : nullptr;
    const bool coins = gift.requiredCoins.has_value();
    const std::int32_t price = coins ? *gift.requiredCoins : gift.requiredGems.value_or(0);
    const std::int32_t balance = account ? (coins ? account->coins() : account->gems()) : 0;
    const bool affordable = balance >= price;
    if (slot.valueText) slot.valueText->set_persianText(std::to_string(price));
    if (slot.currencyIcon) slot.currencyIcon->set_sprite(coins ? slot.coinSprite : slot.gemSprite);
    if (slot.spriteIcon && _giftDescriptor)
        slot.spriteIcon->set_sprite(_giftDescriptor->TryGetBaseSpriteGift(gift.id).value_or(_giftDescriptor->defaultSprite));
    if (slot.button) slot.button->set_interactable(affordable);
    if (slot._deactive) slot._deactive->SetActive(!affordable);
    slot.click.Reset();
    // The gift is captured by value because the list it comes from is local to SetGifts and gone
    // by the time of a click.
    if (slot.button) slot.click = slot.button->onClick.SubscribeScoped([this, gift] { SendGift(gift); });
}

void GiftPlayer::SetGifts() {
    const auto list = GameGifts();
    WriteBalances();
    std::size_t plain = 0, used = 0;
    // The index counts the mystery slot too, although that slot is skipped, so the slot at index 2
    // takes the third gift whatever stands before it.
    for (std::size_t i = 0; i < _gifts.size(); ++i) {
        auto& slot = *_gifts[i];
        if (slot.isRandom) continue;
        ++plain;
        // Also drops the click of a slot about to be hidden, left from an earlier filling.
        slot.click.Reset();
        if (i < list.size()) {
            Fill(slot, list[i]);
            ++used;
        } else {
            slot.gameObject().SetActive(false);
        }
    }
    if (used < plain)
        Log("GiftPlayer: the game lists " + std::to_string(list.size()) + " gifts for " + std::to_string(plain) +
            " slots; the slots without a gift are hidden");

    GiftSprite* mystery = nullptr;
    for (auto* slot : _gifts)
        if (slot->isRandom) {
            mystery = slot;
            break;
        }
    if (!mystery) return;
    // Points into the local list, which outlives its use here. Only the descriptor's first random
    // gift is looked up: if the game does not list it, later random ones are not tried.
    const GiftModel* gift = nullptr;
    if (_giftDescriptor)
        for (const auto& part : _giftDescriptor->gifts)
            if (part.isRandom) {
                for (const auto& g : list)
                    if (g.id == part.prefab.id) {
                        gift = &g;
                        break;
                    }
                break;
            }
    mystery->click.Reset();
    if (gift) {
        Fill(*mystery, *gift);
    } else {
        mystery->gameObject().SetActive(false);
        Log("GiftPlayer: the game lists no gift for the mystery slot; it is hidden");
    }
}

void GiftPlayer::OpenGiftsContainer() {
    // The picker has to exist before anything else, as Lift and SetGifts both work on its
    // contents.
    if (!_canOpenGifts || !MakePicker()) return;
    WriteBalances();
    if (!_clickCatcher.IsAlive() && _uIFactoryService && _layouts && _layouts->Contains(kClickCatcher))
        if (auto* catcher = _uIFactoryService->Create(_layouts->PrefabFor(kClickCatcher))) {
            _clickCatcher = engine::MakeRef(*catcher);
            // Holds a weak reference, so a click arriving after this view is destroyed finds null
            // and does nothing.
            catcher->OnClicked = [self = engine::MakeRef(*this)] {
                if (auto* g = self.Get()) g->CloseGiftsContainer();
            };
            Lift(catcher->gameObject().parent());
        }
    // Refilled on each opening, so prices are compared with the current balance.
    SetGifts();
    if (_giftContainer) _giftContainer->SetActive(true);
}

// While open, the picker stands above the click catcher (and so above every seat), at its place
// on the screen but kept inside it.
void GiftPlayer::Lift(engine::GameObject* top) {
    auto* rect = _giftContainer ? _giftContainer->GetComponent<engine::ui::RectTransform>() : nullptr;
    auto* topRect = top ? top->GetComponent<engine::ui::RectTransform>() : nullptr;
    // Returning when already lifted protects _home, which would otherwise record the lifted place
    // as the original.
    if (!rect || !topRect || _giftContainer->parent() == top) return;
    _home = {_giftContainer->parent(), _giftContainer->siblingIndex(), rect->anchoredPosition(), rect->anchorMin(),
             rect->anchorMax()};
    // Position and size are read before the move, since the new parent and anchors change what
    // they are computed from.
    const auto world = rect->position();
    const auto size = rect->rect();
    _giftContainer->SetParent(top);
    rect->set_anchorMin({0.5f, 0.5f});
    rect->set_anchorMax({0.5f, 0.5f});
    rect->set_sizeDelta({size.width, size.height});
    rect->set_position(world);
    const auto area = topRect->rect();
    // Limits an offset from the area's centre. With a whole of 1000 and a half of 200 the edge is
    // 300, so 450 becomes 300; a picker larger than the area gives a negative edge and is centred.
    const auto clamp = [](float v, float half, float whole) {
        const float edge = whole / 2 - half;
        return edge < 0 ? 0.0f : std::min(std::max(v, -edge), edge);
    };
    auto p = rect->anchoredPosition();
    p.x = clamp(p.x, size.width / 2, area.width);
    p.y = clamp(p.y, size.height / 2, area.height);
    rect->set_anchoredPosition(p);
}

void GiftPlayer::Lower() {
    // A null parent in _home means the picker was not lifted, so there is nothing to undo.
    if (!_home.parent || !_giftContainer) return;
    _giftContainer->SetParent(_home.parent);
    _giftContainer->SetSiblingIndex(_home.index);
    if (auto* rect = _giftContainer->GetComponent<engine::ui::RectTransform>()) {
        rect->set_anchorMin(_home.anchorMin);
        rect->set_anchorMax(_home.anchorMax);
        rect->set_anchoredPosition(_home.position);
    }
    _home = {};
}

// Can be called on a closed or never made picker, since each step checks for its object;
// SetInteractable relies on this.
void GiftPlayer::CloseGiftsContainer() {
    if (auto* catcher = _clickCatcher.Get()) catcher->DestroySceneObject();
    _clickCatcher = {};
    if (_giftContainer) _giftContainer->SetActive(false);
    Lower();
}

void GiftPlayer::SendGift(const GiftModel& gift) {
    // A dead user's click sends and charges nothing and leaves the picker open.
    if (_iAmDead) return;
    std::int32_t id = gift.id;
    GiftSprite* slot = nullptr;
    for (auto* s : _gifts)
        if (s->id == gift.id) {
            slot = s;
            break;
        }
    if (slot && slot->isRandom && _giftDescriptor) {
        std::vector<std::int32_t> mysteries;
        for (const auto& part : _giftDescriptor->gifts)
            if (part.isRandom) mysteries.push_back(part.prefab.id);
        // The distribution includes both ends, hence size minus one, and the empty check keeps
        // that from wrapping around. With mystery ids 7 and 9, either may be sent, while the price
        // stays that of the clicked gift.
        if (!mysteries.empty())
            id = mysteries[std::uniform_int_distribution<std::size_t>(0, mysteries.size() - 1)(_random)];
    }
    if (auto* hub = Hub()) hub->SendGift(_playerId, id);
    // Charged at once in the slot's one currency; the server's answer is not awaited.
    if (const auto account = _accountService ? _accountService->data() : nullptr) {
        if (gift.requiredCoins)
            account->AddCoins(-std::int64_t{*gift.requiredCoins});
        else if (gift.requiredGems)
            account->AddGems(-std::int64_t{*gift.requiredGems});
    }
    CloseGiftsContainer();
}

}  // namespace Mafia::Presentation::Main::Game
