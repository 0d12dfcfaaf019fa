/*
 * Collects reasons and an optional age against a user and sends them as a report. Open is the
 * usual entry: it fetches the dialog, fills in the user, picks the toggles to offer and shows it.
 * Send then reads the toggles back, and the position of a toggle in _reasonToggles is the reason
 * number that goes out. Accounts flagged as trusted or moderator also see the user's id and the
 * age toggle.
 */
#include "Scripts/Presentation/Main/Dialogs/ReportDialogBox.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Presentation/Components/Strings.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Support/ISupportService.hpp"
#include "engine/Container.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Toggle.hpp"

#include <charconv>
#include <optional>

namespace Mafia::Presentation::Main::Dialogs {

// These services are optional: accountIsAdmin treats a missing account service as no admin, and
// Send skips the call if the support service or the runner is absent.
void ReportDialogBox::InjectDependencies(engine::DiContainer& container) {
    DialogBox::InjectDependencies(container);
    _serviceRunner = container.TryResolve<ServiceRunners::ServiceRunner>();
    _accountService = container.TryResolve<Services::Account::IAccountService>();
    _supportService = container.TryResolve<Services::Support::ISupportService>();
}

void ReportDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_displayNameText", _displayNameText);
    binder.Bind("_userIdText", _userIdText);
    binder.Bind("_ageToggle", _ageToggle);
    binder.BindOptional("_ageInputField", _ageInputField);
    binder.Bind("_sendButton", _sendButton);
    binder.BindOptional("cancel", _cancellButton);
    binder.BindOptional("backdrop", _backdrop);
    set_animator(binder.viewObject().GetComponent<engine::anim::Animator>());
}

void ReportDialogBox::Awake() {
    _subscriptions.push_back(_sendButton->onClick.SubscribeScoped([this] { Send(); }));
    _subscriptions.push_back(_ageToggle->onValueChanged.SubscribeScoped([this](bool isOn) { OnValueChange(isOn); }));
    // The event reports later changes, so the field's visibility is matched to the toggle's
    // initial state here.
    OnValueChange(_ageToggle->isOn());
}

ReportDialogBox* ReportDialogBox::Open(Services::Dialogs::DialogBoxService& dialogs, const std::string& displayName,
                                       std::int64_t userId, const std::vector<int>& reasonIndexes) {
    auto* dialog = dialogs.Get<ReportDialogBox>(Components::Strings::ReportDialogBox);
    // The caller gets null when the dialog service supplies no dialog, and nothing is shown.
    if (!dialog) return nullptr;
    dialog->SetMessage(displayName, userId);
    dialog->SetToggles(dialog->accountIsAdmin(), reasonIndexes);
    dialog->Show();
    return dialog;
}

bool ReportDialogBox::accountIsAdmin() const {
    // The account data can be null even when the service exists; that also counts as no admin.
    const auto account = _accountService ? _accountService->data() : nullptr;
    return account && (account->isTrusted || account->isModerator);
}

ReportDialogBox& ReportDialogBox::SetMessage(const std::string& displayName, std::int64_t userId) {
    _displayNameText->set_persianText("<color=yellow>" + displayName + "</color>");
    const bool showId = accountIsAdmin();
    _userIdText->gameObject().SetActive(showId);
    if (showId) _userIdText->set_persianText("شناسه کاربر:  <color=yellow>" + std::to_string(userId) + "</color>");
    // Kept for Send, and stored even when the id is not displayed.
    _userId = userId;
    return *this;
}

ReportDialogBox& ReportDialogBox::SetToggles(bool isAdmin, const std::vector<int>& reasonIndexes) {
    // Starts with all reasons hidden, then shows the requested ones. Indexes that are negative,
    // past the end or on an empty slot are skipped, and a duplicate has no further effect. The
    // on/off state of a toggle is left alone.
    for (auto* toggle : _reasonToggles)
        if (toggle) toggle->gameObject().SetActive(false);
    for (int index : reasonIndexes)
        if (index >= 0 && static_cast<std::size_t>(index) < _reasonToggles.size() && _reasonToggles[index])
            _reasonToggles[index]->gameObject().SetActive(true);
    _ageToggle->gameObject().SetActive(isAdmin);
    return *this;
}

void ReportDialogBox::OnValueChange(bool isOn) {
    if (_ageInputField) _ageInputField->gameObject().SetActive(isOn);
}

std::optional<std::int32_t> ReportDialogBox::EnteredAge() const {
    if (!_ageInputField) return std::nullopt;
    const auto& text = _ageInputField->text();
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "16" gives 16, while "16a" stops before the end and gives
    // none. from_chars also refuses a leading space or plus sign, and a number too large for 32
    // bits sets the error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void ReportDialogBox::Send() {
    std::vector<std::int32_t> reasons;
    for (std::size_t i = 0; i < _reasonToggles.size(); ++i) {
        auto* toggle = _reasonToggles[i];
        // A hidden toggle may still be on, so visibility is checked as well; otherwise a reason
        // that was not offered could be sent.
        if (toggle && toggle->gameObject().activeSelf() && toggle->isOn()) reasons.push_back(static_cast<std::int32_t>(i));
    }
    // The age is the number in its field, whether or not its toggle is still on; a field that
    // holds no number gives none.
    const auto age = EnteredAge();
    const bool ageOn = _ageToggle->gameObject().activeSelf() && _ageToggle->isOn();
    // An age alone is enough if its toggle is visible and on: no reasons with "16" entered is
    // sent, but the same with the toggle off is not. Once there is a reason, the age toggle no
    // longer affects whether the report goes out.
    const bool nothingToSend = reasons.empty() && (!ageOn || !age);
    if (!nothingToSend && _supportService && _serviceRunner) {
        // Fire and forget: the report runs in the background and its answer is not shown.
        using Response = Services::Infrastructure::ServiceResponse<>;
        const auto userId = _userId;
        ServiceRunners::RunStep<Response>(
            _serviceRunner, "ReportUser", true,
            [&](auto keep) { return _supportService->ReportUser(userId, age, reasons, std::move(keep)); },
            [](const Response&) {});
    }
    // Closes the dialog in every case, including when there was nothing to send.
    Hide();
}

}  // namespace Mafia::Presentation::Main::Dialogs
