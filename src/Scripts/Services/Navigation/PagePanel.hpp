/*
 * Declares a component that owns one Navigation and holds two subscription tokens beside it, with
 * an open state that outsiders can read but not set. Derived panels plug in through OnOpen and
 * OnClose, which do nothing by default, or override Opened and Closed.
 */
#pragma once

#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Navigation/Navigation.hpp"
#include "engine/Object.hpp"

#include <memory>

namespace Mafia::Services::Navigation {

class Page;

// A sub-screen of a page; the page's panel stack keeps the visible one on top.
class PagePanel : public engine::Component {
public:
    PagePanel();
    ~PagePanel() override;

    // Null until set; a raw pointer, so it does not keep the page alive.
    Page* parentPage = nullptr;
    bool opened() const { return _opened; }
    Navigation& navigation() { return _navigation; }

    PagePanel& Initialize(Page& page);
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
