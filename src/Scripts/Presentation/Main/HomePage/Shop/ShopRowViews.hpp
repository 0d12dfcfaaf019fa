/*
 * Declares the components a shop cell switches between, one row view per kind of content, and the
 * smaller cell views inside them. ShopView injects services once into the rows that need them,
 * then calls SetModel whenever the cell is given another row, so SetModel has to replace what the
 * earlier row left behind. The widget pointers start as null and are filled through BindFields,
 * which therefore has to run before a model is set. Models and callbacks have members of their
 * own, because a click comes long after SetModel has returned.
 */
#pragma once
// The rows inside a shop cell and their cells. Clicks travel outward as callbacks: a cell
// raises its row's callback with its model, the row the cell view's. Every visible text goes
// through PersianText, except the free-video timer, which is shown as it is, left to right.
//   ShopHeaderView: "_titletext", "_backgroundImage"; the section sprites are editor data.
//   ShopItemRowView: its ShopItemCellView children; on the gift rows "_gemGiftContainer",
//     "_gemGiftCount", "_uniqCodeInputField", "_amountInputField", "_giveAsGemButton".
//   ShopItemCellView: "_button", "_countText", "_iconImage", "_costText", "_timerText".
//   StickerItemRowView: its StickerItemCellView children, "_stickerCount", "_stickerContainer".
//   StickerItemCellView: "_button", "_costText", "_countText", "_iconImage".
//   DailyRewardItemRowView: its DailyRewardItemCellView children.
//   DailyRewardItemCellView: "_button", "_costText", "_dayText", "_dayBackgroundImage",
//     "_claimedObject", "_activeObject", and the pictures below "_icons".
//   LimitedTimeOfferItemView: the countdown texts, the contents and prices with their
//     containers, "_isPurchasedContainer", "_timeFinishedContainer", "_gemButton",
//     "_coinButton", the AvatarItemViews below "_avatars" and the signs below "_pluses".

#include "Scripts/Core/Time/DateTime.hpp"
#include "Scripts/Presentation/Main/HomePage/Shop/ShopModels.hpp"
#include "engine/Event.hpp"
#include "engine/Job.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
// This header holds only pointers to these types, so forward declarations are enough. A source
// file that calls their methods has to include the full headers.
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Components {
class ErrorableInputField;
}
namespace Mafia::Presentation::Descriptors {
struct ShopIconDescriptor;
struct AvatarDescriptor;
}  // namespace Mafia::Presentation::Descriptors
namespace Mafia::Presentation::Main::User {
class AvatarItemView;
}

namespace Mafia::Presentation::Main::HomePage {

// The sprite of the shop picture `pictureId`, or of the table's first entry without one.
std::string ShopIconSprite(const Descriptors::ShopIconDescriptor* descriptor, std::int32_t pictureId);
// The free-video cell's waiting time: "mm:ss" under an hour, else "h:mm:ss", in Persian digits.
std::string VideoTimerText(Core::Time::TimeSpan remaining);

class ShopHeaderView : public engine::Component, public engine::ui::IBindable {
public:
    std::string _goldSprite, _dailyRewardSprite, _stickerSprite, _gemGiftSprite, _avatarSprite;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void SetModel(const ShopHeaderModel& model);

private:
    Plugins::PersianSupport::PersianText* _titletext = nullptr;
    engine::ui::Image* _backgroundImage = nullptr;
};

class ShopItemCellView : public engine::Component, public engine::ui::IBindable {
public:
    // Persian for "free". The file has to be saved and compiled in an encoding that keeps the
    // literal intact.
    static constexpr const char* FreeText = "رایگان";

    void InjectServices(std::shared_ptr<Descriptors::ShopIconDescriptor> shopIconDescriptor);
    void BindFields(engine::ui::FieldBinder& binder) override;
    void SetValues(const Gem_GoldModel& model, std::function<void(const Gem_GoldModel&)> onClick);

