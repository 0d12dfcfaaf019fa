/*
 * Switches a panel's object on and off as its navigation events are raised, and runs the OnOpen
 * and OnClose hooks.
 */
#include "Scripts/Services/Navigation/PagePanel.hpp"

#include "engine/Container.hpp"

namespace Mafia::Services::Navigation {

PagePanel::PagePanel() {
    _openedToken = _navigation.Opened.Subscribe([this] { Opened(); });
    _closedToken = _navigation.Closed.Subscribe([this] { Closed(); });
}

PagePanel::~PagePanel() {
    _navigation.Opened.Unsubscribe(_openedToken);
    _navigation.Closed.Unsubscribe(_closedToken);
}

// Returns the panel itself so that calls can be chained.
PagePanel& PagePanel::Initialize(Page& page) {
    parentPage = &page;
    return *this;
}

void PagePanel::Construct(std::shared_ptr<INavigationService> service) { navigationService = std::move(service); }

void PagePanel::InjectDependencies(engine::DiContainer& container) { container.Call(*this, &PagePanel::Construct); }

void PagePanel::Opened() {
    gameObject().SetActive(true);
    _opened = true;
    OnOpen();
}

void PagePanel::Closed() {
    gameObject().SetActive(false);
    // A page closes its other panels while opening, including ones never shown; the flag keeps
    // OnClose paired with an earlier OnOpen.
    if (_opened) OnClose();
    _opened = false;
}

}  // namespace Mafia::Services::Navigation
