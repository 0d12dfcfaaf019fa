#pragma once
// A tab bar: pairs of a button and a page. Selecting a tab (its button's click, or
// Initialize) closes every page and dims every button, opens the tab's page and raises
// onSelectTabButton(index); the clicked button lights itself afterwards, Initialize lights
// it directly. Initialize acts on its first call and later only when `refreshed`.

#include "engine/Event.hpp"
#include "engine/Object.hpp"

#include <vector>

namespace Mafia::Presentation::Components {

class TabButton;
class TabPage;

class TabController : public engine::Component {
public:
    struct Tab {
        TabButton* button = nullptr;
        TabPage* page = nullptr;
    };

    std::vector<Tab> _tabs;
    engine::Event<int> onSelectTabButton;

    const std::vector<Tab>& tabs() const { return _tabs; }
    bool initialized() const { return _initialized; }

    // An index outside the tabs is logged and changes nothing.
    void Initialize(bool refreshed, int index);

protected:
    void Awake() override;

private:
    void CloseAll();
    void Open(int index);

    bool _initialized = false;
    std::vector<engine::ScopedSubscription> _subscriptions;  // the widgets' events it listens to
};

}  // namespace Mafia::Presentation::Components
