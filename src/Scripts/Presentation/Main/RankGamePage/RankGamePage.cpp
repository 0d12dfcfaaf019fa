/*
 * Runs the ranked search screen from opening until the game starts or the search ends. Opening
 * blocks navigation, attaches the controller's event hubs and starts two endless text jobs;
 * closing stops the jobs and detaches the hubs. In between, the controller drives the page through
 * three callbacks set at injection: member count, game started and search stopped. Both ways of
 * ending the search go through Back, which lifts the block.
 */
#include "Scripts/Presentation/Main/RankGamePage/RankGamePage.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Extensions/ListExtentions.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/RankedGames/IRankedGamesService.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"

namespace Mafia::Presentation::Main::RankGamePage {

void RankGamePage::InjectDependencies(engine::DiContainer& container) {
    Page::InjectDependencies(container);
    container.Call(*this, &RankGamePage::Inject);
}

void RankGamePage::Inject(std::shared_ptr<RankGamePageController> controller,
                          std::shared_ptr<Services::RankedGames::IRankedGamesService> rankedGamesService) {
    _controller = std::move(controller);
    _rankedGamesService = std::move(rankedGamesService);
    // The controller must not be null here, although later uses check for it. Each callback is a
    // single slot, so injecting again replaces the handlers instead of adding to them.
    _controller->rankedGameCount = [this](std::int32_t count) { MemberCountChanged(count); };
    _controller->rankedGameStarted = [this](Domain::Enums::GameType type) { RankedGameStarted(type); };
    _controller->rankedGameSearchStopped = [this] { RankedGameSearchStopped(); };
}

void RankGamePage::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_stopSearchButton", _stopSearchButton);
    binder.Bind("_gameStartedMessage", _gameStartedMessage);
    binder.Bind("_memberCount", _memberCount);
    binder.Bind("_waitingtext", _waitingtext);
    binder.Bind("_guidetext", _guidetext);
}

void RankGamePage::Awake() {
    if (_stopSearchButton) _stopClicked = _stopSearchButton->onClick.SubscribeScoped([this] { StopSearch(); });
}

void RankGamePage::OnOpen() {
    _memberCount->set_persianText("");
    navigationService->set_Blocked(true);
    if (_controller) _controller->SetEventHubs();
    // Clears jobs left from an earlier opening, so two loops never write to the same text.
    StopJobs();
    _waiting = StartJob(WaitingAnimation());
    _guideJob = StartJob(GuideRotation());
    _gameStartedMessage->SetActive(false);
}

void RankGamePage::OnClose() {
    StopJobs();
    if (_controller) _controller->RemoveEventHubs();
}

// Resetting the optionals makes repeated calls harmless, for instance after RankedGameStarted has
// already ended the waiting job.
void RankGamePage::StopJobs() {
    if (_waiting) StopJob(*_waiting);
    if (_guideJob) StopJob(*_guideJob);
    _waiting.reset();
    _guideJob.reset();
}

engine::Job RankGamePage::WaitingAnimation() {
    // Has no exit of its own and runs until StopJob. The index wraps 0, 1, 2, 3, 0, so four texts
    // at 0.3 s each repeat every 1.2 s.
    for (std::size_t i = 0;; i = (i + 1) % WaitingTexts.size()) {
        _waitingtext->set_persianText(WaitingTexts[i]);
        co_await engine::WaitForSeconds(WaitingStep);
    }
}

engine::Job RankGamePage::GuideRotation() {
    const auto data = _rankedGamesService ? _rankedGamesService->searchingData() : nullptr;
    // Works on a copy, so shuffling leaves the service's own list in order.
    _guides = data ? data->guides : std::vector<std::string>{};
    // Also keeps the modulo below from dividing by zero.
    if (_guides.empty()) co_return;
    Core::Extensions::ListExtentions::Shuffle(_guides);
    // The order is fixed after the one shuffle: with three guides, each comes back after 30 s.
    for (std::size_t i = 0;; i = (i + 1) % _guides.size()) {
        _guidetext->set_persianText(_guides[i]);
        co_await engine::WaitForSeconds(GuideStep);
    }
}

void RankGamePage::MemberCountChanged(std::int32_t count) {
    std::string text = MemberCountFormat;
    // Replaces the three characters of "{0}", so 12 appears between the colour tags. The format
    // must keep that placeholder, or replace throws std::out_of_range.
    text.replace(text.find("{0}"), 3, std::to_string(count));
    _memberCount->set_persianText(text);
}

void RankGamePage::RankedGameStarted(Domain::Enums::GameType type) {
    if (type != Domain::Enums::GameType::Ranked) return;
    // The job has to stop before the text is cleared, or its next step would write the waiting
    // text again. The guides keep rotating.
    if (_waiting) StopJob(*_waiting);
    _waiting.reset();
    _waitingtext->set_persianText("");
    _gameStartedMessage->SetActive(true);
    if (_controller) _controller->StartGameHub();
}

void RankGamePage::StopSearch() {
    if (!_controller) return;
    // The answer may arrive after the page is gone, so the callback holds a reference it checks
    // instead of `this`.
    _controller->StopSearch([self = engine::MakeRef(*this)] {
        if (auto* page = self.Get()) page->Back();
    });
}

void RankGamePage::Back() {
    navigationService->set_Blocked(false);
    navigationService->Back();
}

void RankGamePage::RankedGameSearchStopped() {
    // Leaves the page first, then asks for the dialog, so the block is already lifted when the
    // dialog is requested.
    Back();
    if (_controller) _controller->ShowRankedGameSearchStoppedDialogBox();
}

}  // namespace Mafia::Presentation::Main::RankGamePage
