#include "Scripts/Services/Navigation/Popup.hpp"

#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/RectTransform.hpp"

#include <exception>
#include <string>

namespace Mafia::Services::Navigation {

Popup::Popup() {
    _openedToken = _navigation.Opened.Subscribe([this] { Opened(); });
    _closedToken = _navigation.Closed.Subscribe([this] { Closed(); });
}

Popup::~Popup() {
    _navigation.Opened.Unsubscribe(_openedToken);
    _navigation.Closed.Unsubscribe(_closedToken);
}

void Popup::Construct(std::shared_ptr<INavigationService> service) { navigationService = std::move(service); }

void Popup::InjectDependencies(engine::DiContainer& container) { container.Call(*this, &Popup::Construct); }

void Popup::SetParentAsCanvas() {
    auto* canvas = engine().FindWithTag("MainCanvas");
    if (!canvas) {
        engine().log().Error("No object is tagged MainCanvas");
        return;
    }
    if (gameObject().parent() != canvas) gameObject().SetParent(canvas);
    if (auto* rect = gameObject().GetComponent<engine::ui::RectTransform>()) {
        rect->set_localScale({1, 1, 1});
        rect->set_offsetMin({0, 0});
        rect->set_offsetMax({0, 0});
    }
}

// A popup made as a root goes under the canvas as it opens, not a frame later in its Start:
// in between it would be drawn nowhere while its buttons, placed against nothing, took taps
// meant for the page under it and its backdrop covered nothing.
void Popup::Opened() {
    if (!gameObject().parent()) SetParentAsCanvas();
    gameObject().SetActive(true);
    OnOpen();
}

// A failure while closing is logged and goes no further; the popup is destroyed all the same.
void Popup::Closed() {
    try {
        OnClose();
    } catch (const std::exception& e) {
        engine().log().Error(std::string("Popup: ") + e.what());
    } catch (...) {
        engine().log().Error("Popup");
    }
    engine().Destroy(gameObject());
}

}  // namespace Mafia::Services::Navigation
