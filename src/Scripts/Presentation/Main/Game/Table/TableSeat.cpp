/*
 * Drives the parts of a player's seat that do not depend on the game mode: status marks, turn
 * timer, voting, challenge, gift, sticker and the details' animations. Awake must run before the
 * scale animations, since it stores the scale they work from. FillPlayer then takes the player's
 * values from a state, and ResetCommon clears what belongs to a turn or a vote. The dead, left and
 * disconnected marks share three flags and are worked out together, so at most one of them shows.
 * Unbound parts are skipped.
 */
#include "Scripts/Presentation/Main/Game/Table/TableSeat.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Components/Timer.hpp"
#include "Scripts/Presentation/Main/Dialogs/ReportDialogBox.hpp"
#include "Scripts/Presentation/Main/Game/GiftPlayer.hpp"
#include "Scripts/Presentation/Main/Game/PlayerMarks.hpp"
#include "Scripts/Presentation/Main/Game/Stickers.hpp"
#include "Scripts/Presentation/Main/Game/Table/PlayerChallenge.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/User/UserItemView.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/HubService/IGameHubService.hpp"
#include "Scripts/Services/SceneExecutor/ISceneExecutorService.hpp"
#include "Scripts/Services/Startup/Models/AccountDetailsServiceOutput.hpp"
#include "engine/Engine.hpp"
#include "engine/Ref.hpp"
#include "engine/anim/TweenDriver.hpp"
#include "engine/anim/TweenManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"

#include <stdexcept>

namespace Mafia::Presentation::Main::Game::Table {

using Services::HubService::Models::VotingStatus;

// The gift, sticker and speaking parts are bound as optional, so a layout may lack them; the code
// that uses them checks for null.
void TableSeatBase::BindFields(engine::ui::FieldBinder& b) {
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
    b.Bind("_inInterrogatorVotingObject", _inInterrogatorVotingObject);
    b.Bind("_turnStartObject", _turnStartObject);
    b.BindOptional("_speakingObject", _speakingObject);
}

void TableSeatBase::InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService,
                                   std::shared_ptr<Services::SceneExecutor::ISceneExecutorService> sceneExecutor,
                                   std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService,
                                   std::shared_ptr<Services::HubService::IGameHubService> gameHub) {
    _accountService = std::move(accountService);
    _sceneExecutorService = std::move(sceneExecutor);
    _dialogBoxService = std::move(dialogBoxService);
    _gameHubService = std::move(gameHub);
}

void TableSeatBase::Awake() {
    // The layout's own scale is the base that ScaleDetails multiplies, so it has to be read before
    // an animation changes it.
    if (auto* rect = _detailsObject ? _detailsObject->GetComponent<engine::ui::RectTransform>() : nullptr)
        _detailsScale = rect->localScale();
    // Each button's one listener, whatever ran before.
    if (_button) _buttonClick = _button->onClick.SubscribeScoped([this] { Tapped(); });
    if (_ignoreButton)
        _ignoreClick = _ignoreButton->onClick.SubscribeScoped([this] {
            if (_gameHubService) _gameHubService->GoNext();
        });
    if (_reportButton) _reportClick = _reportButton->onClick.SubscribeScoped([this] { ShowReport(); });
    // The end of the timer is what takes the speaking mark down after StartTurn.
    if (_timer) _timerEnded = _timer->onEndTimer.SubscribeScoped([this] { Show(_speakingObject, false); });
}

// The own-user look needs activeMyUser, loaded account data and a matching id; if one is missing
// the seat is drawn as another player's. set_hasLeftTheGame comes last because it overrides the
// connection flag: a row with isConnected false and hasLeftTheGame true ends with isConnected true
// and only the left mark, if the player is alive.
void TableSeatBase::FillPlayer(std::int64_t id, const Core::Utilities::AvatarDetailsModel& avatar,
                               const std::string& name, bool activeMyUser, bool isDead, bool isConnected,
                               bool isNextTurn, bool hasLeftTheGame) {
    const auto account = _accountService ? _accountService->data() : nullptr;
    const bool mine = activeMyUser && account && account->userId == id;
    if (_userItemView) _userItemView->Set(id, avatar, name, mine);
    // The challenge part gets the id as well, so it has to follow whenever the seat changes
    // player.
    if (_challenge) _challenge->set_userId(id);
    set_isDead(isDead);
    set_isConnected(isConnected);
    set_isNext(isNextTurn);
    set_hasLeftTheGame(hasLeftTheGame);
}

void TableSeatBase::FillGift(std::int64_t id, std::optional<std::int32_t> giftId) {
    if (!_giftPlayer) return;
    _giftPlayer->set_playerId(id);
    _giftPlayer->SetGiftSprite(giftId);
}

