#pragma once
// One seat of the RolePlaying table: the picture of one player with the marks the phases and
// the night actions put on it. The seat manager fills it from every game state and drives its
// marks; the seat decides nothing and sends only a tap on the seat (to its owner), the
// moderator's skip button (GoNext), the accept-challenge button and the report dialog.
//
// Every child of the seat template is named after its field.

#include "Scripts/Presentation/Main/RolePlayingGame/Players/Models/RolePlayingPlayerDataModel.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/ui/Geometry.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::ui {
class Button;
class RectTransform;
}
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::SceneExecutor {
class ISceneExecutorService;
}
namespace Mafia::Services::Dialogs {
class DialogBoxService;
}
namespace Mafia::Services::HubService {
class IRolePlayingGameHubService;
}
namespace Mafia::Presentation::Components {
class Timer;
}
namespace Mafia::Presentation::Main::User {
class UserItemView;
}
namespace Mafia::Presentation::Main::Game {
class GiftPlayer;
class StickerItemView;
class Interrogated;
class PlayerDislike;
class PlayerLike;
class PlayerVote;
}

namespace Mafia::Presentation::Main::Game::Table {
class PlayerChallenge;
}
namespace Mafia::Presentation::Main::RolePlayingGame::Players {

class RolePlayingPlayerActionViewer;
class RolePlayingPlayerRole;

class RolePlayingPlayer : public engine::Component, public engine::ui::IBindable {
public:
    using DataModel = Models::RolePlayingPlayerDataModel;
    using ClickAction = std::function<void(const DataModel&)>;

    static constexpr const char* kVotingStatusNotFound = "Voting Status In Player Not Found";

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;
    void InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService,
                        std::shared_ptr<Services::SceneExecutor::ISceneExecutorService> sceneExecutorService,
                        std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
                        std::shared_ptr<Services::HubService::IRolePlayingGameHubService> gameHubService);

    // A game state's row for this seat; traded and nostradamusAsMafia only for the own seat.
    void SetDataPlayer(std::shared_ptr<DataModel> dataPlayer, bool traded, std::optional<bool> nostradamusAsMafia,
                       bool activeMyUser);
    // The marks of one phase cleared (the others are set again from the data).
    void ResetValues();
    void SetActiveDetails(bool value) { set_details(value); }
    // The seat's speaking turn: its bar counts the turn down and the speaking mark shows until
    // the turn's time is over or the next state comes.
    void StartTurn(float remainingTime, float totalSeconds);
    void StartTimer(float remainingTime, float totalSeconds);
    void StartVoting(float remainingTime, float totalSeconds);
    void EndVoting();
    void SetVotingStatus(Services::HubService::Models::VotingStatus status);
    void Like(bool value);
    // Plays the received sticker on the seat.
    void ShowSticker(std::int32_t id);
    void DisLike(bool value);
    void Cover(bool value) { set_cover(value); }
    void Target(bool value) { set_target(value); }
    void Next(bool value);
    void CancellNext() { Next(false); }
    void Connect();
    void Disconnect();
    void RequestChallenge(bool value, bool isMyTurn);
    void AcceptChallenge(bool value);
    void ReadyToShoot(bool value);
    void ReadyToExploder(bool value);
    void ReadyToSamurai(bool value);
    void InnocenceReveal(bool value);
    void Shotted(bool value) { set_shotted(value); }
    void Explode(bool value) { set_exploded(value); }
    void Samurai(bool value) { set_samurai(value); }
    void Dead(bool value);
    void Talking(bool value) { set_talking(value); }
    void WakeUpAsMason(bool value) { set_asMason(value); }
    void ShowingTurn(bool value);
    void SetActiveVote(bool value);
    void SetActiveIgnore(bool value);
    void InterrogateVote(std::optional<std::int32_t> playerNumber);
    void AnimateEntrance();
    void AnimatePop();
    void Big();
    void Small();

