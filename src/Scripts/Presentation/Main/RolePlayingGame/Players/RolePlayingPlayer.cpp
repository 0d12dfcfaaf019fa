#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayer.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Components/Timer.hpp"
#include "Scripts/Presentation/Main/Game/GiftPlayer.hpp"
#include "Scripts/Presentation/Main/Game/Stickers.hpp"
#include "Scripts/Presentation/Main/Game/PlayerMarks.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/Dialogs/ReportDialogBox.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayerActionViewer.hpp"
#include "Scripts/Presentation/Main/Game/Table/PlayerChallenge.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayerRole.hpp"
#include "Scripts/Presentation/Main/User/UserItemView.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "Scripts/Services/SceneExecutor/ISceneExecutorService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "engine/Container.hpp"
#include "engine/Ref.hpp"
#include "engine/Engine.hpp"
#include "engine/anim/TweenDriver.hpp"
#include "engine/anim/TweenManager.hpp"
#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"

#include <stdexcept>

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

using Services::HubService::Models::VotingStatus;

void RolePlayingPlayer::BindFields(engine::ui::FieldBinder& b) {
    b.Bind("_actionView", _actionView);
    b.BindOptional("_giftPlayer", _giftPlayer);
    b.BindOptional("_giftRectTransform", _giftRectTransform);
    b.BindOptional("_stickerItemView", _stickerItemView);
    b.Bind("_audioObject", _audioObject);
    b.Bind("_button", _button);
    b.Bind("_ignoreButton", _ignoreButton);
    b.Bind("_reportButton", _reportButton);
    b.Bind("_challenge", _challenge);
    b.Bind("_timer", _timer);
    b.Bind("_userItemView", _userItemView);
    b.Bind("_role", _role);
    b.Bind("numberText", numberText);
    b.Bind("_vote", _vote);
    b.Bind("_interrogated", _interrogated);
    b.Bind("_like", _like);
    b.Bind("_dislike", _dislike);
    b.Bind("_coverObject", _coverObject);
    b.Bind("_targetObject", _targetObject);
    b.Bind("_detailsObject", _detailsObject);
    b.Bind("_disconnectObject", _disconnectObject);
    b.Bind("_hasLeftTheGameObject", _hasLeftTheGameObject);
    b.Bind("_deadObject", _deadObject);
    b.Bind("_nextObject", _nextObject);
    b.Bind("_tradedObject", _tradedObject);
    b.Bind("_moderatorTradedObject", _moderatorTradedObject);
    b.Bind("_nostradamusAsMafiaObject", _nostradamusAsMafiaObject);
    b.Bind("_nostradamusAsCitizenObject", _nostradamusAsCitizenObject);
    b.Bind("_moderatorNostradamusAsMafiaObject", _moderatorNostradamusAsMafiaObject);
    b.Bind("_moderatorNostradamusAsCitizenObject", _moderatorNostradamusAsCitizenObject);
    b.Bind("_hasGunObject", _hasGunObject);
    b.Bind("_hasArmorObject", _hasArmorObject);
    b.Bind("_isReadyToShootObject", _isReadyToShootObject);
    b.Bind("_isReadyToExploderObject", _isReadyToExploderObject);
    b.Bind("_isReadyToSamuraiObject", _isReadyToSamuraiObject);
    b.Bind("_innocenceReavelObject", _innocenceReavelObject);
    b.Bind("_silencedObject", _silencedObject);
    b.Bind("_talkativeObject", _talkativeObject);
    b.Bind("_shootedObject", _shootedObject);
    b.Bind("_explodedObject", _explodedObject);
    b.Bind("_samuraiObject", _samuraiObject);
    b.Bind("_asMasonObject", _asMasonObject);
    b.Bind("_inInterrogatorVotingObject", _inInterrogatorVotingObject);
    b.Bind("_turnStartObject", _turnStartObject);
    b.BindOptional("_speakingObject", _speakingObject);
}

void RolePlayingPlayer::InjectDependencies(engine::DiContainer& container) {
    InjectServices(container.TryResolve<Services::Account::IAccountService>(),
                   container.TryResolve<Services::SceneExecutor::ISceneExecutorService>(),
                   container.TryResolve<Services::Dialogs::DialogBoxService>(),
                   container.TryResolve<Services::HubService::IRolePlayingGameHubService>());
}

void RolePlayingPlayer::InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService,
                                       std::shared_ptr<Services::SceneExecutor::ISceneExecutorService> sceneExecutor,
                                       std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
                                       std::shared_ptr<Services::HubService::IRolePlayingGameHubService> gameHub) {
    _accountService = std::move(accountService);
    _sceneExecutorService = std::move(sceneExecutor);
    _dialogBoxService = std::move(dialogBoxService);
    _gameHubService = std::move(gameHub);
}

