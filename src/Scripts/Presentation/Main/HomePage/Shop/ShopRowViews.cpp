/*
 * Fills the shop's row and cell widgets from the row models and hands clicks back together with
 * the model on show. Rows made of cells collect them while binding, give the n-th model to the
 * n-th cell and switch off the cells left over. A cell keeps a copy of its model and callback,
 * which the button handler subscribed in Awake reads at click time, so a new model needs no new
 * subscription. Countdowns run by themselves: the free-video cell in Update, the limited-time
 * offer in a job restarted for each end date. Fields must be bound before services are injected or
 * a model is set.
 */
#include "Scripts/Presentation/Main/HomePage/Shop/ShopRowViews.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Components/ErrorableInputField.hpp"
#include "Scripts/Presentation/Descriptors/AvatarDescriptor.hpp"
#include "Scripts/Presentation/Descriptors/ShopIconDescriptor.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"

#include <charconv>
#include <cstdio>

namespace Mafia::Presentation::Main::HomePage {

using Core::Time::DateTime;
using Core::Time::TimeSpan;

namespace {

// Takes a game object or a component and switches the object itself or the one the component sits
// on. Null is accepted, so callers need no check of their own.
template <class T>
void Show(T* widget, bool shown) {
    if (!widget) return;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        widget->SetActive(shown);
    else
        widget->gameObject().SetActive(shown);
}

// Skips the setter when the text is unchanged, so the offer countdown, which rewrites all its
// figures every second, touches only those that moved.
void Write(Plugins::PersianSupport::PersianText* text, const std::string& value) {
    if (text && text->persianText() != value) text->set_persianText(value);
}

// The direct children of `name` below the view, in order.
std::vector<engine::GameObject*> ChildrenOf(engine::ui::FieldBinder& binder, std::string_view name) {
    std::vector<engine::GameObject*> out;
    engine::GameObject* parent = nullptr;
    binder.BindOptional(name, parent);
    // Without a parent of that name the list stays empty, and the loops over icons or pluses then
    // do nothing.
    if (parent)
        for (std::size_t i = 0; i < parent->childCount(); ++i) out.push_back(&parent->child(i));
    return out;
}

// Pads to at least two digits and never cuts: 5 gives "05", 123 stays "123". The buffer has room
// for any 64-bit value with its sign and terminator.
std::string TwoDigits(long long value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", value);
    return buffer;
}

}  // namespace

// An unknown picture id falls back to the first icon; the result is empty only when there is no
// descriptor, no icon at all, or the chosen icon has no sprite name.
std::string ShopIconSprite(const Descriptors::ShopIconDescriptor* descriptor, std::int32_t pictureId) {
    if (!descriptor || descriptor->icons.empty()) return {};
    if (const auto* icon = descriptor->FindIcon(pictureId)) return icon->sprite;
    return descriptor->icons.front().sprite;
}

std::string VideoTimerText(TimeSpan remaining) {
    // Fractions of a second are dropped. 3725 s gives 1 hour, 2 minutes and 5 seconds, so
    // "1:02:05", which the loop below widens to "01:02:05"; 65 s has no hour part and gives
    // "01:05".
    const long long seconds = remaining.ticks() / TimeSpan::TicksPerSecond;
    const long long hours = seconds / 3600;
    const std::string ascii = hours > 0 ? std::to_string(hours) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60)
                                        : TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
    // Hours are written as they are, however many; a single hour digit keeps its width.
    static constexpr const char* Digits[] = {"۰", "۱", "۲", "۳", "۴", "۵", "۶", "۷", "۸", "۹"};
    std::string out;
    // Only ASCII digits are swapped and the colons pass through. The Persian digits take several
    // bytes each in UTF-8, which is why the table holds strings and not single characters.
    for (const char c : (hours > 0 && hours < 10 ? "0" + ascii : ascii))
        out += (c >= '0' && c <= '9') ? Digits[c - '0'] : std::string(1, c);
    return out;
}

// ---- header

void ShopHeaderView::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_titletext", _titletext);
    binder.Bind("_backgroundImage", _backgroundImage);
}

