#pragma once

#include "Scripts/Services/Enums/PageType.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Navigation/Navigation.hpp"
#include "engine/Object.hpp"

#include <memory>

namespace Mafia::Services::Navigation {

class PagePanel;

// A full-screen page: an object of the scene from when it is first needed (or made in the
// frames after the first), never destroyed, visible only
// between its Opened and its Closed. The navigation service raises its navigation events.
class Page : public engine::Component {
public:
    Page();
    ~Page() override;

    Enums::PageType type = Enums::PageType::StartPage;   // the page's key (editor data)
    PagePanel* activePagePanel = nullptr;                // the panel that opens with the page

    Navigation& navigation() { return _navigation; }
    bool opened() const { return _opened; }

    void Construct(std::shared_ptr<INavigationService> navigationService);
    void InjectDependencies(engine::DiContainer& container) override;

protected:
    virtual void Closed();
    virtual void OnClose() {}
    virtual void OnOpen() {}
    virtual void Opened();

    std::shared_ptr<INavigationService> navigationService;

private:
    Navigation _navigation;
    engine::SubscriptionToken _openedToken;
    engine::SubscriptionToken _closedToken;
    bool _opened = false;
};

}  // namespace Mafia::Services::Navigation
