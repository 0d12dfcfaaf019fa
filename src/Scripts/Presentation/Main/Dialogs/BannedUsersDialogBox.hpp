#pragma once
// The owner's ban list: one row per banned user, each with its unban button. The dialog unbans
// by itself: a success removes the row (the dialog stays, empty after the last), 43 (already in
// a game) restarts, and any other failure offers retry or cancel with the row kept.
// Parts: "_parent" (where the rows go); rows from the template "Dialogs/BannedUser".

#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "Scripts/Services/FriendlyGames/Models/BannedUserServiceOutput.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace engine::ui {
class Button;
class LayoutLibrary;
}  // namespace engine::ui
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Services::FriendlyGames {
class IFriendlyGamesService;
}
namespace Mafia::Services::Application {
class IApplicationService;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}

namespace Mafia::Presentation::Main::Dialogs {

// One row of the ban list.
class BannedUser : public engine::Component, public engine::ui::IBindable {
public:
    using Entry = Services::FriendlyGames::Models::BannedUserServiceOutput;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void Set(const Entry& entry);
    const Entry& userData() const { return _userData; }

    std::function<void(BannedUser&)> onClickDelete;

    engine::ui::Button* _deleteButton = nullptr;
    Plugins::PersianSupport::PersianText* _displayNameText = nullptr;

protected:
    void Awake() override;

private:
    Entry _userData;
    engine::ScopedSubscription _delete;
};

class BannedUsersDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    using Entry = BannedUser::Entry;
    static constexpr const char* RowTemplate = "Dialogs/BannedUser";

    void Construct(std::shared_ptr<engine::DiContainer> container, std::shared_ptr<engine::ui::LayoutLibrary> layouts,
                   std::shared_ptr<Services::FriendlyGames::IFriendlyGamesService> friendlyGamesService,
                   std::shared_ptr<Services::Application::IApplicationService> applicationService,
                   std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    BannedUsersDialogBox& CreateBannedUser(const std::vector<Entry>& list);
    void DeleteBannedUser(BannedUser& row);
    const std::vector<Entry>& data() const { return _data; }
    const std::vector<BannedUser*>& rows() const { return _rows; }

    engine::GameObject* _parent = nullptr;

private:
    std::shared_ptr<engine::DiContainer> _container;
    std::shared_ptr<engine::ui::LayoutLibrary> _layouts;
    std::shared_ptr<Services::FriendlyGames::IFriendlyGamesService> _friendlyGamesService;
    std::shared_ptr<Services::Application::IApplicationService> _applicationService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::vector<Entry> _data;
    std::vector<BannedUser*> _rows;
};

}  // namespace Mafia::Presentation::Main::Dialogs