void ShopHeaderView::SetModel(const ShopHeaderModel& model) {
    Write(_titletext, model.title);
    const std::string* sprite = nullptr;
    // CoinGift shares the coin background. A type without a case, or a sprite name left empty,
    // keeps whatever background the header already has.
    switch (model.shopItemType) {
    case ShopScrollerType::Coin:
    case ShopScrollerType::CoinGift: sprite = &_goldSprite; break;
    case ShopScrollerType::DailyReward: sprite = &_dailyRewardSprite; break;
    case ShopScrollerType::Sticker: sprite = &_stickerSprite; break;
    case ShopScrollerType::GemGift: sprite = &_gemGiftSprite; break;
    case ShopScrollerType::Avatar: sprite = &_avatarSprite; break;
    default: break;
    }
    if (sprite && !sprite->empty()) _backgroundImage->set_sprite(*sprite);
}

// ---- coin cells and rows

void ShopItemCellView::InjectServices(std::shared_ptr<Descriptors::ShopIconDescriptor> shopIconDescriptor) {
    _shopIconDescriptor = std::move(shopIconDescriptor);
}

void ShopItemCellView::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_button", _button);
    binder.Bind("_countText", _countText);
    binder.Bind("_iconImage", _iconImage);
    binder.Bind("_costText", _costText);
    binder.Bind("_timerText", _timerText);
}

void ShopItemCellView::Awake() {
    if (_button) _clicked = _button->onClick.SubscribeScoped([this] {
        if (_onClick) _onClick(_data);
    });
}

void ShopItemCellView::SetValues(const Gem_GoldModel& model, std::function<void(const Gem_GoldModel&)> onClick) {
    _data = model;
    _onClick = std::move(onClick);
    Write(_countText, std::to_string(model.amount));
    _iconImage->set_sprite(ShopIconSprite(_shopIconDescriptor.get(), model.pictureId));
    // The row switches unused cells off, so a cell that gets a model again has to switch itself
    // back on.
    gameObject().SetActive(true);
    // A video item's cost is a negative marker, not a price, so the cost text is hidden and never
    // written for it; the timer takes its place.
    Show(_costText, !model.isVideo());
    Show(_timerText, model.isVideo());
    if (!model.isVideo()) Write(_costText, std::to_string(model.cost));
    // Fills the timer at once instead of leaving the previous item's text until the next frame. It
    // reads _data, which therefore has to be assigned first.
    Update();
}

void ShopItemCellView::Update() {
    if (!_data.isVideo() || !_timerText) return;
    const auto now = DateTime::Now();
    std::string shown = FreeText;
    // A missing or past time leaves the free text. The guard keeps the difference positive; with
    // less than a second left the timer reads zero minutes and zero seconds, then turns to the
    // free text.
    if (_data.nextValidVideoAdTime && *_data.nextValidVideoAdTime > now) shown = VideoTimerText(*_data.nextValidVideoAdTime - now);
    if (_timerText->text() != shown) _timerText->set_text(std::move(shown));
}

void ShopItemRowView::InjectServices(std::shared_ptr<Descriptors::ShopIconDescriptor> shopIconDescriptor) {
    // Works on the cells gathered by BindFields; run before it, the loop would find none and the
    // cells would have no icon descriptor.
    for (auto* cell : _rowCellViews) cell->InjectServices(shopIconDescriptor);
}

void ShopItemRowView::BindFields(engine::ui::FieldBinder& binder) {
    _rowCellViews = binder.viewObject().GetComponentsInChildren<ShopItemCellView>(true);
    binder.BindOptional("_gemGiftContainer", _gemGiftContainer);
    binder.BindOptional("_gemGiftCount", _gemGiftCount);
    binder.BindOptional("_uniqCodeInputField", _uniqCodeInputField);
    binder.BindOptional("_amountInputField", _amountInputField);
    binder.BindOptional("_giveAsGemButton", _giveAsGemButton);
}