    engine::ui::Text* timerText() const { return _timerText; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::ui::Button* _button = nullptr;
    Plugins::PersianSupport::PersianText* _countText = nullptr;
    engine::ui::Image* _iconImage = nullptr;
    Plugins::PersianSupport::PersianText* _costText = nullptr;
    engine::ui::Text* _timerText = nullptr;
    std::shared_ptr<Descriptors::ShopIconDescriptor> _shopIconDescriptor;
    // A whole model and not a pointer into the row's vector. ShopView::Set passes the currency
    // models as a temporary vector that is destroyed when the call ends, so a kept pointer would
    // dangle by the time of a click.
    Gem_GoldModel _data;
    std::function<void(const Gem_GoldModel&)> _onClick;
    engine::ScopedSubscription _clicked;
};

class ShopItemRowView : public engine::Component, public engine::ui::IBindable {
public:
    using Give = std::function<void(const std::string& uniqeCode, int amount)>;

    void InjectServices(std::shared_ptr<Descriptors::ShopIconDescriptor> shopIconDescriptor);
    void BindFields(engine::ui::FieldBinder& binder) override;
    // One class serves three kinds of row. For a coin row ShopView passes models, a click callback
    // and a null `give`; for a gem or coin gift row it passes no models, a null click callback and
    // a real `give`. Either callback can thus be empty and has to be tested before it is called.
    // `giftCount` is 0 when the row carries no CurrencyModel.
    void SetModel(const std::vector<Gem_GoldModel>& models, std::function<void(const Gem_GoldModel&)> onClick, Give give,
                  int giftCount);

    // The vector is read-only to callers, but the pointers in it are not const, so the cells
    // themselves can still be changed through it.
    const std::vector<ShopItemCellView*>& rowCellViews() const { return _rowCellViews; }

private:
    void GiveClicked();

    std::vector<ShopItemCellView*> _rowCellViews;
    // These five parts belong to the gift rows. The same class also serves the coin row, where
    // they can stay null, so code using them has to allow for that.
    Plugins::PersianSupport::PersianText* _gemGiftCount = nullptr;
    Components::ErrorableInputField* _uniqCodeInputField = nullptr;
    Components::ErrorableInputField* _amountInputField = nullptr;
    engine::GameObject* _gemGiftContainer = nullptr;
    engine::ui::Button* _giveAsGemButton = nullptr;
    // ShopView hands in the gem or the coin callback according to the row type. The row itself is
    // not told which currency it gives.
    Give _give;
    engine::ScopedSubscription _giveClicked;
};

class StickerItemCellView : public engine::Component, public engine::ui::IBindable {
public:
    void InjectServices(std::shared_ptr<Descriptors::ShopIconDescriptor> shopIconDescriptor);
    void BindFields(engine::ui::FieldBinder& binder) override;
    void SetValues(const StickerModel& model, std::function<void(const StickerModel&)> onClick);

protected:
    void Awake() override;

private:
    engine::ui::Button* _button = nullptr;
    Plugins::PersianSupport::PersianText* _costText = nullptr;
    Plugins::PersianSupport::PersianText* _countText = nullptr;
    engine::ui::Image* _iconImage = nullptr;
    std::shared_ptr<Descriptors::ShopIconDescriptor> _shopIconDescriptor;
    // Held by value for the same reason as in ShopItemCellView: the click must not depend on the
    // vector the row was filled from.
    StickerModel _data;
    std::function<void(const StickerModel&)> _onClick;
    engine::ScopedSubscription _clicked;
};

class StickerItemRowView : public engine::Component, public engine::ui::IBindable {
public:
    void InjectServices(std::shared_ptr<Descriptors::ShopIconDescriptor> shopIconDescriptor);
    void BindFields(engine::ui::FieldBinder& binder) override;
    // `showCount` comes from the model's isActiveStickerCount and is separate from the number, so
    // a count of 0 that is shown and a count that is hidden are different states.
    void SetModel(const std::vector<StickerModel>& models, int stickerCount, bool showCount,
                  std::function<void(const StickerModel&)> onClick);

private:
    std::vector<StickerItemCellView*> _rowCellViews;
    Plugins::PersianSupport::PersianText* _stickerCount = nullptr;
    engine::GameObject* _stickerContainer = nullptr;
};

class DailyRewardItemCellView : public engine::Component, public engine::ui::IBindable {
public:
    std::string _activeDaySprite, _deactiveDaySprite;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void SetValues(const DailyRewardModel& model, std::function<void(const DailyRewardModel&)> onClick);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::ui::Button* _button = nullptr;
    Plugins::PersianSupport::PersianText* _costText = nullptr;
    Plugins::PersianSupport::PersianText* _dayText = nullptr;
    engine::ui::Image* _dayBackgroundImage = nullptr;
    engine::GameObject* _claimedObject = nullptr;
    engine::GameObject* _activeObject = nullptr;
    std::vector<engine::GameObject*> _icons;
    DailyRewardModel _data;
    std::function<void(const DailyRewardModel&)> _onClick;
    engine::ScopedSubscription _clicked;
};

class DailyRewardItemRowView : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    // A reward row without a RewardModel arrives as an empty vector, so having fewer models than
    // cells is valid input.
    void SetModel(const std::vector<DailyRewardModel>& models, std::function<void(const DailyRewardModel&)> onClick);

private:
    std::vector<DailyRewardItemCellView*> _rowCellViews;
};

class LimitedTimeOfferItemView : public engine::Component, public engine::ui::IBindable {
public:
    // This row takes the avatar descriptor and not the shop icons, because its offer is shown with
    // AvatarItemViews.
    void InjectServices(std::shared_ptr<Descriptors::AvatarDescriptor> avatarDescriptor);
    void BindFields(engine::ui::FieldBinder& binder) override;
    void SetModel(const LimitedTimeOfferModel& model, std::function<void(const LimitedTimeOfferModel&)> onClick);

