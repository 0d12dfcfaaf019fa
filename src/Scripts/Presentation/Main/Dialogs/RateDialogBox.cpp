/*
 * Turns a star choice into a rating call. SelectStar keeps _starCount in step with the lit
 * sprites, and the vote button either sends that count or reveals the description field, depending
 * on the threshold. Both sending and postponing go through RunRating, which handles success, retry
 * and the hiding of the dialog. Calls can outlive the dialog, so their callbacks hold shared
 * services and an engine reference instead of a raw pointer to it.
 */
#include "Scripts/Presentation/Main/Dialogs/RateDialogBox.hpp"

#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Support/IMarketService.hpp"
#include "Scripts/Services/Support/ISupportService.hpp"
#include "engine/Container.hpp"
#include "engine/Object.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"

namespace Mafia::Presentation::Main::Dialogs {

namespace {

using Response = Services::Infrastructure::ServiceResponse<>;

// Runs a rating call silently; success hides the dialog while it still stands (after the
// review page for a vote), a failure offers the same call again.
template <class Start>
void RunRating(std::shared_ptr<ServiceRunners::ServiceRunner> runner, const char* tag, Start start,
               engine::Ref<RateDialogBox> dialog, std::function<void()> onSucceeded) {
    // The callback captures everything the call needs, so a retry repeats the same start with the
    // values captured at the press, even if the stars or the text have changed since.
    ServiceRunners::RunStep<Response>(
        runner, tag, true, start, [runner, tag, start, dialog, onSucceeded](const Response& response) {
            if (response.isSucceeded) {
                // Runs whether or not the dialog still exists, so a vote answered late still leads
                // to the review page.
                if (onSucceeded) onSucceeded();
                // The reference yields null once the dialog is gone, and a dialog already on its
                // way out is not hidden again.
                if (auto* d = dialog.Get(); d && !d->isHiding()) d->Hide();
                return;
            }
            runner->PrompRetryOrCancell(response,
                                        [runner, tag, start, dialog, onSucceeded] { RunRating(runner, tag, start, dialog, onSucceeded); });
        });
}

}  // namespace

void RateDialogBox::Construct(std::shared_ptr<Services::Support::IMarketService> marketService,
                              std::shared_ptr<Services::Support::ISupportService> supportService,
                              std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner) {
    _marketService = std::move(marketService);
    _supportService = std::move(supportService);
    _serviceRunner = std::move(serviceRunner);
}

void RateDialogBox::InjectDependencies(engine::DiContainer& container) {
    DialogBox::InjectDependencies(container);
    container.Call(*this, &RateDialogBox::Construct);
}

void RateDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    _stars.clear();
    // Star names count from 0, so index 4 is the fifth star. The button and the image are bound
    // from the same object.
    for (std::int32_t i = 0; i < StarTotal; ++i) {
        Star star{.index = i};
        const std::string name = "_stars/star" + std::to_string(i);
        binder.Bind(name, star.starButton);
        binder.Bind(name, star.starImage);
        _stars.push_back(star);
    }
    binder.Bind("_submitVoteButton", _submitVoteButton);
    binder.Bind("_descriptionInputField", _descriptionInputField);
    binder.Bind("_sendButton", _sendButton);
    binder.Bind("_rateLaterButton", _rateLaterButton);
    binder.BindOptional("cancel", _cancellButton);
    binder.BindOptional("backdrop", _backdrop);
    set_animator(binder.viewObject().GetComponent<engine::anim::Animator>());
}

// Needs the pointers from BindFields. The handlers live in _wiring, which the dialog owns, so they
// can capture this.
void RateDialogBox::Awake() {
    _wiring.push_back(_submitVoteButton->onClick.SubscribeScoped([this] { SubmitVoteWithoutDescription(); }));
    _wiring.push_back(_sendButton->onClick.SubscribeScoped([this] { SubmitVoteWitDescription(); }));
    _wiring.push_back(_rateLaterButton->onClick.SubscribeScoped([this] { RateLater(); }));
    for (const auto& star : _stars)
        _wiring.push_back(star.starButton->onClick.SubscribeScoped([this, index = star.index] { SelectStar(index); }));
    // Opens with every star lit.
    SelectStar(StarTotal - 1);
}

void RateDialogBox::SelectStar(std::int32_t index) {
    // Lights the chosen star and those before it: index 2 lights stars 0, 1 and 2 and gives a
    // count of 3.
    for (const auto& star : _stars) star.starImage->set_sprite(star.index <= index ? _completeStar : _emptyStar);
    _starCount = index + 1;
}

void RateDialogBox::SubmitVoteWithoutDescription() {
    // With the limit at 2, a vote of 3 is sent at once, while a vote of 2 falls through and swaps
    // the vote button for the field and its send button.
    if (_starCount > DescriptionAskedUpTo) {
        SubmitVoteWitDescription();
        return;
    }
    // A low vote waits for the player to say why.
    _sendButton->gameObject().SetActive(true);
    _descriptionInputField->gameObject().SetActive(true);
    _submitVoteButton->gameObject().SetActive(false);
}

// Reached from the send button and, for higher votes, straight from the vote button. The
// description is whatever the field holds at that moment, and the star count is read then too, so
// a star changed after the field appeared counts.
void RateDialogBox::SubmitVoteWitDescription() {
    auto support = _supportService;
    auto market = _marketService;
    RunRating(
        _serviceRunner, "Rate",
        [support, stars = _starCount, description = _descriptionInputField->text()](auto callback) {
            return support->Rate(stars, description, callback);
        },
        engine::MakeRef(*this), [market] { market->ShowReviewDialogBox(); });
}

// Passes no success step, so postponing hides the dialog without opening the review page.
void RateDialogBox::RateLater() {
    auto support = _supportService;
    RunRating(
        _serviceRunner, "RateLater", [support](auto callback) { return support->RateLater(callback); }, engine::MakeRef(*this),
        nullptr);
}

}  // namespace Mafia::Presentation::Main::Dialogs
