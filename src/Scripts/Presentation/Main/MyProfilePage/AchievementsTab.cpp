/*
 * Shows achievements in a scrolling list and lets the player claim their rewards. A click travels
 * from the cell's button through the list to the tab, which sends the claim, updates the account
 * and then fetches the list again rather than editing the cell. Replies reach the tab through a
 * reference that is tested first, since the tab may be gone by then. Cells tolerate missing parts,
 * so one class can serve layouts that leave some out.
 */
#include "Scripts/Presentation/Main/MyProfilePage/AchievementsTab.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Extensions/DisplayNameAttributeExtentions.hpp"
#include "Scripts/Presentation/Components/FillImage.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/AchievementService/IAchievementsService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "engine/Container.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::MyProfilePage {

namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Write(Plugins::PersianSupport::PersianText* text, const std::string& value) {
    if (text) text->set_persianText(value);
}

// A missing value becomes empty text, not "0", so an absent reward shows no number.
std::string Number(const std::optional<std::int32_t>& value) { return value ? std::to_string(*value) : std::string(); }

}  // namespace

// With 50 coins and 2 gems the text names the 2 gems first, then the 50 coins, each in its own
// colour; with gems alone the coin part is dropped.
std::string AchievementRewardText(const std::optional<std::int32_t>& coins, const std::optional<std::int32_t>& gems) {
    if (coins && gems)
        return "<color=#d700d7> " + Number(gems) + " الماس </color> و <color=yellow> " + Number(coins) +
               " سکه </color> دریافت کردی";
    if (gems) return "<color=#d700d7>" + Number(gems) + " الماس</color> دریافت کردی";
    return "<color=yellow>" + Number(coins) + " سکه</color> دریافت کردی";
}

// ---- a cell

void AchievementItemView::BindFields(engine::ui::FieldBinder& binder) {
    // Every part is optional, so each pointer may stay null and has to be tested before use.
    binder.BindOptional("_titleText", _titleText);
    binder.BindOptional("_currentValueText", _currentValueText);
    binder.BindOptional("_maxValueText", _maxValueText);
    binder.BindOptional("_slashText", _slashText);
    binder.BindOptional("_coinRewardText", _coinRewardText);
    binder.BindOptional("_gemRewardText", _gemRewardText);
    binder.BindOptional("_coinReward", _coinReward);
    binder.BindOptional("_gemReward", _gemReward);
    binder.BindOptional("_progress", _progress);
    binder.BindOptional("_progressBar", _progressBar);
    binder.BindOptional("_claimButton", _claimButton);
    binder.BindOptional("star1", _stars[0]);
    binder.BindOptional("star2", _stars[1]);
    binder.BindOptional("star3", _stars[2]);
}

void AchievementItemView::Awake() {
    // The handler reads _data at the time of the click, so a cell that was given new data claims
    // the achievement it shows now.
    if (_claimButton) _clicked = _claimButton->onClick.SubscribeScoped([this] {
        if (onClick) onClick(_data);
    });
}

void AchievementItemView::SetData(const Achievement& achievement) {
    // RefreshCellView passes _data itself, so the source and the target can be the same object
    // here.
    _data = achievement;
    Show(_coinReward, achievement.coinReward.has_value());
    Write(_coinRewardText, Number(achievement.coinReward));
    Show(_gemReward, achievement.gemReward.has_value());
    Write(_gemRewardText, Number(achievement.gemReward));
    Write(_currentValueText, std::to_string(achievement.currentValue));
    Write(_maxValueText, std::to_string(achievement.maxValue));
    Write(_titleText, Core::Extensions::DisplayNameAttributeExtentions::GetDisplayName(achievement.type).value_or(""));
    // The claim button and the progress display exclude each other: a claimable achievement shows
    // the button, any other shows its progress.
    if (_claimButton) _claimButton->gameObject().SetActive(achievement.claimable);
    Show(_progress, !achievement.claimable);
    if (_progressBar) _progressBar->SetWidth(static_cast<float>(achievement.currentValue), static_cast<float>(achievement.maxValue));
    // More stars than images fill every image.
    const auto earned = static_cast<std::size_t>(std::clamp(achievement.star, 0, static_cast<int>(_stars.size())));
    // With star at 2, images 0 and 1 get the complete sprite and image 2 the empty one. The clamp
    // also turns a negative count into 0, which would otherwise become a huge unsigned number and
    // fill every image.
    for (std::size_t i = 0; i < _stars.size(); ++i)
        if (_stars[i]) _stars[i]->set_sprite(i < earned ? _completeStarSprite : _emptyStarSprite);
    // At three stars there is no further goal to show, so the slash and the maximum are hidden and
    // the current value stands alone.
    const bool more = achievement.star < 3;
    if (_slashText) _slashText->gameObject().SetActive(more);
    if (_maxValueText) _maxValueText->gameObject().SetActive(more);
}

