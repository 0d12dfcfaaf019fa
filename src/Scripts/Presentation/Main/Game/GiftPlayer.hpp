#pragma once
// A seat's gift: the picture of the last gift its player received, and the gift picker that opens
// from it, with which the local user sends that player a gift. Shared by the three game tables;
// `_setupType` says whose hub sends it. The picker's slots match the game's gift list by
// position, and the mystery slot sends a gift drawn at random among the mystery gifts, for the
// mystery slot's price.
//
// A gift is charged at once, and only in the currency its slot shows: coins when the gift has a
// coin price, else gems. Slots the game's list does not reach are hidden (and logged), as is a
// mystery slot without its gift.

#include "Scripts/Presentation/Main/Game/Table/GameModes.hpp"
#include "Scripts/Services/Game/Models/GiftModel.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/ui/Geometry.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class LayoutLibrary;
}  // namespace engine::ui
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Components {
class ClickableUI;
}
namespace Mafia::Presentation::Descriptors {
struct GiftDescriptor;
}
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Debugger {
class IDebuggerService;
}
namespace Mafia::Services::Game {
class IGameService;
}
namespace Mafia::Services::HubService {
class IGameHubService;
}  // namespace Mafia::Services::HubService
namespace Mafia::Services::UIFactory {
class UIFactoryService;
}

namespace Mafia::Presentation::Main::Game {

// One slot of the picker (editor data but `id`): its button, the currency and gift pictures, the
// price and the mark over a slot the user cannot afford.
class GiftSprite final : public engine::Component, public engine::ui::IBindable {
public:
    std::int32_t id = 0;
    bool isRandom = false;
    std::string coinSprite = "currency-coin";
    std::string gemSprite = "currency-gem";

    void BindFields(engine::ui::FieldBinder& binder) override;

    engine::ui::Button* button = nullptr;
    engine::ui::Image* currencyIcon = nullptr;
    engine::ui::Image* spriteIcon = nullptr;
    Plugins::PersianSupport::PersianText* valueText = nullptr;
    engine::GameObject* _deactive = nullptr;
    engine::ScopedSubscription click;
};

// The same values as the game's setup type: a seat's mode row is found by it.
enum class GiftSetupType : std::int32_t { Commando = 0, Interrogator = 1, RolePlaying = 2 };
static_assert(static_cast<int>(GiftSetupType::Commando) == static_cast<int>(Domain::Enums::SetupType::Commando) &&
              static_cast<int>(GiftSetupType::Interrogator) == static_cast<int>(Domain::Enums::SetupType::Interrogator) &&
              static_cast<int>(GiftSetupType::RolePlaying) == static_cast<int>(Domain::Enums::SetupType::RolePlaying));

class GiftPlayer final : public engine::Component, public engine::ui::IBindable {
public:
    static constexpr const char* kClickCatcher = "Game/GiftClickCatcher";
    static constexpr const char* kPicker = "Game/GiftPicker";

    GiftSetupType _setupType = GiftSetupType::RolePlaying;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;

    // The picture of that gift; the default picture for none.
    void SetGiftSprite(std::optional<std::int32_t> giftId);
    // True blocks: the open button disabled and an open picker closed; false enables the button.
    void SetInteractable(bool value);
    void OpenGiftsContainer();
    void CloseGiftsContainer();
    void SendGift(const Services::Game::Models::GiftModel& gift);

    bool iAmDead() const { return _iAmDead; }
    void set_iAmDead(bool value) { _iAmDead = value; }
    std::int64_t playerId() const { return _playerId; }
    void set_playerId(std::int64_t value) { _playerId = value; }
    bool canOpenGifts() const { return _canOpenGifts; }
    bool isOpen() const { return _giftContainer && _giftContainer->activeSelf(); }
    const std::vector<GiftSprite*>& gifts() const { return _gifts; }
    engine::ui::Button* openButton() const { return _openButton; }
    engine::ui::Image* giftImage() const { return _giftImage; }
    // Draws for the mystery slot (tests give a seeded one).
    std::mt19937& random() { return _random; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Services::Game::Models::GiftModel> GameGifts() const;
    void SetGifts();
    void Fill(GiftSprite& slot, const Services::Game::Models::GiftModel& gift);
    void WriteBalances();
    bool MakePicker();
    void TakePicker(engine::GameObject& container);
    void Lift(engine::GameObject* top);
    void Lower();
    const Table::GameMode* Mode() const;
    Services::HubService::IGameHubService* Hub() const;
    void Log(const std::string& text) const;

    engine::ui::Image* _giftImage = nullptr;
    engine::GameObject* _giftContainer = nullptr;
    engine::ui::Button* _openButton = nullptr;
    std::vector<GiftSprite*> _gifts;
    Plugins::PersianSupport::PersianText* _gemText = nullptr;
    Plugins::PersianSupport::PersianText* _coinText = nullptr;
    std::shared_ptr<const Descriptors::GiftDescriptor> _giftDescriptor;
    std::shared_ptr<Services::UIFactory::UIFactoryService> _uIFactoryService;
    std::shared_ptr<engine::ui::LayoutLibrary> _layouts;
    std::shared_ptr<engine::DiContainer> _container;
    Table::GameHubs _hubs;
    std::shared_ptr<Services::Game::IGameService> _gameService;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::Debugger::IDebuggerService> _debugger;
    engine::Ref<Components::ClickableUI> _clickCatcher;
    struct Home {
        engine::GameObject* parent = nullptr;
        std::size_t index = 0;
        engine::ui::Vector2 position{};
        engine::ui::Vector2 anchorMin{}, anchorMax{};
    } _home;
    engine::ScopedSubscription _open;
    std::mt19937 _random{std::random_device{}()};
    std::int64_t _playerId = 0;
    bool _iAmDead = false;
    bool _canOpenGifts = true;
};

}  // namespace Mafia::Presentation::Main::Game
