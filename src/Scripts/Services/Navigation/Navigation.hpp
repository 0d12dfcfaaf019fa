#pragma once

#include "engine/Event.hpp"

namespace Mafia::Services::Navigation {

// The pair of events through which the navigation service opens and closes a page, a panel
// or a popup. Each starts with one empty handler, so raising it never finds it empty.
class Navigation {
public:
    Navigation() {
        Opened.Subscribe([] {});
        Closed.Subscribe([] {});
    }
    void Open() { Opened.Invoke(); }
    void Close() { Closed.Invoke(); }

    engine::Event<> Opened;
    engine::Event<> Closed;
};

}  // namespace Mafia::Services::Navigation
