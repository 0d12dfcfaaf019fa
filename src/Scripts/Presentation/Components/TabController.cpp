/*
 * Keeps one tab open at a time. Awake numbers the pages and buttons by their place in _tabs and
 * listens to each button; a click or Initialize then runs CloseAll, opens one page and raises
 * onSelectTabButton.
 */
#include "Scripts/Presentation/Components/TabController.hpp"

#include "Scripts/Presentation/Components/TabButton.hpp"
#include "Scripts/Presentation/Components/TabPage.hpp"
#include "engine/Engine.hpp"

#include <string>

namespace Mafia::Presentation::Components {

void TabController::Awake() {
    const auto self = engine::MakeRef(*this);
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        const int index = static_cast<int>(i);
        if (_tabs[i].page) _tabs[i].page->index = index;
        if (!_tabs[i].button) continue;
        _tabs[i].button->index = index;
        _subscriptions.push_back(_tabs[i].button->onSelect.SubscribeScoped([self, index](int) {
            // The handler reaches the controller through the reference and does nothing once Get
            // gives null.
            if (auto* c = self.Get()) {
                c->CloseAll();
                if (auto* page = c->_tabs[static_cast<std::size_t>(index)].page) page->Opened();
                c->onSelectTabButton.Invoke(index);
            }
        }));
    }
}

void TabController::CloseAll() {
    for (auto& tab : _tabs) {
        if (tab.page) tab.page->Closed();
        if (tab.button) tab.button->Deactive();
    }
}

void TabController::Initialize(bool refreshed, int index) {
    if (_initialized && !refreshed) return;
    if (index < 0 || static_cast<std::size_t>(index) >= _tabs.size()) {
        engine().log().Error("Tab " + std::to_string(index) + " does not exist in " + gameObject().path() + " (" +
                             std::to_string(_tabs.size()) + " tabs)");
        // _initialized stays as it was, so after a bad first index a later call with a valid one
        // still opens a tab.
        return;
    }
    // Closing comes first because CloseAll also closes the tab that is about to open.
    CloseAll();
    Open(index);
    _initialized = true;
}

void TabController::Open(int index) {
    auto& tab = _tabs[static_cast<std::size_t>(index)];
    if (tab.page) tab.page->Opened();
    if (tab.button) tab.button->Active();
    onSelectTabButton.Invoke(index);
}

}  // namespace Mafia::Presentation::Components
