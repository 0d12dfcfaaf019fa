/*
 * Turns the setups page's actions into service jobs and message boxes. A request goes to RunCall
 * with three closures: one starts the service call, one judges the response, and one repeats the
 * request with the same arguments as a retry. For the designer, the price questions only run the
 * action they are given and start no request themselves; the gems are taken after an add or edit
 * has succeeded, and the caller's continuation is then passed to the result box. Prices and
 * account details both come from the start-up service's data.
 */
#include "Scripts/Presentation/Main/SetupsPage/SetupsPageControllers.hpp"

#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Services/Startup/Models/GetGameDataServiceOutput.hpp"

namespace Mafia::Presentation::Main::SetupsPage {

namespace {
constexpr const char* kOk = "باشه";
constexpr const char* kResultCaption = "نتیجه";

// The text with its one "{0}" replaced by the number.
std::string WithNumber(std::string text, std::int32_t number) {
    // Only the first placeholder is replaced, and 3 is the length of "{0}": "pay {0} gems" with 25
    // becomes "pay 25 gems". A text without the placeholder comes back unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(number));
    return text;
}
}  // namespace

MysetupsPagePanelController::MysetupsPagePanelController(std::shared_ptr<Services::Setups::ISetupsService> setupsService,
                                                         std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner)
    : _setupsService(std::move(setupsService)), _serviceRunner(std::move(serviceRunner)) {}

void MysetupsPagePanelController::GetSetups(std::function<void(const Setups&)> onDone) {
    using Response = Services::Infrastructure::ServiceResponse<Setups>;
    // Without a runner or a service the request is dropped quietly: onDone does not run and no
    // retry is offered.
    if (!_serviceRunner || !_setupsService) return;
    ServiceRunners::RunCall<Response>(
        _serviceRunner, nullptr, {.tag = "GetSetups"},
        [service = _setupsService](auto callback) { return service->GetSetups(callback); },
        [onDone](const Response& response) {
            // A missing output is answered with false, while an empty list is still an output and
            // reaches onDone. The callback runs without a check that this controller still lives,
            // so what it captures must guard its own lifetime.
            if (!response.output) return false;
            if (onDone) onDone(*response.output);
            return true;
        },
        [weak = weak_from_this(), onDone] {
            // The weak pointer keeps a stored retry from holding the controller alive; once the
            // controller has gone, the retry does nothing.
            if (auto self = weak.lock()) self->GetSetups(onDone);
        });
}

// Null services are accepted here because each use tests its pointer first: a missing one skips
// that work, or makes the price 0.
DesingSetupPagePanelController::DesingSetupPagePanelController(
    std::shared_ptr<Services::Setups::ISetupsService> setupsService,
    std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
    std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxes,
    std::shared_ptr<Services::Startup::IStartupService> startupService)
    : _setupsService(std::move(setupsService)),
      _serviceRunner(std::move(serviceRunner)),
      _messageBoxes(std::move(messageBoxes)),
      _startupService(std::move(startupService)) {}

// The price is read again from the start-up data on each call. It is 0 while the service, its data
// or the settings are missing.
std::int32_t DesingSetupPagePanelController::addSetupGem() const {
    const auto data = _startupService ? _startupService->data() : nullptr;
    return data && data->settings ? data->settings->addSetupGem : 0;
}

std::int32_t DesingSetupPagePanelController::editSetupGem() const {
    const auto data = _startupService ? _startupService->data() : nullptr;
    return data && data->settings ? data->settings->editSetupGem : 0;
}

void DesingSetupPagePanelController::AddSetup(std::string title, Roles roles, Action onDone) {
    using Response = Services::Infrastructure::ServiceResponse<void>;
    if (!_serviceRunner || !_setupsService) return;
    ServiceRunners::RunCall<Response>(
        _serviceRunner, nullptr, {.tag = "AddSetup"},
        [service = _setupsService, title, roles](auto callback) { return service->Add(title, roles, callback); },
        [weak = weak_from_this(), onDone](const Response&) {
            // The price is looked up when the add succeeds, not when the player agreed to it. If
            // the controller has gone, no gems are taken here and onDone does not run, yet the
            // response still counts as handled.
            if (auto self = weak.lock()) self->Succeeded(self->addSetupGem(), "سناریو با موفقیت اضافه شد", onDone);
            return true;
        },
        [weak = weak_from_this(), title, roles, onDone] {
            if (auto self = weak.lock()) self->AddSetup(title, roles, onDone);
        });
}

// Follows the same path as AddSetup, with the setup's id carried through the request and its
// retry, and with the edit price charged on success.
void DesingSetupPagePanelController::EditSetup(std::int64_t id, std::string title, Roles roles, Action onDone) {
    using Response = Services::Infrastructure::ServiceResponse<void>;
    if (!_serviceRunner || !_setupsService) return;
    ServiceRunners::RunCall<Response>(
        _serviceRunner, nullptr, {.tag = "EditSetup"},
        [service = _setupsService, id, title, roles](auto callback) { return service->Edit(id, title, roles, callback); },
        [weak = weak_from_this(), onDone](const Response&) {
            if (auto self = weak.lock()) self->Succeeded(self->editSetupGem(), "سناریو با موفقیت تغییر یافت", onDone);
            return true;
        },
        [weak = weak_from_this(), id, title, roles, onDone] {
            if (auto self = weak.lock()) self->EditSetup(id, title, roles, onDone);
        });
}

void DesingSetupPagePanelController::Succeeded(std::int32_t price, const char* text, const Action& onDone) {
    const auto data = _startupService ? _startupService->data() : nullptr;
    // The price is widened to 64 bits before the minus sign, so negating it cannot overflow; a
    // price of 50 adds -50. Without account details the result box still appears.
    if (data && data->accountDetails) data->accountDetails->AddGems(-std::int64_t{price});
    // The continuation is reached only through this box, so it does not run when there is no
    // message box service.
    if (_messageBoxes) _messageBoxes->Simple(text, kResultCaption, kOk, onDone, false);
}

void DesingSetupPagePanelController::Ask(const std::string& text, const char* caption, Action onYes) {
    // Only the "yes" button carries an action; the "no" button gets null, so declining starts
    // nothing.
    if (_messageBoxes) _messageBoxes->Simple(text, caption, "بله", std::move(onYes), "خیر", nullptr, false);
}

void DesingSetupPagePanelController::DoYouWantAddSetup(Action onDone) {
    // The price is put into the question now and read again when the add succeeds, so the two
    // agree only while the settings stay the same.
    Ask(WithNumber("میخوای با <color=#d700d7> {0} الماس </color> سناریو جدید بسازی؟", addSetupGem()), "ساخت سناریو",
        std::move(onDone));
}

void DesingSetupPagePanelController::DoYouWantEditSetup(Action onDone) {
    Ask(WithNumber("میخوای با <color=#d700d7> {0} الماس </color> سناریو رو ویرایش کنی؟", editSetupGem()),
        "ویرایش سناریو", std::move(onDone));
}

void DesingSetupPagePanelController::ShowRuleMessage(SetupRule rule) {
    // No action is attached, so the box only informs and the design is left as it was.
    if (_messageBoxes) _messageBoxes->Simple(RuleMessage(rule), ServiceRunners::ErrorCaption, kOk, nullptr, false);
}

void DesingSetupPagePanelController::ShowNotEditMessage() {
    if (_messageBoxes)
        _messageBoxes->Simple("سناریو شما ویرایش نشده است", ServiceRunners::ErrorCaption, kOk, nullptr, false);
}

}  // namespace Mafia::Presentation::Main::SetupsPage
