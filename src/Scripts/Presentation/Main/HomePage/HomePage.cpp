/*
 * Ties the three panels to the bottom bar: when a panel opens, it becomes the active one and the
 * bar is told. Panels and bar are raw pointers that may be null, so each is tested before use.
 * Opening the page subscribes to the panels, brings the bar up to date and then starts the
 * controller's rate prompt; closing drops the voice connect listeners.
 */
#include "Scripts/Presentation/Main/HomePage/HomePage.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/HomePage/HomePanels.hpp"
#include "Scripts/Presentation/Main/HomePage/MainMenu/MainMenuPage.hpp"
#include "Scripts/Presentation/Main/HomePage/NavigationBar.hpp"
#include "engine/Container.hpp"

namespace Mafia::Presentation::Main::HomePage {

HomePage::HomePage() { type = Services::Enums::PageType::HomePage; }

void HomePage::Inject(std::shared_ptr<HomePageController> controller) { _controller = std::move(controller); }

void HomePage::BindFields(engine::ui::FieldBinder& binder) { binder.BindOptional("title", _title); }

void HomePage::InjectDependencies(engine::DiContainer& container) {
    Page::InjectDependencies(container);
    container.Call(*this, &HomePage::Inject);
}

void HomePage::ListenToPanels() {
    // A filled list means the panels are already wired, so later openings add no second handler.
    // The panels must therefore be set before the first opening.
    if (!_panelOpened.empty()) return;
    // The opening of any panel is recorded here and raises its button on the bottom bar.
    for (Services::Navigation::PagePanel* panel :
         {static_cast<Services::Navigation::PagePanel*>(_mainMenuPage), static_cast<Services::Navigation::PagePanel*>(_groupPage),
          static_cast<Services::Navigation::PagePanel*>(_shopPage)}) {
        if (!panel) continue;
        // Each handler holds its own copy of the panel pointer, since the loop variable is gone
        // when the event fires.
        _panelOpened.push_back(panel->navigation().Opened.SubscribeScoped([this, panel] {
            OnOpenPagePanel(*panel);
            if (_navigationBar) _navigationBar->OnPanelOpened(*panel);
        }));
    }
}

// Without a main menu the model is dropped, as the page keeps no copy.
void HomePage::set_commandoGameModelService(MainMenuController::CommandoModel model) {
    if (_mainMenuPage) _mainMenuPage->commandoGameModelService = std::move(model);
}
void HomePage::set_interrogatorGameModelService(MainMenuController::InterrogatorModel model) {
    if (_mainMenuPage) _mainMenuPage->interrogatorGameModelService = std::move(model);
}
void HomePage::set_rolePlayingGameModelService(MainMenuController::RolePlayingModel model) {
    if (_mainMenuPage) _mainMenuPage->rolePlayingGameModelService = std::move(model);
}

void HomePage::OnOpenPagePanel(Services::Navigation::PagePanel& panel) { activePagePanel = &panel; }

void HomePage::RateAndRulesDialog() {
    if (_controller) _controller->ShowRateDialog();
}

void HomePage::OnOpen() {
    if (_title) _title->set_persianText(Title);
    // The panel opened with the page opened before the page listened.
    ListenToPanels();
    if (activePagePanel && _navigationBar) _navigationBar->OnPanelOpened(*activePagePanel);
    // The catalogue arrives after the page was made: the shop badge follows it on every opening.
    if (_shopPage) _shopPage->ShowShopNewMessagesCount();
    // ShowRateDialog goes first because it records the flag's present value, against which the
    // listener then compares later changes.
    if (!_controller) return;
    _controller->ShowRateDialog();
    _controller->SetRateChangedEvent();
}

void HomePage::OnClose() {
    if (_controller) _controller->RemoveAllListenersFromOnClientConnect();
}

}  // namespace Mafia::Presentation::Main::HomePage