// Clears the turn, voting and challenge request marks only. The dead, connected and left flags,
// the timed marks and the player's details keep their values.
void TableSeatBase::ResetCommon() {
    set_isNext(false);
    set_talking(false);
    if (_challenge) _challenge->set_requestedChallenge(false);
    if (_vote) _vote->ResetValues();
    SetActiveIgnore(false);
    if (_timer) {
        _timer->StopTimer();
        _timer->DeactiveTimerImage();
    }
    ShowingTurn(false);
    // Hidden directly, so the result does not depend on whether stopping the timer raises its end
    // event.
    Show(_speakingObject, false);
    if (_interrogated) _interrogated->ResetValues();
}

void TableSeatBase::StartTurn(float remainingTime, float totalSeconds) {
    // The mark must go up before the timer starts: in the other order, a timer that ends inside
    // StartTimer would hide the mark first and it would then stay on.
    Show(_speakingObject, true);
    StartTimer(remainingTime, totalSeconds);  // a turn without time ends the mark at once
}

bool TableSeatBase::speakingShown() const { return _speakingObject && _speakingObject->activeSelf(); }

void TableSeatBase::StartTimer(float remainingTime, float totalSeconds) {
    if (_timer) _timer->StartTimer(remainingTime, totalSeconds);
}

void TableSeatBase::StartVotingWith(float remainingTime, float totalSeconds, std::int32_t quorum) {
    StartTimer(remainingTime, totalSeconds);
    if (!_vote) return;
    // The count restarts at 0 against the given quorum before the seat is marked as a candidate,
    // so no count from an earlier vote shows. This call passes the quorum as second argument,
    // while FillVotes passes the status.
    _vote->SetVoteCount(0, quorum);
    _vote->set_candida(true);
}

// Only the candidate mark goes; the vote count and the timer are left alone.
void TableSeatBase::EndVoting() {
    if (_vote) _vote->set_candida(false);
}

// NotVoted clears the result and ignores voteCount. The two other statuses hand count and status
// on together, so the vote part receives which of the two it is. A value outside the three throws,
// even when no vote part is bound.
void TableSeatBase::FillVotes(VotingStatus status, std::int32_t voteCount) {
    switch (status) {
        case VotingStatus::NotVoted:
            if (_vote) _vote->set_voteResult(false);
            return;
        case VotingStatus::Voted:
        case VotingStatus::QuorumReached:
            if (_vote) _vote->SetVoteCount(voteCount, status);
            return;
    }
    throw std::invalid_argument(kVotingStatusNotFound);
}

void TableSeatBase::ShowSticker(std::int32_t id) {
    if (_stickerItemView) _stickerItemView->PlayAnimationSticker(id);
}

void TableSeatBase::Like(bool value) {
    if (_like) _like->set_likeValue(value);
}

void TableSeatBase::DisLike(bool value) {
    if (_dislike) _dislike->set_dislikeValue(value);
}

void TableSeatBase::RequestChallenge(bool value, bool isMyTurn) {
    if (!_challenge) return;
    _challenge->set_requestedChallenge(value);
    _challenge->set_isMyTurn(isMyTurn);
}

void TableSeatBase::AcceptChallenge(bool value) {
    if (_challenge) _challenge->set_acceptedChallenge(value);
}

// Passes the stored flags through their setters again, so that the objects match them. For a
// player who has left, this also sets the connection flag back to true.
void TableSeatBase::Redraw() {
    set_isConnected(_isConnected);
    set_hasLeftTheGame(_hasLeftTheGame);
}

void TableSeatBase::ShowingTurn(bool value) { Show(_turnStartObject, value); }
void TableSeatBase::SetActiveVote(bool value) {
    if (_vote) _vote->set_vote(value);
}
void TableSeatBase::SetActiveIgnore(bool value) { Show(_ignoreButton ? &_ignoreButton->gameObject() : nullptr, value); }
bool TableSeatBase::voteActive() const { return _vote && _vote->vote(); }
bool TableSeatBase::candidate() const { return _vote && _vote->candida(); }
bool TableSeatBase::ignoreActive() const { return _ignoreButton && _ignoreButton->gameObject().activeSelf(); }
bool TableSeatBase::turnStartShown() const { return _turnStartObject && _turnStartObject->activeSelf(); }

void TableSeatBase::InterrogateVote(std::optional<std::int32_t> playerNumber) {
    if (_interrogated) _interrogated->SetNumber(playerNumber);
}

// The target is a multiple of the scale stored in Awake, not of the current one, so repeated calls
// do not add up. With a stored scale of 0.8, Big aims at 0.88 however often it is called, and
// Small returns to 0.8.
void TableSeatBase::ScaleDetails(float to, float seconds, bool outBack) {
    auto* rect = _detailsObject ? _detailsObject->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return;
    auto& tweens = engine::anim::Tweens(engine());
    engine::anim::Property<engine::ui::Vector3> scale{[rect] { return rect->localScale(); },
                                                      [rect](engine::ui::Vector3 v) { rect->set_localScale(v); }};
    auto tween = tweens.Scale(*_detailsObject, scale, engine::ui::Vector3{_detailsScale.x * to, _detailsScale.y * to,
                                                                          _detailsScale.z * to},
                              seconds);
    // OutBack runs a little past the target and settles back, which gives the entrance its bounce.
    if (outBack) tween->SetEase(engine::anim::Ease::OutBack);
}

