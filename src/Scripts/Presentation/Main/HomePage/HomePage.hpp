#pragma once
// A minimal home page: its title and, once the account is known, the player's display name
// (kept up to date while the page is open). The full home page replaces it.

#include "Scripts/Services/Navigation/Page.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>

namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Services::Account {
class IAccountService;
}

namespace Mafia::Presentation::Main::HomePage {

class HomePage : public Services::Navigation::Page, public engine::ui::IBindable {
public:
    static constexpr const char* Title = "خانه";

    HomePage();

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void ShowDisplayName();

    Plugins::PersianSupport::PersianText* _title = nullptr;
    Plugins::PersianSupport::PersianText* _displayName = nullptr;
    std::shared_ptr<Services::Account::IAccountService> _accountService;  // absent until bound
    engine::ScopedSubscription _displayNameChanged;
};

}  // namespace Mafia::Presentation::Main::HomePage
