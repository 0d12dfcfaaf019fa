#pragma once

#include "Scripts/Services/Enums/PageType.hpp"

#include <vector>

namespace Mafia::Services::Navigation {

class Page;
class PagePanel;
class Popup;

// Which page, which panel of it and which popups are visible, and what the back key does.
class INavigationService {
public:
    virtual ~INavigationService() = default;
    virtual PagePanel* lastPagePanel() const = 0;
    virtual void set_lastPagePanel(PagePanel* value) = 0;
    virtual bool Blocked() const = 0;
    virtual void set_Blocked(bool value) = 0;
    virtual void Back() = 0;
    virtual void CloseAll() = 0;
    virtual void ClosePopup(Popup& popup) = 0;
    virtual void InitializePagePanel(PagePanel& pagePanel, Page& page) = 0;
    // A type without a registered page is an error (std::out_of_range) to the caller.
    virtual void Open(Enums::PageType type) = 0;
    virtual Page& Get(Enums::PageType type) = 0;
    virtual void OpenAsPrimary(Enums::PageType type) = 0;
    virtual void OpenPagePanel(PagePanel& pagePanel) = 0;
    virtual void OpenPopup(Popup& popup) = 0;
    virtual void PopFromPagePanels() = 0;
    virtual void PrintStack() = 0;
    // What the player sees: the page on top of the stack while it is open (null when none is),
    // and the popups opened and neither closed nor on their way to destruction, in the order
    // they opened.
    virtual Page* openPage() const = 0;
    virtual std::vector<Popup*> openPopups() const = 0;
};

}  // namespace Mafia::Services::Navigation
