/*
 * Sets the object's active state and the flag before the hook, so overrides see the new state.
 */
#include "Scripts/Presentation/Components/TabPage.hpp"

namespace Mafia::Presentation::Components {

void TabPage::Closed() {
    gameObject().SetActive(false);
    opened = false;
    OnClose();
}

void TabPage::Opened() {
    gameObject().SetActive(true);
    opened = true;
    OnOpen();
}

}  // namespace Mafia::Presentation::Components
