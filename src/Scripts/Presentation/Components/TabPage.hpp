#pragma once
// One page of a tab bar. Opened shows it and runs OnOpen; Closed hides it and runs OnClose
// (also when it was not open). Pages of a tab bar derive from this and override the hooks;
// overrides of Opened and Closed call these first.

#include "engine/Object.hpp"

namespace Mafia::Presentation::Components {

class TabPage : public engine::Component {
public:
    int index = 0;
    bool opened = false;

    virtual void Closed();
    virtual void Opened();
    virtual void OnClose() {}
    virtual void OnOpen() {}
};

}  // namespace Mafia::Presentation::Components
