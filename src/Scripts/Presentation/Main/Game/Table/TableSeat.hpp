#pragma once
// One seat of a game table, the part every mode shares: the player's row (avatar and name), the
// seat number, the marks the day puts on it (cover and target, which hide themselves after
// `_coverTargetTime`; dead, disconnected and gone, kept consistent with each other; next
// speaker, talking, traded, interrogated), its countdown, the vote, like, dislike, sticker and
// gift widgets, the interrogation badge, the challenge badge, the turn-order mark and its three
// buttons: a tap on the seat (to its owners), the moderator's skip button (GoNext) and the
// report dialog. A mode's seat derives from `TableSeat<its data>` and adds its own marks, its
// night-mark panel and its role label.
//
// Every child of a seat template is named after its field.

#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "Scripts/Services/HubService/Models/VotingStatus.hpp"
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
}  // namespace engine::ui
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
class IGameHubService;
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
}  // namespace Mafia::Presentation::Main::Game

namespace Mafia::Presentation::Main::Game::Table {

class PlayerChallenge;

class TableSeatBase : public engine::Component, public engine::ui::IBindable {
public:
    static constexpr const char* kVotingStatusNotFound = "Voting Status In Player Not Found";

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService,
                        std::shared_ptr<Services::SceneExecutor::ISceneExecutorService> sceneExecutorService,
                        std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
                        std::shared_ptr<Services::HubService::IGameHubService> gameHubService);

    void SetActiveDetails(bool value) { set_details(value); }
    // The seat's speaking turn: its bar counts the turn down and the speaking mark shows until
    // the turn's time is over or the next state comes.
    void StartTurn(float remainingTime, float totalSeconds);
    void StartTimer(float remainingTime, float totalSeconds);
    void EndVoting();
    void EndTurn() {}
    void Like(bool value);
    // Plays the received sticker on the seat.
    void ShowSticker(std::int32_t id);
    void DisLike(bool value);
    void Cover(bool value) { set_cover(value); }
    void Target(bool value) { set_target(value); }
    void RequestChallenge(bool value, bool isMyTurn);
    void AcceptChallenge(bool value);
    void Talking(bool value) { set_talking(value); }
    void ShowingTurn(bool value);
    void SetActiveVote(bool value);
    void SetActiveIgnore(bool value);
    void InterrogateVote(std::optional<std::int32_t> playerNumber);
    void AnimateEntrance();
    void AnimatePop();
    void Big();
    void Small();

    const std::string& voiceId() const { return _voiceId; }
    void set_voiceId(std::string value) { _voiceId = std::move(value); }
    PlayerChallenge* challenge() const { return _challenge; }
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
    bool inInterrogatorVoting() const { return _inInterrogatorVoting; }
    void set_inInterrogatorVoting(bool value);
    std::int32_t number() const { return _number; }
    void set_number(std::int32_t value);

    // The vote widget's marks.
    bool voteActive() const;
    bool candidate() const;
    bool ignoreActive() const;
    bool turnStartShown() const;

protected:
    void Awake() override;
    // The tap on the seat body, with the seat's data when it has some.
    virtual void Tapped() = 0;
    // The report dialog's player: none while the seat has no data.
    virtual std::optional<std::pair<std::string, std::int64_t>> ReportedPlayer() const = 0;

    // The row, the badge's player and the dead, connected, next and gone marks of one fill.
    void FillPlayer(std::int64_t id, const Core::Utilities::AvatarDetailsModel& avatar, const std::string& name,
                    bool activeMyUser, bool isDead, bool isConnected, bool isNextTurn, bool hasLeftTheGame);
    void FillVotes(Services::HubService::Models::VotingStatus status, std::int32_t voteCount);
    void FillGift(std::int64_t id, std::optional<std::int32_t> giftId);
    void StartVotingWith(float remainingTime, float totalSeconds, std::int32_t quorum);
    // The marks of one phase cleared (the others are set again from the data); the mode's
    // seat adds its night-mark panel and its own marks.
    void ResetCommon();
    // After a kill or a restore: the disconnect and gone marks follow the dead mark.
    void Redraw();
    void Show(engine::GameObject* object, bool value);

