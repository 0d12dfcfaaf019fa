/*
 * Ties a page's navigation events to its visibility, its panels and the OnOpen and OnClose hooks.
 */
#include "Scripts/Services/Navigation/Page.hpp"

#include "Scripts/Services/Navigation/PagePanel.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"

namespace Mafia::Services::Navigation {

Page::Page() {
    // The lambdas call virtual methods, so an override in a derived page runs when the event is
    // raised.
    _openedToken = _navigation.Opened.Subscribe([this] { Opened(); });
    _closedToken = _navigation.Closed.Subscribe([this] { Closed(); });
}

Page::~Page() {
    _navigation.Opened.Unsubscribe(_openedToken);
    _navigation.Closed.Unsubscribe(_closedToken);
}

void Page::Construct(std::shared_ptr<INavigationService> service) { navigationService = std::move(service); }

void Page::InjectDependencies(engine::DiContainer& container) { container.Call(*this, &Page::Construct); }

void Page::Opened() {
    auto panels = gameObject().GetComponentsInChildren<PagePanel>(true);
    if (!panels.empty()) {
        // The first panel found stays as it is; every other one is attached and closed.
        for (std::size_t i = 1; i < panels.size(); ++i) navigationService->InitializePagePanel(*panels[i], *this);
        // This comes after the loop because the loop may just have closed this very panel; opening
        // it last leaves it visible.
        if (activePagePanel) {
            activePagePanel->parentPage = this;
            navigationService->OpenPagePanel(*activePagePanel);
        } else {
            engine().log().Error("The page '" + gameObject().name() + "' has panels but no active panel");
        }
    }
    gameObject().SetActive(true);
    _opened = true;
    OnOpen();
}

void Page::Closed() {
    // Takes the top panel off the service's stack without closing it; with an empty stack nothing
    // happens.
    navigationService->PopFromPagePanels();
    gameObject().SetActive(false);
    // Pages are also closed at the start, before they were ever opened, and OnClose must not run
    // for those.
    if (_opened) OnClose();
    _opened = false;
}

}  // namespace Mafia::Services::Navigation
