#pragma once
// The moderator's dialog on a player's seat during a pause, the same at every table: kill, restore, mute or open the
// player's voice, and cancel. It points its arrow at the seat and moves next to it; the seat
// manager chooses which actions it offers. Every action hides the dialog after sending.
//
// Parts, named after their fields: "_dialogBox", "_muteVoiceButton", "_connectVoiceButton",
// "_liveButton", "_killButton", "_cancellButton", the arrow lists "_6Arrows" ... "_16Arrows"
// and the placeholder lists "_6Places" ... "_12Places", "_12_13_14Places", "_15_16Places".

#include "Scripts/Domain/Enums/SetupType.hpp"
#include "Scripts/Presentation/Main/Game/Table/SeatDialogPlaces.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <memory>

namespace engine::ui {
class Button;
}
namespace Mafia::Services::HubService {
class IGameHubService;
class IMainHubService;
}

namespace Mafia::Presentation::Main::Game::Table {

class ModeratorDialogBox : public engine::Component, public engine::ui::IBindable {
public:
    ModeratorDialogBox();

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;
    void InjectServices(std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
                        std::shared_ptr<Services::HubService::IGameHubService> gameHubService);

    // The table size, the chosen player and the seat number (from 1).
    void Init(int count, std::int64_t playerId, int number);
    // Only the actions whose flag is set are shown and can send.
    void SetActiveButtons(bool live, bool kill, bool muteVoice, bool connectVoice);
    void SetActive(bool value);
    bool active() const;

    // The mode whose game hub the dialog sends on (editor data).
    Domain::Enums::SetupType _setupType = Domain::Enums::SetupType::RolePlaying;
    // The cancel button closes the dialog only while this is true.
    bool cancellable = true;
    std::int64_t playerId() const { return _playerId; }
    int count() const { return _count; }
    int number() const { return _number; }
    const Game::Table::SeatDialogPlaces& places() const { return _places; }

protected:
    void Awake() override;

private:
    engine::ui::Button* _muteVoiceButton = nullptr;
    engine::ui::Button* _connectVoiceButton = nullptr;
    engine::ui::Button* _liveButton = nullptr;
    engine::ui::Button* _killButton = nullptr;
    engine::ui::Button* _cancellButton = nullptr;
    engine::GameObject* _dialogBox = nullptr;
    Game::Table::SeatDialogPlaces _places;

    std::shared_ptr<Services::HubService::IMainHubService> _mainHubService;
    std::shared_ptr<Services::HubService::IGameHubService> _gameHubService;

    int _place = 0, _number = 0, _count = 0;
    std::int64_t _playerId = 0;
    engine::ScopedSubscription _live, _kill, _mute, _connect, _cancel;
};

}  // namespace Mafia::Presentation::Main::Game::Table
