/*
 * Shows and hides a seat's marks by switching bound objects on and off and writing Persian text. A
 * reaction mark hides itself through a delayed callback that shares a small Schedule record with
 * it, while the vote mark sends each count through WriteCount, which also picks the colour.
 * Setters store their value even when the object they drive is not bound.
 */
#include "Scripts/Presentation/Main/Game/PlayerMarks.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Services/HubService/Models/VotingStatus.hpp"
#include "Scripts/Services/SceneExecutor/ISceneExecutorService.hpp"
#include "engine/Container.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::Game {

namespace {
constexpr engine::ui::Color kRed{1, 0, 0, 1};
}

// The Schedule lives apart from the mark, so a delayed callback can check it without touching the
// mark itself.
PlayerReactionMark::PlayerReactionMark() : _schedule(std::make_shared<Schedule>()) { _schedule->owner = this; }

// Clearing the owner covers a callback that has already locked the Schedule and so keeps it alive
// past the mark.
PlayerReactionMark::~PlayerReactionMark() { _schedule->owner = nullptr; }

void PlayerReactionMark::BindFields(engine::ui::FieldBinder& binder) {
    binder.BindOptional("background", _background);
    binder.BindOptional("icon", _icon);
    binder.Bind("container", _container);
}

void PlayerReactionMark::InjectDependencies(engine::DiContainer& container) {
    InjectServices(container.TryResolve<Services::SceneExecutor::ISceneExecutorService>());
}

void PlayerReactionMark::InjectServices(
    std::shared_ptr<Services::SceneExecutor::ISceneExecutorService> sceneExecutorService) {
    _sceneExecutorService = std::move(sceneExecutorService);
}

void PlayerReactionMark::set_value(bool value) {
    _value = value;
    if (_container) _container->SetActive(value);
    // Without a scene executor the mark stays shown until someone sets it false.
    if (!value || !_sceneExecutorService) return;
    // With a 2.5 s delay, a mark set at 0 s and again at 1 s has generation 2. The callback at 2.5
    // s carries 1 and returns; the one at 3.5 s carries 2 and hides the mark.
    const unsigned generation = ++_schedule->generation;
    std::weak_ptr<Schedule> schedule = _schedule;
    _sceneExecutorService->DelayedRun(
        [schedule, generation] {
            const auto s = schedule.lock();
            if (!s || !s->owner || s->generation != generation) return;
            PlayerReactionMark& mark = *s->owner;
            // Passing false returns before the scheduling step, so no new callback is queued, and
            // onEnd already sees the value as false.
            mark.set_value(false);
            if (mark._onEnd) mark._onEnd();
        },
        _delay);
}

void PlayerVote::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("voteObject", _voteObject);
    binder.Bind("voteResultObject", _voteResultObject);
    binder.Bind("voteText", _voteText);
}

void PlayerVote::set_vote(bool value) {
    _vote = value;
    if (_voteObject) _voteObject->SetActive(value);
}

void PlayerVote::set_voteResult(bool value) {
    _voteResult = value;
    if (_voteResultObject) _voteResultObject->SetActive(value);
}

void PlayerVote::WriteCount(int count, bool reached) {
    _voteCount = count;
    if (!_voteText) return;
    _voteText->set_persianText(std::to_string(count));
    _voteText->set_color(reached ? kRed : engine::ui::Color::white());
}

void PlayerVote::set_voteCount(int value) { WriteCount(value, value >= _quorum); }

void PlayerVote::SetVoteCount(int count, int quorum) {
    // Stored before set_voteCount, which compares against it: with quorum 5, a count of 4 is white
    // and 5 is red.
    _quorum = quorum;
    set_voteResult(true);
    set_voteCount(count);
}

void PlayerVote::SetVoteCount(int count, Services::HubService::Models::VotingStatus status) {
    set_voteResult(true);
    WriteCount(count, status == Services::HubService::Models::VotingStatus::QuorumReached);
}

// The count, the quorum and the text keep their last values; only the flags and the two objects
// are reset.
void PlayerVote::ResetValues() {
    set_vote(false);
    set_voteResult(false);
    _candida = false;
}

void FooterText::BindFields(engine::ui::FieldBinder& binder) { binder.Bind("text", _text); }

void FooterText::SetText(const std::string& text) {
    if (_text) _text->set_persianText(text);
}

}  // namespace Mafia::Presentation::Main::Game
