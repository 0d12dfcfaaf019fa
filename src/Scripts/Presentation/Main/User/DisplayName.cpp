/*
 * Splits one line between up to two texts and keeps the whole of it in _displayName.
 * SetDisplayName asks isAdmin whether the id may show, then idText whether it has a place of its
 * own; set_displayName skips the trust check.
 */
#include "Scripts/Presentation/Main/User/DisplayName.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "engine/Container.hpp"

namespace Mafia::Presentation::Main::User {

namespace {
constexpr engine::ui::Color kMyUserColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
}

void DisplayName::InjectServices(std::shared_ptr<Services::Startup::IStartupService> startupService) {
    _startupService = std::move(startupService);
}

void DisplayName::InjectDependencies(engine::DiContainer& container) {
    InjectServices(container.TryResolve<Services::Startup::IStartupService>());
}

void DisplayName::BindFields(engine::ui::FieldBinder& binder) { binder.Bind(".", _displayNameText); }

Plugins::PersianSupport::PersianText* DisplayName::idText() {
    if (!_idTextLooked) {
        // Set before the search, so a missing child is remembered too; one added after the first
        // call is not found.
        _idTextLooked = true;
        if (auto* child = gameObject().FindChild("idText")) _idText = child->GetComponent<Plugins::PersianSupport::PersianText>();
    }
    return _idText;
}

bool DisplayName::isAdmin() const {
    // Read afresh on each call, so a change of trust shows at the next SetDisplayName.
    if (!_startupService) return false;
    const auto data = _startupService->data();
    return data && data->accountDetails && data->accountDetails->isTrusted;
}

void DisplayName::SetDisplayName(const std::string& displayName, bool isMyUser, std::int64_t userId) {
    // For a trusted viewer, id 42 and name "Ali" give "42", the separator and "Ali"; id 0 gives
    // just "Ali".
    const bool withId = userId != 0 && isAdmin();
    const std::string shown = withId ? std::to_string(userId) + IdSeparator + displayName : displayName;
    _displayName = shown;
    const engine::ui::Color color = isMyUser ? kMyUserColor : engine::ui::Color::white();
    auto* id = idText();
    if (id) {
        id->set_persianText(withId ? std::to_string(userId) : std::string());
        id->set_color(color);
    }
    if (!_displayNameText) return;
    _displayNameText->set_persianText(id ? displayName : shown);
    _displayNameText->set_color(color);
}

void DisplayName::set_displayName(const std::string& value) {
    _displayName = value;
    // Clears an id left by an earlier SetDisplayName.
    if (auto* id = idText()) id->set_persianText("");
    if (_displayNameText) _displayNameText->set_persianText(value);
}

}  // namespace Mafia::Presentation::Main::User