void RolePlayingPlayer::Awake() {
    if (auto* rect = _detailsObject ? _detailsObject->GetComponent<engine::ui::RectTransform>() : nullptr)
        _detailsScale = rect->localScale();
    // Each button's one listener, whatever ran before.
    if (_button)
        _buttonClick = _button->onClick.SubscribeScoped([this] {
            if (_playerData) _onClick.Invoke(*_playerData);
        });
    if (_ignoreButton)
        _ignoreClick = _ignoreButton->onClick.SubscribeScoped([this] {
            if (_gameHubService) _gameHubService->GoNext();
        });
    if (_reportButton) _reportClick = _reportButton->onClick.SubscribeScoped([this] { ShowReport(); });
    if (_timer) _timerEnded = _timer->onEndTimer.SubscribeScoped([this] { Show(_speakingObject, false); });
}

void RolePlayingPlayer::SetDataPlayer(std::shared_ptr<DataModel> dataPlayer, bool traded,
                                      std::optional<bool> nostradamusAsMafia, bool activeMyUser) {
    if (!dataPlayer) return;
    _playerData = std::move(dataPlayer);
    const auto& d = *_playerData;
    const auto account = _accountService ? _accountService->data() : nullptr;
    const bool mine = activeMyUser && account && account->userId == d.id;
    if (_userItemView) _userItemView->Set(d.id, d.avatarDetails, d.displayName, mine);
    if (_challenge) _challenge->set_userId(d.id);
    set_isDead(d.isDead);
    set_isConnected(d.isConnected);
    set_isNext(d.isNextTurn);
    set_hasLeftTheGame(d.hasLeftTheGame);
    set_readyToShoot(d.readyToShoot);
    set_readyToExploder(d.readyAsExploder);
    set_readyToSamurai(d.readyAsSamurai);
    set_innocenceReavel(d.innocenceReavel);
    set_silenced(d.silenced);
    set_talkative(d.talkative);
    set_number(d.number);
    set_traded(traded);
    set_nostradamusAsMafia(nostradamusAsMafia);
    SetVotingStatus(d.votingStatus);
    if (_giftPlayer) {
        _giftPlayer->set_playerId(d.id);
        _giftPlayer->SetGiftSprite(d.giftId);
    }
    set_inInterrogatorVoting(d.inInterrogatorVoting);
}

void RolePlayingPlayer::ResetValues() {
    set_isNext(false);
    set_talking(false);
    if (_challenge) _challenge->set_requestedChallenge(false);
    if (_vote) _vote->ResetValues();
    if (_actionView) _actionView->ResetValues();
    SetActiveIgnore(false);
    if (_timer) {
        _timer->StopTimer();
        _timer->DeactiveTimerImage();
    }
    ShowingTurn(false);
    Show(_speakingObject, false);
    set_asMason(false);
    if (_interrogated) _interrogated->ResetValues();
}

void RolePlayingPlayer::StartTimer(float remainingTime, float totalSeconds) {
    if (_timer) _timer->StartTimer(remainingTime, totalSeconds);
}

void RolePlayingPlayer::StartTurn(float remainingTime, float totalSeconds) {
    Show(_speakingObject, true);
    StartTimer(remainingTime, totalSeconds);  // a turn without time ends the mark at once
}

bool RolePlayingPlayer::speakingShown() const { return _speakingObject && _speakingObject->activeSelf(); }

void RolePlayingPlayer::StartVoting(float remainingTime, float totalSeconds) {
    StartTimer(remainingTime, totalSeconds);
    if (!_vote) return;
    _vote->SetVoteCount(0, _playerData ? _playerData->quorum : 0);
    _vote->set_candida(true);
}

void RolePlayingPlayer::EndVoting() {
    if (_vote) _vote->set_candida(false);
}

void RolePlayingPlayer::SetVotingStatus(VotingStatus status) {
    switch (status) {
        case VotingStatus::NotVoted:
            if (_vote) _vote->set_voteResult(false);
            return;
        case VotingStatus::Voted:
        case VotingStatus::QuorumReached:
            if (_vote) _vote->SetVoteCount(_playerData ? _playerData->voteCount : 0, status);
            return;
    }
    throw std::invalid_argument(kVotingStatusNotFound);
}

void RolePlayingPlayer::ShowSticker(std::int32_t id) {
    if (_stickerItemView) _stickerItemView->PlayAnimationSticker(id);
}

void RolePlayingPlayer::Like(bool value) {
    if (_like) _like->set_likeValue(value);
}

void RolePlayingPlayer::DisLike(bool value) {
    if (_dislike) _dislike->set_dislikeValue(value);
}

void RolePlayingPlayer::Next(bool value) {
    set_isNext(value);
    if (_playerData) _playerData->isNextTurn = value;
}

