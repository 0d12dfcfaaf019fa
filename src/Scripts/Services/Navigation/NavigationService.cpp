#include "Scripts/Services/Navigation/NavigationService.hpp"

#include "Scripts/Services/Navigation/Page.hpp"
#include "Scripts/Services/Navigation/PagePanel.hpp"
#include "Scripts/Services/Navigation/Popup.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Input.hpp"

#include <algorithm>
#include <stdexcept>

namespace Mafia::Services::Navigation {

using Enums::PageType;

NavigationService::NavigationService(PageType startPage, bool printStack,
                                     std::shared_ptr<Debugger::IDebuggerService> debugger,
                                     std::shared_ptr<engine::Engine> engine, std::shared_ptr<IPageSource> pageSource)
    : _startPage(startPage),
      _printStack(printStack),
      _debugger(std::move(debugger)),
      _engine(std::move(engine)),
      _pageSource(std::move(pageSource)) {}

void NavigationService::Initialize() {
    for (auto* page : _engine->scene().FindObjectsOfType<Page>(true)) {
        if (!_pages.emplace(page->type, page).second)
            throw std::logic_error("Two pages of the type " + Enums::PageTypeName(page->type) + " in one scene");
    }
    CloseAll();
    Open(_startPage);
}

void NavigationService::Adopt(const std::vector<Page*>& pages) {
    // The scene refused page layouts sharing a type at the start; made within a frame, a second
    // page of a type is reported and left out rather than thrown.
    for (auto* page : pages) {
        if (!_pages.emplace(page->type, page).second)
            _engine->log().Error("Two pages of the type " + Enums::PageTypeName(page->type) + " in one scene");
    }
    // They come inactive, as closed pages are; closing them again would pop the panel of the
    // page that is open.
}

// The back key closes an open drop-down list first; only a key with none open goes back.
void NavigationService::Tick() {
    if (engine::ui::Input::GetKeyDown(engine::ui::KeyCode::Escape) && !CloseOpenDropdown()) Back();
    // The first frame shows the start page alone; the other pages follow, one a frame.
    if (_pageSource && _pageSource->HasUnmade()) {
        if (_ticks++ > 0) Adopt(_pageSource->MakeNext());
        _engine->KeepAwake();
    }
}

bool NavigationService::CloseOpenDropdown() {
    for (auto* dropdown : _engine->scene().FindObjectsOfType<engine::ui::Dropdown>(false)) {
        if (!dropdown->expanded()) continue;
        dropdown->Hide();
        return true;
    }
    return false;
}

// A popup laid inside a page or panel (a card of the page) belongs to it: it closes with it.
void NavigationService::ClosePopupsIn(engine::GameObject& root) {
    std::vector<engine::Ref<Popup>> inside;
    for (const auto& ref : _popups)
        if (Popup* popup = ref.Get(); popup && popup->gameObject().IsChildOf(root)) inside.push_back(ref);
    for (auto it = inside.rbegin(); it != inside.rend(); ++it)
        if (Popup* popup = it->Get()) ClosePopup(*popup);
}

void NavigationService::ClosePage(Page& page) {
    page.navigation().Close();
    ClosePopupsIn(page.gameObject());
}

void NavigationService::ClosePanel(PagePanel& panel) {
    panel.navigation().Close();
    ClosePopupsIn(panel.gameObject());
}

Page& NavigationService::Get(PageType type) {
    auto it = _pages.find(type);
    if (it == _pages.end() && _pageSource) {
        Adopt(_pageSource->MakePageOf(type));
        it = _pages.find(type);
    }
    if (it == _pages.end()) throw std::out_of_range("There is no object with this page type");
    return *it->second;
}

void NavigationService::Open(PageType type) {
    if (_blocked) return;
    if (!_pageStack.empty() && _pageStack.back()->type == type) return;
    // Checked before the visible page closes, so the screen is never left without a page.
    Page& page = Get(type);
    if (!_pageStack.empty()) ClosePage(*_pageStack.back());
    _panelStack.clear();
    page.navigation().Open();
    _pageStack.push_back(&page);
    PrintStack();
}

void NavigationService::OpenAsPrimary(PageType type) {
    if (_blocked) return;
    Open(type);
    if (!_pageStack.empty()) {
        Page* top = _pageStack.back();
        _pageStack.clear();
        _pageStack.push_back(top);
    }
    PrintStack();
}

void NavigationService::OpenPagePanel(PagePanel& pagePanel) {
    if (_blocked) return;
    if (!_panelStack.empty()) ClosePanel(*_panelStack.back());
    _panelStack.push_back(&pagePanel);
    pagePanel.navigation().Open();
    _lastPagePanel = &pagePanel;
}

void NavigationService::OpenPopup(Popup& popup) {
    _popups.push_back(engine::MakeRef(popup));
    popup.navigation().Open();
}

void NavigationService::ClosePopup(Popup& popup) {
    auto it = std::find_if(_popups.begin(), _popups.end(), [&](const auto& r) { return r.Get() == &popup; });
    if (it == _popups.end()) return;
    popup.navigation().Close();
    _popups.erase(std::find_if(_popups.begin(), _popups.end(), [&](const auto& r) { return r.Get() == &popup; }));
}

Page* NavigationService::openPage() const {
    if (_pageStack.empty()) return nullptr;
    Page* top = _pageStack.back();
    return top->opened() && !top->IsDestroying() ? top : nullptr;
}

std::vector<Popup*> NavigationService::openPopups() const {
    std::vector<Popup*> out;
    for (const auto& ref : _popups) {
        Popup* popup = ref.Get();
        if (popup && !popup->IsDestroying() && !popup->gameObject().IsDestroying() && popup->gameObject().activeInHierarchy())
            out.push_back(popup);
    }
    return out;
}

std::size_t NavigationService::popupCount() const {
    return static_cast<std::size_t>(std::count_if(_popups.begin(), _popups.end(), [](const auto& r) { return r.IsAlive(); }));
}

void NavigationService::Back() {
    if (_blocked) return;
    PrintStack();
    // Popups whose objects are already gone no longer count; one on its way out, or hidden
    // with the part of a page it lies in, is passed by, so a back pressed while a box closes
    // reaches what the player sees beneath it.
    _popups.remove_if([](const auto& r) { return !r.IsAlive(); });
    for (auto it = _popups.rbegin(); it != _popups.rend(); ++it) {
        Popup* top = it->Get();
        if (top->isClosing() || !top->gameObject().activeInHierarchy()) continue;
        if (top->isNavigationClosable) {
            _popups.erase(std::next(it).base());
            top->navigation().Close();
        } else {
            top->CloseByBack();
        }
        return;
    }
    if (_panelStack.size() >= 2) {
        PagePanel* top = _panelStack.back();
        _panelStack.pop_back();
        ClosePanel(*top);
        _panelStack.back()->navigation().Open();
        return;
    }
    if (_pageStack.size() >= 2) {
        Page* top = _pageStack.back();
        _pageStack.pop_back();
        ClosePage(*top);
        _pageStack.back()->navigation().Open();
        PrintStack();
    }
}

void NavigationService::CloseAll() {
    for (auto& [type, page] : _pages) ClosePage(*page);
}

void NavigationService::InitializePagePanel(PagePanel& pagePanel, Page& page) {
    pagePanel.parentPage = &page;
    pagePanel.navigation().Close();
}

void NavigationService::PopFromPagePanels() {
    if (!_panelStack.empty()) _panelStack.pop_back();
}

void NavigationService::PrintStack() {
    if (!_printStack) return;
    std::string text = "PageStack: \n";
    for (auto it = _pageStack.rbegin(); it != _pageStack.rend(); ++it) {
        if (it != _pageStack.rbegin()) text += ", ";
        text += Enums::PageTypeName((*it)->type);
    }
    text += "\n\nPagePanelStack: \n";
    for (auto it = _panelStack.rbegin(); it != _panelStack.rend(); ++it) {
        if (it != _panelStack.rbegin()) text += ", ";
        text += (*it)->gameObject().name();
    }
    _debugger->Log(text);
}

}  // namespace Mafia::Services::Navigation
