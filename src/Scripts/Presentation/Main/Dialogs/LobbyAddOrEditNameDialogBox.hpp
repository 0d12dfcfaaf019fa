#pragma once
// Registering a new lobby name (addable) or renaming one (id) for coins: the name field, the
// price and the submit button. Too few coins get an error box and no request; a failed request
// offers retry or cancel. A success hides the dialog, and only then does its closing tell
// `onClosed` (so the chooser fetches the names again).
// Parts: "_lobbyNameField", "_submitButton", "_costText".

#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine::ui {
class Button;
}
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Components {
class ErrorableInputField;
}
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
}
namespace Mafia::Services::FriendlyGames {
class IFriendlyGamesService;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}

namespace Mafia::Presentation::Main::Dialogs {

class LobbyAddOrEditNameDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    static constexpr const char* NotEnoughCoinsText = "سکه کافی نداری";
    static constexpr const char* ErrorCaption = "خطا ";

    void Construct(std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService,
                   std::shared_ptr<Services::Account::IAccountService> accountService,
                   std::shared_ptr<Services::FriendlyGames::IFriendlyGamesService> friendlyGamesService,
                   std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    void set_cost(std::int32_t value);
    std::int32_t cost() const { return _cost; }
    std::int32_t id = 0;
    bool addable = false;
    bool added = false;
    bool edited = false;
    std::function<void()> onAdd;
    std::function<void(const std::string&)> onEdit;
    std::function<void()> onClosed;

    void Submit();
    void Add();
    void Edit();

    Components::ErrorableInputField* _lobbyNameField = nullptr;
    engine::ui::Button* _submitButton = nullptr;
    Plugins::PersianSupport::PersianText* _costText = nullptr;

protected:
    void Awake() override;
    void OnClose() override;

private:
    // The name field and the coins allow a request.
    bool CanSend();
    void Send(bool add);

    std::int32_t _cost = 0;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::FriendlyGames::IFriendlyGamesService> _friendlyGamesService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    engine::ScopedSubscription _submit;
};

}  // namespace Mafia::Presentation::Main::Dialogs