void ShopItemRowView::SetModel(const std::vector<Gem_GoldModel>& models, std::function<void(const Gem_GoldModel&)> onClick,
                               Give give, int giftCount) {
    // The gift container marks a row that can give. In a plain coin row it is not bound, and the
    // give callback and gift count are ignored.
    if (_gemGiftContainer) {
        Write(_gemGiftCount, std::to_string(giftCount));
        _give = std::move(give);
        // Every call stores into the same _giveClicked member, so reusing the row does not pile up
        // stored subscriptions.
        if (_giveAsGemButton) _giveClicked = _giveAsGemButton->onClick.SubscribeScoped([this] { GiveClicked(); });
    }
    for (std::size_t i = 0; i < _rowCellViews.size(); ++i) {
        // With three cells and two models the third cell is switched off; models beyond the number
        // of cells are not shown.
        if (i < models.size())
            _rowCellViews[i]->SetValues(models[i], onClick);
        else
            _rowCellViews[i]->gameObject().SetActive(false);
    }
}

void ShopItemRowView::GiveClicked() {
    if (!_amountInputField || !_uniqCodeInputField) return;
    const std::string amountText = _amountInputField->text();
    const std::string code = _uniqCodeInputField->text();
    if (amountText.empty() || code.empty()) return;
    int amount = 0;
    const auto [end, error] = std::from_chars(amountText.data(), amountText.data() + amountText.size(), amount);
    // The whole text must be one number that fits an int. "12a" stops before the end, " 5" and
    // "+5" do not parse, and too large a value reports an error; each of these ends the click
    // without calling _give.
    if (error != std::errc() || end != amountText.data() + amountText.size()) return;
    if (_give) _give(code, amount);
}

// ---- stickers

void StickerItemCellView::InjectServices(std::shared_ptr<Descriptors::ShopIconDescriptor> shopIconDescriptor) {
    _shopIconDescriptor = std::move(shopIconDescriptor);
}

void StickerItemCellView::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_button", _button);
    binder.Bind("_costText", _costText);
    binder.Bind("_countText", _countText);
    binder.Bind("_iconImage", _iconImage);
}

void StickerItemCellView::Awake() {
    if (_button) _clicked = _button->onClick.SubscribeScoped([this] {
        if (_onClick) _onClick(_data);
    });
}

void StickerItemCellView::SetValues(const StickerModel& model, std::function<void(const StickerModel&)> onClick) {
    _data = model;
    _onClick = std::move(onClick);
    Write(_countText, std::to_string(model.stickerCount));
    Write(_costText, std::to_string(model.cost));
    _iconImage->set_sprite(ShopIconSprite(_shopIconDescriptor.get(), model.pictureId));
    gameObject().SetActive(true);
}

void StickerItemRowView::InjectServices(std::shared_ptr<Descriptors::ShopIconDescriptor> shopIconDescriptor) {
    for (auto* cell : _rowCellViews) cell->InjectServices(shopIconDescriptor);
}

void StickerItemRowView::BindFields(engine::ui::FieldBinder& binder) {
    _rowCellViews = binder.viewObject().GetComponentsInChildren<StickerItemCellView>(true);
    binder.Bind("_stickerCount", _stickerCount);
    binder.Bind("_stickerContainer", _stickerContainer);
}

void StickerItemRowView::SetModel(const std::vector<StickerModel>& models, int stickerCount, bool showCount,
                                  std::function<void(const StickerModel&)> onClick) {
    Write(_stickerCount, std::to_string(stickerCount));
    // The count is written either way; showCount decides only whether its container can be seen.
    _stickerContainer->SetActive(showCount);
    for (std::size_t i = 0; i < _rowCellViews.size(); ++i) {
        if (i < models.size())
            _rowCellViews[i]->SetValues(models[i], onClick);
        else
            _rowCellViews[i]->gameObject().SetActive(false);
    }
}

// ---- daily reward

void DailyRewardItemCellView::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_button", _button);
    binder.Bind("_costText", _costText);
    binder.Bind("_dayText", _dayText);
    binder.Bind("_dayBackgroundImage", _dayBackgroundImage);
    binder.Bind("_claimedObject", _claimedObject);
    binder.Bind("_activeObject", _activeObject);
    _icons = ChildrenOf(binder, "_icons");
}

void DailyRewardItemCellView::Awake() {
    if (_button) _clicked = _button->onClick.SubscribeScoped([this] {
        if (_onClick) _onClick(_data);
    });
}