    engine::ui::Button* _button = nullptr;

private:
    void ShowTimedMark(bool& flag, engine::GameObject* object, bool value, void (TableSeatBase::*set)(bool));
    void ShowDisconnect();
    void ShowReport();
    void ScaleDetails(float to, float seconds, bool outBack);

    engine::GameObject* _audioObject = nullptr;
    engine::ui::Button* _ignoreButton = nullptr;
    engine::ui::Button* _reportButton = nullptr;
    PlayerChallenge* _challenge = nullptr;
    Components::Timer* _timer = nullptr;
    User::UserItemView* _userItemView = nullptr;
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
    engine::GameObject* _inInterrogatorVotingObject = nullptr;
    engine::GameObject* _turnStartObject = nullptr;
    engine::GameObject* _speakingObject = nullptr;  // optional: the ring round the speaker's avatar

    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::SceneExecutor::ISceneExecutorService> _sceneExecutorService;
    std::shared_ptr<Services::Dialogs::DialogBoxService> _dialogBoxService;
    std::shared_ptr<Services::HubService::IGameHubService> _gameHubService;

    engine::ScopedSubscription _buttonClick, _ignoreClick, _reportClick, _timerEnded;
    std::string _voiceId;
    std::int32_t _number = 0;
    bool _cover = false, _target = false, _details = false, _isConnected = false, _isDead = false, _isNext = false,
         _talking = false, _hasLeftTheGame = false, _traded = false, _inInterrogatorVoting = false;
    engine::ui::Vector3 _detailsScale{1, 1, 1};
};

// The seat over a mode's seat data (`id`, `displayName`, `isConnected`, `isDead`, `isNextTurn`,
// `quorum`, `voteCount`, the rest the mode's): the marks that write back into it.
template <class TData>
class TableSeat : public TableSeatBase {
public:
    using DataModel = TData;

    const std::shared_ptr<DataModel>& playerData() const { return _playerData; }
    void set_playerData(std::shared_ptr<DataModel> value) { _playerData = std::move(value); }
    // Every action is called with the seat's data on a tap; owners add and remove their own.
    engine::Event<const DataModel&>& onClick() { return _onClick; }

    void StartVoting(float remainingTime, float totalSeconds) {
        StartVotingWith(remainingTime, totalSeconds, _playerData ? _playerData->quorum : 0);
    }
    void SetVotingStatus(Services::HubService::Models::VotingStatus status) {
        FillVotes(status, _playerData ? _playerData->voteCount : 0);
    }
    void Next(bool value) {
        set_isNext(value);
        if (_playerData) _playerData->isNextTurn = value;
    }
    void CancellNext() { Next(false); }
    void Connect() {
        set_isConnected(true);
        if (_playerData) _playerData->isConnected = true;
    }
    void Disconnect() {
        set_isConnected(false);
        if (_playerData) _playerData->isConnected = false;
    }
    void Dead(bool value) {
        set_isDead(value);
        if (_playerData) _playerData->isDead = value;
        Redraw();
    }

protected:
    // Keeps the data and draws what every mode draws of it: the row and the day's marks.
    void Fill(std::shared_ptr<DataModel> data, bool activeMyUser) {
        _playerData = std::move(data);
        const auto& d = *_playerData;
        FillPlayer(d.id, d.avatarDetails, d.displayName, activeMyUser, d.isDead, d.isConnected, d.isNextTurn,
                   d.hasLeftTheGame);
    }
    void Tapped() override {
        if (_playerData) _onClick.Invoke(*_playerData);
    }
    std::optional<std::pair<std::string, std::int64_t>> ReportedPlayer() const override {
        if (!_playerData) return std::nullopt;
        return std::pair{_playerData->displayName, _playerData->id};
    }

    std::shared_ptr<DataModel> _playerData;

private:
    engine::Event<const DataModel&> _onClick;
};

}  // namespace Mafia::Presentation::Main::Game::Table
