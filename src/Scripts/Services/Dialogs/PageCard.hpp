#pragma once

#include "Scripts/Services/Navigation/Popup.hpp"
#include "engine/Ref.hpp"

namespace Mafia::Services::Dialogs {

// A card laid over its page (a help box, a large role card): an object of the page rather than
// a dialog made anew. Open puts it on the popup stack above what is open, so the back key
// closes it before anything under it, and (unless withBackdrop is off) lays a clear backdrop
// over the whole screen just behind it, which takes the taps beside the card and closes it.
// Leaving the page closes it (the navigation closes the popups that lie in a page it closes).
// Closing hides the card, or destroys it when it was made for one showing (destroyOnClose).
class PageCard : public Navigation::Popup {
public:
    PageCard() { isNavigationClosable = true; }

    void Open();
    void Close();
    // Opens a closed card and closes an open one (an info button's toggle).
    void Toggle();
    bool isOpen() const { return _open; }

    bool destroyOnClose = false;
    // Off for cards that let the page under them be used (more cards opened beside one).
    bool withBackdrop = true;

    // The backdrop while the card is open.
    engine::GameObject* backdrop() const { return _backdrop.Get(); }

protected:
    void OnOpen() override;
    void Closed() override;

private:
    void RemoveBackdrop();

    bool _open = false;
    engine::Ref<engine::GameObject> _backdrop;
};

}  // namespace Mafia::Services::Dialogs