void DailyRewardItemCellView::Update() {
    // The active day's marker turns once every 2 s.
    if (!_activeObject || !_activeObject->activeSelf()) return;
    // At 180 degrees a second a frame of 1/60 s turns the marker by 3 degrees. Scaling by
    // deltaTime keeps that pace at any frame rate.
    if (auto* rect = _activeObject->GetComponent<engine::ui::RectTransform>())
        rect->set_rotationZ(rect->rotationZ() - 180.0f * static_cast<float>(engine().time().deltaTime));
}

void DailyRewardItemCellView::SetValues(const DailyRewardModel& model, std::function<void(const DailyRewardModel&)> onClick) {
    _data = model;
    _onClick = std::move(onClick);
    Write(_dayText, std::to_string(model.day));
    // pictureId acts as a number of icons here: 3 switches on icons 0, 1 and 2, while 0 or less
    // switches on none. The index is cast to a signed type because comparing a negative id with an
    // unsigned index would turn it into a huge number and show them all.
    for (std::size_t i = 0; i < _icons.size(); ++i) _icons[i]->SetActive(static_cast<std::int64_t>(i) < model.pictureId);
    Write(_costText, std::to_string(model.coins) + " سکه");
    _claimedObject->SetActive(model.claimed);
    // An empty sprite name leaves the present background in place.
    if (const auto& sprite = model.isActive ? _activeDaySprite : _deactiveDaySprite; !sprite.empty())
        _dayBackgroundImage->set_sprite(sprite);
    _activeObject->SetActive(model.isActive);
    gameObject().SetActive(true);
}

void DailyRewardItemRowView::BindFields(engine::ui::FieldBinder& binder) {
    _rowCellViews = binder.viewObject().GetComponentsInChildren<DailyRewardItemCellView>(true);
}

void DailyRewardItemRowView::SetModel(const std::vector<DailyRewardModel>& models,
                                      std::function<void(const DailyRewardModel&)> onClick) {
    for (std::size_t i = 0; i < _rowCellViews.size(); ++i) {
        if (i < models.size())
            _rowCellViews[i]->SetValues(models[i], onClick);
        else
            _rowCellViews[i]->gameObject().SetActive(false);
    }
}

// ---- limited-time offer

void LimitedTimeOfferItemView::InjectServices(std::shared_ptr<Descriptors::AvatarDescriptor> avatarDescriptor) {
    for (auto* avatar : _avatars) avatar->InjectServices(avatarDescriptor);
}

void LimitedTimeOfferItemView::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_dayText", _dayText);
    binder.Bind("_hourText", _hourText);
    binder.Bind("_minutesText", _minutesText);
    binder.Bind("_secondsText", _secondsText);
    binder.Bind("_gemButton", _gemButton);
    binder.Bind("_coinButton", _coinButton);
    binder.Bind("_scroller", _scroller);
    binder.Bind("_titleText", _titleText);
    binder.Bind("_coinsText", _coinsText);
    binder.Bind("_gemsText", _gemsText);
    binder.Bind("_stickersText", _stickersText);
    binder.Bind("_requiredCoinsText", _requiredCoinsText);
    binder.Bind("_requiredGemsText", _requiredGemsText);
    binder.Bind("_isPurchasedContainer", _isPurchasedContainer);
    binder.Bind("_coinsContainer", _coinsContainer);
    binder.Bind("_gemsContainer", _gemsContainer);
    binder.Bind("_stickersContainer", _stickersContainer);
    binder.Bind("_requiredCoinsContainer", _requiredCoinsContainer);
    binder.Bind("_requiredGemsContainer", _requiredGemsContainer);
    binder.Bind("_timeFinishedContainer", _timeFinishedContainer);
    engine::GameObject* avatars = nullptr;
    binder.Bind("_avatars", avatars);
    _avatars = avatars->GetComponentsInChildren<User::AvatarItemView>(true);
    _pluses = ChildrenOf(binder, "_pluses");
}

void LimitedTimeOfferItemView::Awake() {
    // Both buttons report the same thing: the callback receives the offer but not which button was
    // pressed.
    for (auto* button : {_gemButton, _coinButton})
        if (button) _clicked.push_back(button->onClick.SubscribeScoped([this] {
            if (_onClick) _onClick(_data);
        }));
}

void LimitedTimeOfferItemView::OnEnable() {
    // A job is started only while the object is active in the hierarchy, so a model set earlier
    // has its figures drawn but no countdown. Enabling the view sets the stored date again to
    // start one; before the first model there is no date and nothing happens.
    if (_endDate) set_endDate(*_endDate);
}

