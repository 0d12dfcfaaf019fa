#pragma once

#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Navigation/Navigation.hpp"
#include "engine/Object.hpp"

#include <memory>

namespace Mafia::Services::Navigation {

// A dialog or overlay: made on demand, on top of the pages, destroyed when it closes.
class Popup : public engine::Component {
public:
    Popup();
    ~Popup() override;

    bool isNavigationClosable = false;  // whether the back key may close it
    // On its way out (a closing animation playing): the back key passes it by.
    virtual bool isClosing() const { return false; }
    Navigation& navigation() { return _navigation; }

    void Construct(std::shared_ptr<INavigationService> navigationService);
    void InjectDependencies(engine::DiContainer& container) override;

    // Moves the popup under the object tagged "MainCanvas" (it keeps its place when it is
    // there already) and makes it fill the canvas. A popup that opens without a parent is
    // moved there as it opens.
    void SetParentAsCanvas();

    // The back key on a popup that is not navigation-closable: a popup that has a way to be
    // closed takes it as that way does (a dialog's own close button) and answers true; the
    // others answer false and the key does nothing.
    virtual bool CloseByBack() { return false; }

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
};

}  // namespace Mafia::Services::Navigation