    // Setting it starts the countdown.
    void set_endDate(Core::Time::DateTime value);
    engine::GameObject* timeFinishedContainer() const { return _timeFinishedContainer; }

protected:
    void Awake() override;
    // ShopView::ShowOnly switches this object off for other row types and on again before SetModel
    // is called. Enabling can therefore happen many times, and while the members still hold the
    // former offer.
    void OnEnable() override;

private:
    // The date is taken by value, so a running countdown keeps the one it was started with.
    // Changing `_endDate` alone does not redirect it; a new date needs a new job.
    engine::Job Countdown(Core::Time::DateTime endDate);
    void ShowRemaining(Core::Time::DateTime endDate);

    Plugins::PersianSupport::PersianText *_dayText = nullptr, *_hourText = nullptr, *_minutesText = nullptr,
                                         *_secondsText = nullptr;
    engine::ui::Button *_gemButton = nullptr, *_coinButton = nullptr;
    engine::GameObject* _scroller = nullptr;
    Plugins::PersianSupport::PersianText *_titleText = nullptr, *_coinsText = nullptr, *_gemsText = nullptr,
                                         *_stickersText = nullptr, *_requiredCoinsText = nullptr,
                                         *_requiredGemsText = nullptr;
    engine::GameObject *_isPurchasedContainer = nullptr, *_coinsContainer = nullptr, *_gemsContainer = nullptr,
                       *_stickersContainer = nullptr, *_requiredCoinsContainer = nullptr,
                       *_requiredGemsContainer = nullptr, *_timeFinishedContainer = nullptr;
    std::vector<User::AvatarItemView*> _avatars;
    std::vector<engine::GameObject*> _pluses;
    // Empty until a date is set, which keeps "no end date yet" apart from "the end date has
    // passed".
    std::optional<Core::Time::DateTime> _endDate;
    // There is one slot for the job, so the view holds at most one countdown at a time.
    engine::Job _countdown;
    LimitedTimeOfferModel _data;
    // Receives the whole offer and has no separate argument for which of the two price buttons was
    // pressed.
    std::function<void(const LimitedTimeOfferModel&)> _onClick;
    // A list, where the cells above have a single subscription, since this view has both a gem and
    // a coin button.
    std::vector<engine::ScopedSubscription> _clicked;
};

}  // namespace Mafia::Presentation::Main::HomePage