void LimitedTimeOfferItemView::SetModel(const LimitedTimeOfferModel& model,
                                        std::function<void(const LimitedTimeOfferModel&)> onClick) {
    _data = model;
    _onClick = std::move(onClick);
    set_endDate(model.endDate);
    _isPurchasedContainer->SetActive(model.isPurchased);
    Write(_titleText, model.title);
    auto part = [](const std::optional<std::int32_t>& value, engine::GameObject* container,
                   Plugins::PersianSupport::PersianText* text) {
        // A missing value hides its container and leaves the old text inside it. A value of 0
        // counts as present and is shown.
        container->SetActive(value.has_value());
        if (value) Write(text, std::to_string(*value));
    };
    part(model.coins, _coinsContainer, _coinsText);
    part(model.gems, _gemsContainer, _gemsText);
    part(model.stickerCount, _stickersContainer, _stickersText);
    // All avatar slots go off first, so that an offer with fewer avatars shows none from the one
    // before. The parent is switched, not the avatar view alone, so anything else the parent holds
    // goes with it. Ids beyond the number of views are left out.
    for (auto* avatar : _avatars) avatar->gameObject().parent()->SetActive(false);
    for (std::size_t i = 0; i < model.avatarIds.size() && i < _avatars.size(); ++i) {
        _avatars[i]->gameObject().parent()->SetActive(true);
        _avatars[i]->SetAvatar(model.avatarIds[i]);
    }
    part(model.requiredCoins, _requiredCoinsContainer, _requiredCoinsText);
    part(model.requiredGems, _requiredGemsContainer, _requiredGemsText);
    // All avatars together count as one part. Coins, gems and two avatars make 3 parts, so pluses
    // 0 and 1 are shown; a single part shows none. The test for more than one part also keeps
    // present - 1 from wrapping round when the offer has no part.
    const std::size_t present = (model.coins ? 1 : 0) + (model.gems ? 1 : 0) + (model.stickerCount ? 1 : 0) +
                                (model.avatarIds.empty() ? 0 : 1);
    for (std::size_t i = 0; i < _pluses.size(); ++i) _pluses[i]->SetActive(present > 1 && i < present - 1);
    // Scrolling is on from three avatars; with two or fewer it is switched off.
    if (auto* scroll = _scroller->GetComponent<engine::ui::ScrollRect>()) scroll->set_enabled(model.avatarIds.size() > 2);
}

void LimitedTimeOfferItemView::set_endDate(DateTime value) {
    _endDate = value;
    // The old job counts towards its own date and would keep writing into the same texts, so it is
    // stopped before the new date is drawn.
    if (!_countdown.empty()) StopJob(_countdown);
    ShowRemaining(value);
    if (gameObject().activeInHierarchy()) _countdown = StartJob(Countdown(value));
}

void LimitedTimeOfferItemView::ShowRemaining(DateTime endDate) {
    const auto now = DateTime::Now();
    // The end moment itself already counts as finished. Returning early below keeps a negative
    // difference from reaching the figures.
    const bool finished = now >= endDate;
    _timeFinishedContainer->SetActive(finished);
    if (finished) {
        Write(_dayText, "0");
        Write(_hourText, "00");
        Write(_minutesText, "00");
        Write(_secondsText, "00");
        return;
    }
    const auto left = endDate - now;
    Write(_dayText, std::to_string(left.Days()));
    Write(_hourText, TwoDigits(left.Hours()));
    Write(_minutesText, TwoDigits(left.Minutes()));
    Write(_secondsText, TwoDigits(left.Seconds()));
}

// Redraws at once and then about every second. The date is taken by value, so a running job never
// follows a later change and set_endDate has to start another.
engine::Job LimitedTimeOfferItemView::Countdown(DateTime endDate) {
    while (DateTime::Now() < endDate) {
        ShowRemaining(endDate);
        co_await engine::WaitForSeconds(1);
    }
    // Draws the finished state, which the loop leaves before showing; without it the last running
    // figures would stay. A date already past skips the loop and comes straight here.
    ShowRemaining(endDate);
}

}  // namespace Mafia::Presentation::Main::HomePage
