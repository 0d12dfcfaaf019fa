#pragma once

#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Navigation/IPageSource.hpp"
#include "engine/Container.hpp"
#include "engine/Ref.hpp"

#include <list>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class Engine;
}

namespace Mafia::Services::Navigation {

// Made once by the container with the start page, the page-stack logging switch and, for a
// scene that makes its pages as they are needed, their source. Initialize (the container's
// start hook) finds every page made, closes them all and opens the start page. A page asked
// for that is not made yet is made from the source then; from the second frame on, Tick makes
// one more of the rest each frame until all are made. Tick (every frame) also turns the back
// key into Back (after closing an open drop-down list). A page or panel that closes takes
// the popups lying in it (its cards) with it.
class NavigationService final : public INavigationService, public engine::IInitializable, public engine::ITickable {
public:
    NavigationService(Enums::PageType startPage, bool printStack,
                      std::shared_ptr<Debugger::IDebuggerService> debugger, std::shared_ptr<engine::Engine> engine,
                      std::shared_ptr<IPageSource> pageSource = nullptr);

    PagePanel* lastPagePanel() const override { return _lastPagePanel; }
    void set_lastPagePanel(PagePanel* value) override { _lastPagePanel = value; }
    bool Blocked() const override { return _blocked; }
    void set_Blocked(bool value) override { _blocked = value; }
    void Back() override;
    void CloseAll() override;
    void ClosePopup(Popup& popup) override;
    void InitializePagePanel(PagePanel& pagePanel, Page& page) override;
    void Open(Enums::PageType type) override;
    Page& Get(Enums::PageType type) override;
    void OpenAsPrimary(Enums::PageType type) override;
    void OpenPagePanel(PagePanel& pagePanel) override;
    void OpenPopup(Popup& popup) override;
    void PopFromPagePanels() override;
    void PrintStack() override;
    Page* openPage() const override;
    std::vector<Popup*> openPopups() const override;

    void Initialize() override;
    void Tick() override;

    // For tests and diagnostics.
    std::vector<Page*> pageStack() const { return _pageStack; }
    std::vector<PagePanel*> panelStack() const { return _panelStack; }
    std::size_t popupCount() const;

private:
    // Keeps pages just made (inactive, like every closed page).
    void Adopt(const std::vector<Page*>& pages);
    // Hides the drop-down list that is open; false when none is.
    bool CloseOpenDropdown();
    // Closes a page or panel and the popups that lie in it.
    void ClosePage(Page& page);
    void ClosePanel(PagePanel& panel);
    void ClosePopupsIn(engine::GameObject& root);

    Enums::PageType _startPage;
    bool _printStack;
    std::shared_ptr<Debugger::IDebuggerService> _debugger;
    std::shared_ptr<engine::Engine> _engine;
    std::shared_ptr<IPageSource> _pageSource;
    int _ticks = 0;

    std::vector<Page*> _pageStack;        // the top is the back
    std::vector<PagePanel*> _panelStack;
    std::list<engine::Ref<Popup>> _popups;  // used as a stack: the top is the back
    std::map<Enums::PageType, Page*> _pages;
    bool _blocked = false;
    PagePanel* _lastPagePanel = nullptr;
};

}  // namespace Mafia::Services::Navigation