void TableSeatBase::AnimateEntrance() {
    auto* rect = _detailsObject ? _detailsObject->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return;
    // Older tweens on the details are stopped first; one still running would go on writing the
    // scale and fight with the entrance.
    engine::anim::Tweens(engine()).Kill(*_detailsObject);
    rect->set_localScale({0, 0, 0});
    ScaleDetails(1.0f, 0.35f, true);
}

void TableSeatBase::AnimatePop() {
    auto* rect = _detailsObject ? _detailsObject->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return;
    auto& tweens = engine::anim::Tweens(engine());
    engine::anim::Property<engine::ui::Vector3> scale{[rect] { return rect->localScale(); },
                                                      [rect](engine::ui::Vector3 v) { rect->set_localScale(v); }};
    // The sequence plays the two steps one after the other, growing for 0.2 s and shrinking for
    // 0.2 s, so 0.4 s in all.
    auto sequence = tweens.CreateSequence(*_detailsObject);
    sequence->Append(tweens.Scale(*_detailsObject, scale, 1.2, 0.2));
    sequence->Append(tweens.Scale(*_detailsObject, scale, 1.0, 0.2));
}

void TableSeatBase::Big() { ScaleDetails(1.1f, 0.2f, false); }
void TableSeatBase::Small() { ScaleDetails(1.0f, 0.2f, false); }

void TableSeatBase::ShowReport() {
    // The mode's seat decides who can be reported; with no player to report, the button does
    // nothing.
    const auto reported = ReportedPlayer();
    if (!reported || !_dialogBoxService) return;
    Dialogs::ReportDialogBox::Open(*_dialogBoxService, reported->first, reported->second,
                                   Dialogs::ReportDialogBox::kGameReasons);
}

void TableSeatBase::Show(engine::GameObject* object, bool value) {
    if (object) object->SetActive(value);
}

// ---- marks -------------------------------------------------------------------------------

void TableSeatBase::set_cover(bool value) { ShowTimedMark(_cover, _coverObject, value, &TableSeatBase::set_cover); }

void TableSeatBase::set_target(bool value) { ShowTimedMark(_target, _targetObject, value, &TableSeatBase::set_target); }

// The hide goes through the mark's own setter, so flag and object are cleared together, and since
// its value is false it schedules nothing further. Without a scene executor the mark stays until
// it is cleared by hand.
void TableSeatBase::ShowTimedMark(bool& flag, engine::GameObject* object, bool value, void (TableSeatBase::*set)(bool)) {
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

void TableSeatBase::set_details(bool value) {
    _details = value;
    Show(_detailsObject, value);
}

// Being dead or having left outranks a lost connection. A living player with isConnected false
// shows the mark; once isDead is set it disappears, although isConnected is still false.
void TableSeatBase::ShowDisconnect() { Show(_disconnectObject, !_isConnected && !_isDead && !_hasLeftTheGame); }

void TableSeatBase::set_isConnected(bool value) {
    _isConnected = value;
    ShowDisconnect();
}

void TableSeatBase::set_isDead(bool value) {
    _isDead = value;
    Show(_deadObject, value);
    ShowDisconnect();
    // Death hides the left mark without clearing its flag, so a player who had left gets the mark
    // back if isDead returns to false.
    Show(_hasLeftTheGameObject, _hasLeftTheGame && !_isDead);
}

void TableSeatBase::set_hasLeftTheGame(bool value) {
    _hasLeftTheGame = value;
    // Leaving replaces the lost connection. Setting the value back to false does not restore the
    // earlier flag; that takes a new set_isConnected call.
    if (value) _isConnected = true;
    ShowDisconnect();
    Show(_hasLeftTheGameObject, value && !_isDead);
}

void TableSeatBase::set_isNext(bool value) { _isNext = value; Show(_nextObject, value); }
void TableSeatBase::set_talking(bool value) { _talking = value; Show(_audioObject, value); }
void TableSeatBase::set_traded(bool value) { _traded = value; Show(_tradedObject, value); }
void TableSeatBase::set_inInterrogatorVoting(bool value) {
    _inInterrogatorVoting = value;
    Show(_inInterrogatorVotingObject, value);
}

void TableSeatBase::set_number(std::int32_t value) {
    _number = value;
    if (numberText) numberText->set_persianText(std::to_string(value));
}

}  // namespace Mafia::Presentation::Main::Game::Table