void RolePlayingPlayer::Connect() {
    set_isConnected(true);
    if (_playerData) _playerData->isConnected = true;
}

void RolePlayingPlayer::Disconnect() {
    set_isConnected(false);
    if (_playerData) _playerData->isConnected = false;
}

void RolePlayingPlayer::RequestChallenge(bool value, bool isMyTurn) {
    if (!_challenge) return;
    _challenge->set_requestedChallenge(value);
    _challenge->set_isMyTurn(isMyTurn);
}

void RolePlayingPlayer::AcceptChallenge(bool value) {
    if (_challenge) _challenge->set_acceptedChallenge(value);
}

void RolePlayingPlayer::ReadyToShoot(bool value) {
    set_readyToShoot(value);
    if (_playerData) _playerData->readyToShoot = value;
}
void RolePlayingPlayer::ReadyToExploder(bool value) {
    set_readyToExploder(value);
    if (_playerData) _playerData->readyAsExploder = value;
}
void RolePlayingPlayer::ReadyToSamurai(bool value) {
    set_readyToSamurai(value);
    if (_playerData) _playerData->readyAsSamurai = value;
}
void RolePlayingPlayer::InnocenceReveal(bool value) {
    set_innocenceReavel(value);
    if (_playerData) _playerData->innocenceReavel = value;
}

void RolePlayingPlayer::Dead(bool value) {
    set_isDead(value);
    if (_playerData) _playerData->isDead = value;
    set_isConnected(_isConnected);
    set_hasLeftTheGame(_hasLeftTheGame);
}

void RolePlayingPlayer::ShowingTurn(bool value) { Show(_turnStartObject, value); }
void RolePlayingPlayer::SetActiveVote(bool value) {
    if (_vote) _vote->set_vote(value);
}
void RolePlayingPlayer::SetActiveIgnore(bool value) { Show(_ignoreButton ? &_ignoreButton->gameObject() : nullptr, value); }
bool RolePlayingPlayer::voteActive() const { return _vote && _vote->vote(); }
bool RolePlayingPlayer::candidate() const { return _vote && _vote->candida(); }
bool RolePlayingPlayer::ignoreActive() const { return _ignoreButton && _ignoreButton->gameObject().activeSelf(); }
bool RolePlayingPlayer::turnStartShown() const { return _turnStartObject && _turnStartObject->activeSelf(); }

void RolePlayingPlayer::InterrogateVote(std::optional<std::int32_t> playerNumber) {
    if (_interrogated) _interrogated->SetNumber(playerNumber);
}

void RolePlayingPlayer::ScaleDetails(float to, float seconds, bool outBack) {
    auto* rect = _detailsObject ? _detailsObject->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return;
    auto& tweens = engine::anim::Tweens(engine());
    engine::anim::Property<engine::ui::Vector3> scale{[rect] { return rect->localScale(); },
                                                      [rect](engine::ui::Vector3 v) { rect->set_localScale(v); }};
    auto tween = tweens.Scale(*_detailsObject, scale, engine::ui::Vector3{_detailsScale.x * to, _detailsScale.y * to,
                                                                          _detailsScale.z * to},
                              seconds);
    if (outBack) tween->SetEase(engine::anim::Ease::OutBack);
}

void RolePlayingPlayer::AnimateEntrance() {
    auto* rect = _detailsObject ? _detailsObject->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return;
    engine::anim::Tweens(engine()).Kill(*_detailsObject);
    rect->set_localScale({0, 0, 0});
    ScaleDetails(1.0f, 0.35f, true);
}

void RolePlayingPlayer::AnimatePop() {
    auto* rect = _detailsObject ? _detailsObject->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return;
    auto& tweens = engine::anim::Tweens(engine());
    engine::anim::Property<engine::ui::Vector3> scale{[rect] { return rect->localScale(); },
                                                      [rect](engine::ui::Vector3 v) { rect->set_localScale(v); }};
    auto sequence = tweens.CreateSequence(*_detailsObject);
    sequence->Append(tweens.Scale(*_detailsObject, scale, 1.2, 0.2));
    sequence->Append(tweens.Scale(*_detailsObject, scale, 1.0, 0.2));
}

void RolePlayingPlayer::Big() { ScaleDetails(1.1f, 0.2f, false); }
void RolePlayingPlayer::Small() { ScaleDetails(1.0f, 0.2f, false); }

void RolePlayingPlayer::ShowReport() {
    if (!_playerData || !_dialogBoxService) return;
    Dialogs::ReportDialogBox::Open(*_dialogBoxService, _playerData->displayName, _playerData->id,
                                   Dialogs::ReportDialogBox::kGameReasons);
}

void RolePlayingPlayer::Show(engine::GameObject* object, bool value) {
    if (object) object->SetActive(value);
}