    const std::shared_ptr<DataModel>& playerData() const { return _playerData; }
    void set_playerData(std::shared_ptr<DataModel> value) { _playerData = std::move(value); }
    // Every action is called with the seat's data on a tap; owners add and remove their own.
    engine::Event<const DataModel&>& onClick() { return _onClick; }
    const std::string& voiceId() const { return _voiceId; }
    void set_voiceId(std::string value) { _voiceId = std::move(value); }
    RolePlayingPlayerRole* role() const { return _role; }
    RolePlayingPlayerActionViewer* actionView() const { return _actionView; }
    Game::Table::PlayerChallenge* challenge() const { return _challenge; }
    Components::Timer* timer() const { return _timer; }
    bool speakingShown() const;
    User::UserItemView* userItemView() const { return _userItemView; }
    Game::PlayerVote* vote() const { return _vote; }
    Game::PlayerLike* like() const { return _like; }
    Game::PlayerDislike* dislike() const { return _dislike; }
    Game::GiftPlayer* giftPlayer() const { return _giftPlayer; }
    engine::ui::RectTransform* giftRectTransform() const { return _giftRectTransform; }
    Game::StickerItemView* stickerItemView() const { return _stickerItemView; }
    Game::Interrogated* interrogated() const { return _interrogated; }
    float _coverTargetTime = 1.5f;

    // The marks: each shows its object when true.
    bool cover() const { return _cover; }
    void set_cover(bool value);
    bool target() const { return _target; }
    void set_target(bool value);
    bool details() const { return _details; }
    void set_details(bool value);
    bool isConnected() const { return _isConnected; }
    void set_isConnected(bool value);
    bool isDead() const { return _isDead; }
    void set_isDead(bool value);
    bool isNext() const { return _isNext; }
    void set_isNext(bool value);
    bool talking() const { return _talking; }
    void set_talking(bool value);
    bool hasLeftTheGame() const { return _hasLeftTheGame; }
    void set_hasLeftTheGame(bool value);
    bool traded() const { return _traded; }
    void set_traded(bool value);
    bool moderatorTraded() const { return _moderatorTraded; }
    void set_moderatorTraded(bool value);
    bool hasGun() const { return _hasGun; }
    void set_hasGun(bool value);
    bool hasArmor() const { return _hasArmor; }
    void set_hasArmor(bool value);
    bool readyToShoot() const { return _readyToShoot; }
    void set_readyToShoot(bool value);
    bool readyToExploder() const { return _readyToExploder; }
    void set_readyToExploder(bool value);
    bool readyToSamurai() const { return _readyToSamurai; }
    void set_readyToSamurai(bool value);
    bool innocenceReavel() const { return _innocenceReavel; }
    void set_innocenceReavel(bool value);
    bool silenced() const { return _silenced; }
    void set_silenced(bool value);
    bool talkative() const { return _talkative; }
    void set_talkative(bool value);
    bool shotted() const { return _shotted; }
    void set_shotted(bool value);
    bool exploded() const { return _exploded; }
    void set_exploded(bool value);
    bool samurai() const { return _samurai; }
    void set_samurai(bool value);
    bool asMason() const { return _asMason; }
    void set_asMason(bool value);
    bool inInterrogatorVoting() const { return _inInterrogatorVoting; }
    void set_inInterrogatorVoting(bool value);
    const std::optional<bool>& nostradamusAsMafia() const { return _nostradamusAsMafia; }
    void set_nostradamusAsMafia(std::optional<bool> value);
    const std::optional<bool>& moderatorNostradamusAsMafia() const { return _moderatorNostradamusAsMafia; }
    void set_moderatorNostradamusAsMafia(std::optional<bool> value);
    std::int32_t number() const { return _number; }
    void set_number(std::int32_t value);

    // The vote widget's marks.
    bool voteActive() const;
    bool candidate() const;
    bool ignoreActive() const;
    bool turnStartShown() const;

protected:
    void Awake() override;

private:
    void Show(engine::GameObject* object, bool value);
    void ShowTimedMark(bool& flag, engine::GameObject* object, bool value, void (RolePlayingPlayer::*set)(bool));
    void ShowDisconnect();
    void ShowReport();
    void ScaleDetails(float to, float seconds, bool outBack);

