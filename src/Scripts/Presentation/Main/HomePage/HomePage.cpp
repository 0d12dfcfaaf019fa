#include "Scripts/Presentation/Main/HomePage/HomePage.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "engine/Container.hpp"

namespace Mafia::Presentation::Main::HomePage {

HomePage::HomePage() { type = Services::Enums::PageType::HomePage; }

void HomePage::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("title", _title);
    binder.BindOptional("displayName", _displayName);
}

void HomePage::InjectDependencies(engine::DiContainer& container) {
    Page::InjectDependencies(container);
    _accountService = container.TryResolve<Services::Account::IAccountService>();
}

void HomePage::OnOpen() {
    if (_title) _title->set_persianText(Title);
    ShowDisplayName();
    if (_accountService && _accountService->data())
        _displayNameChanged =
            _accountService->data()->onDisplayNameChanged.SubscribeScoped([this](std::string, std::string) {
                ShowDisplayName();
            });
}

void HomePage::OnClose() { _displayNameChanged = {}; }

void HomePage::ShowDisplayName() {
    if (!_displayName) return;
    const auto account = _accountService ? _accountService->data() : nullptr;
    _displayName->gameObject().SetActive(account != nullptr);
    _displayName->set_persianText(account ? account->displayName() : std::string());
}

}  // namespace Mafia::Presentation::Main::HomePage