// ---- marks -------------------------------------------------------------------------------

void RolePlayingPlayer::set_cover(bool value) { ShowTimedMark(_cover, _coverObject, value, &RolePlayingPlayer::set_cover); }

void RolePlayingPlayer::set_target(bool value) {
    ShowTimedMark(_target, _targetObject, value, &RolePlayingPlayer::set_target);
}

void RolePlayingPlayer::ShowTimedMark(bool& flag, engine::GameObject* object, bool value,
                                      void (RolePlayingPlayer::*set)(bool)) {
    flag = value;
    Show(object, value);
    // Each mark set schedules its own hide on the scene executor; none is cancelled.
    if (value && _sceneExecutorService)
        _sceneExecutorService->DelayedRun(
            [self = engine::MakeRef(*this), set] {
                if (auto* seat = self.Get()) (seat->*set)(false);
            },
            _coverTargetTime);
}

void RolePlayingPlayer::set_details(bool value) {
    _details = value;
    Show(_detailsObject, value);
}

void RolePlayingPlayer::ShowDisconnect() {
    Show(_disconnectObject, !_isConnected && !_isDead && !_hasLeftTheGame);
}

void RolePlayingPlayer::set_isConnected(bool value) {
    _isConnected = value;
    ShowDisconnect();
}

void RolePlayingPlayer::set_isDead(bool value) {
    _isDead = value;
    Show(_deadObject, value);
    ShowDisconnect();
    Show(_hasLeftTheGameObject, _hasLeftTheGame && !_isDead);
}

void RolePlayingPlayer::set_hasLeftTheGame(bool value) {
    _hasLeftTheGame = value;
    if (value) _isConnected = true;
    ShowDisconnect();
    Show(_hasLeftTheGameObject, value && !_isDead);
}

void RolePlayingPlayer::set_isNext(bool value) { _isNext = value; Show(_nextObject, value); }
void RolePlayingPlayer::set_talking(bool value) { _talking = value; Show(_audioObject, value); }
void RolePlayingPlayer::set_traded(bool value) { _traded = value; Show(_tradedObject, value); }
void RolePlayingPlayer::set_moderatorTraded(bool value) { _moderatorTraded = value; Show(_moderatorTradedObject, value); }
void RolePlayingPlayer::set_hasGun(bool value) { _hasGun = value; Show(_hasGunObject, value); }
void RolePlayingPlayer::set_hasArmor(bool value) { _hasArmor = value; Show(_hasArmorObject, value); }
void RolePlayingPlayer::set_readyToShoot(bool value) { _readyToShoot = value; Show(_isReadyToShootObject, value); }
void RolePlayingPlayer::set_readyToExploder(bool value) { _readyToExploder = value; Show(_isReadyToExploderObject, value); }
void RolePlayingPlayer::set_readyToSamurai(bool value) { _readyToSamurai = value; Show(_isReadyToSamuraiObject, value); }
void RolePlayingPlayer::set_innocenceReavel(bool value) { _innocenceReavel = value; Show(_innocenceReavelObject, value); }
void RolePlayingPlayer::set_silenced(bool value) { _silenced = value; Show(_silencedObject, value); }
void RolePlayingPlayer::set_talkative(bool value) { _talkative = value; Show(_talkativeObject, value); }
void RolePlayingPlayer::set_shotted(bool value) { _shotted = value; Show(_shootedObject, value); }
void RolePlayingPlayer::set_exploded(bool value) { _exploded = value; Show(_explodedObject, value); }
void RolePlayingPlayer::set_samurai(bool value) { _samurai = value; Show(_samuraiObject, value); }
void RolePlayingPlayer::set_inInterrogatorVoting(bool value) {
    _inInterrogatorVoting = value;
    Show(_inInterrogatorVotingObject, value);
}

void RolePlayingPlayer::set_asMason(bool value) {
    _asMason = value;
    Show(_asMasonObject, value);
    if (value && _actionView) _actionView->SetIcon(RolePlayingPlayerActionViewer::masonize, false);
}

void RolePlayingPlayer::set_nostradamusAsMafia(std::optional<bool> value) {
    _nostradamusAsMafia = value;
    Show(_nostradamusAsMafiaObject, value == true);
    Show(_nostradamusAsCitizenObject, value == false);
}

void RolePlayingPlayer::set_moderatorNostradamusAsMafia(std::optional<bool> value) {
    _moderatorNostradamusAsMafia = value;
    Show(_moderatorNostradamusAsMafiaObject, value == true);
    Show(_moderatorNostradamusAsCitizenObject, value == false);
}

void RolePlayingPlayer::set_number(std::int32_t value) {
    _number = value;
    if (numberText) numberText->set_persianText(std::to_string(value));
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