    RolePlayingPlayerActionViewer* _actionView = nullptr;
    engine::GameObject* _audioObject = nullptr;
    engine::ui::Button* _button = nullptr;
    engine::ui::Button* _ignoreButton = nullptr;
    engine::ui::Button* _reportButton = nullptr;
    Game::Table::PlayerChallenge* _challenge = nullptr;
    Components::Timer* _timer = nullptr;
    User::UserItemView* _userItemView = nullptr;
    RolePlayingPlayerRole* _role = nullptr;
    Plugins::PersianSupport::PersianText* numberText = nullptr;
    Game::PlayerVote* _vote = nullptr;
    Game::Interrogated* _interrogated = nullptr;
    Game::PlayerLike* _like = nullptr;
    Game::PlayerDislike* _dislike = nullptr;
    Game::GiftPlayer* _giftPlayer = nullptr;
    engine::ui::RectTransform* _giftRectTransform = nullptr;
    Game::StickerItemView* _stickerItemView = nullptr;
    engine::GameObject* _coverObject = nullptr;
    engine::GameObject* _targetObject = nullptr;
    engine::GameObject* _detailsObject = nullptr;
    engine::GameObject* _disconnectObject = nullptr;
    engine::GameObject* _hasLeftTheGameObject = nullptr;
    engine::GameObject* _deadObject = nullptr;
    engine::GameObject* _nextObject = nullptr;
    engine::GameObject* _tradedObject = nullptr;
    engine::GameObject* _moderatorTradedObject = nullptr;
    engine::GameObject* _nostradamusAsMafiaObject = nullptr;
    engine::GameObject* _nostradamusAsCitizenObject = nullptr;
    engine::GameObject* _moderatorNostradamusAsMafiaObject = nullptr;
    engine::GameObject* _moderatorNostradamusAsCitizenObject = nullptr;
    engine::GameObject* _hasGunObject = nullptr;
    engine::GameObject* _hasArmorObject = nullptr;
    engine::GameObject* _isReadyToShootObject = nullptr;
    engine::GameObject* _isReadyToExploderObject = nullptr;
    engine::GameObject* _isReadyToSamuraiObject = nullptr;
    engine::GameObject* _innocenceReavelObject = nullptr;
    engine::GameObject* _silencedObject = nullptr;
    engine::GameObject* _talkativeObject = nullptr;
    engine::GameObject* _shootedObject = nullptr;
    engine::GameObject* _explodedObject = nullptr;
    engine::GameObject* _samuraiObject = nullptr;
    engine::GameObject* _asMasonObject = nullptr;
    engine::GameObject* _inInterrogatorVotingObject = nullptr;
    engine::GameObject* _turnStartObject = nullptr;
    engine::GameObject* _speakingObject = nullptr;  // optional: the ring round the speaker's avatar

    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::SceneExecutor::ISceneExecutorService> _sceneExecutorService;
    std::shared_ptr<Services::Dialogs::DialogBoxService> _dialogBoxService;
    std::shared_ptr<Services::HubService::IRolePlayingGameHubService> _gameHubService;

    std::shared_ptr<DataModel> _playerData;
    engine::Event<const DataModel&> _onClick;
    engine::ScopedSubscription _buttonClick, _ignoreClick, _reportClick, _timerEnded;
    std::string _voiceId;
    std::int32_t _number = 0;
    bool _cover = false, _target = false, _details = false, _isConnected = false, _isDead = false, _isNext = false,
         _talking = false, _hasLeftTheGame = false, _traded = false, _moderatorTraded = false, _hasGun = false,
         _hasArmor = false, _readyToShoot = false, _readyToExploder = false, _readyToSamurai = false,
         _innocenceReavel = false, _silenced = false, _talkative = false, _shotted = false, _exploded = false,
         _samurai = false, _asMason = false, _inInterrogatorVoting = false;
    std::optional<bool> _nostradamusAsMafia, _moderatorNostradamusAsMafia;
    engine::ui::Vector3 _detailsScale{1, 1, 1};
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