// ---- the tab

void AchievementsTab::InjectDependencies(engine::DiContainer& container) { container.Call(*this, &AchievementsTab::Inject); }

void AchievementsTab::Inject(std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                             std::shared_ptr<Services::AchievementService::IAchievementsService> achievementsService,
                             std::shared_ptr<Services::Account::IAccountService> accountService,
                             std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService) {
    _serviceRunner = std::move(serviceRunner);
    _achievementsService = std::move(achievementsService);
    _accountService = std::move(accountService);
    _messageBoxService = std::move(messageBoxService);
}

void AchievementsTab::Awake() {
    // The list may be absent from the layout; the tab then still fetches, but has nowhere to show
    // the result.
    _scroll = gameObject().GetComponentInChildren<AchievementScrollController>(true);
    if (_scroll) _scroll->onClick = [this](const Achievement& achievement) { Claim(achievement); };
}

void AchievementsTab::OnOpen() { GetAchivments(); }

void AchievementsTab::GetAchivments() {
    using Response = Services::Infrastructure::ServiceResponse<std::vector<Achievement>>;
    // Without the runner or the achievements service no call can be made, so the list stays as it
    // was.
    if (!_serviceRunner || !_achievementsService) return;
    const auto self = engine::MakeRef(*this);
    // No message box is passed because no error code is named for this call: a failure that was
    // not already handled leads to the retry-or-cancel prompt.
    ServiceRunners::RunCall<Response>(
        _serviceRunner, nullptr, {.tag = "GetAchievements", .prompt = ServiceRunners::RetryPrompt::RetryOrCancell},
        [service = _achievementsService](auto callback) { return service->GetAchievements(callback); },
        [self](const Response& response) {
            // A succeeded reply without an output counts as an empty list and clears the old rows.
            if (auto* tab = self.Get(); tab && tab->_scroll)
                tab->_scroll->SetData(response.output.value_or(std::vector<Achievement>{}), true);
            // True even when the tab is gone, so that a success nobody can show does not raise the
            // retry prompt.
            return true;
        },
        [self] {
            if (auto* tab = self.Get()) tab->GetAchivments();
        });
}

void AchievementsTab::Claim(const Achievement& achievement) {
    using Response = Services::Infrastructure::ServiceResponse<>;
    if (!_serviceRunner || !_achievementsService) return;
    const auto self = engine::MakeRef(*this);
    // The start step copies the service and the type. The later steps copy the whole achievement,
    // because the argument may refer to a cell's own data, which can change before the reply
    // arrives.
    ServiceRunners::RunCall<Response>(
        _serviceRunner, nullptr, {.tag = "ClaimAchievement", .prompt = ServiceRunners::RetryPrompt::RetryOrCancell},
        [service = _achievementsService, type = achievement.type](auto callback) {
            return service->ClaimAchievement(type, callback);
        },
        [self, achievement](const Response&) {
            // If the tab is gone, the claim still ends as succeeded, but the local account, the
            // box and the list are left alone.
            auto* tab = self.Get();
            if (!tab) return true;
            // A missing account service or missing data skips only the local totals; the box and
            // the new fetch still follow.
            if (const auto account = tab->_accountService ? tab->_accountService->data() : nullptr) {
                if (achievement.coinReward) account->AddCoins(*achievement.coinReward);
                if (achievement.gemReward) account->AddGems(*achievement.gemReward);
                // The count goes from 3 to 2, and from 0 it stays at 0 instead of becoming -1.
                account->set_unclaimedAchivementCount(std::max(0, account->unclaimedAchivementCount() - 1));
            }
            if (tab->_messageBoxService)
                tab->_messageBoxService->Simple(AchievementRewardText(achievement.coinReward, achievement.gemReward),
                                                RewardCaption, "باشه", nullptr, true);
            // A separate call with its own retry: if this fetch fails, retrying it repeats only
            // the fetch and never the claim, so the reward is not added twice.
            tab->GetAchivments();
            return true;
        },
        [self, achievement] {
            // Reached only from the failure prompt, before anything was added to the account, so
            // the whole claim can start again.
            if (auto* tab = self.Get()) tab->Claim(achievement);
        });
}

}  // namespace Mafia::Presentation::Main::MyProfilePage
