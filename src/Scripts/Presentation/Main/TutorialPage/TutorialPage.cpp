/*
 * Starts the tab bar at index 0 on each opening and checks the index of a selected tab.
 */
#include "Scripts/Presentation/Main/TutorialPage/TutorialPage.hpp"

#include "Scripts/Presentation/Components/TabController.hpp"
#include "engine/Engine.hpp"

namespace Mafia::Presentation::Main::TutorialPage {

void TutorialPage::BindFields(engine::ui::FieldBinder& binder) { binder.Bind("_tabController", _tabController); }

void TutorialPage::OnOpen() {
    if (!_tabController) return;
    // Subscribed before Initialize, so that a selection raised while the bar starts up already
    // reaches SelectTabButtons.
    _tabSelected = _tabController->onSelectTabButton.SubscribeScoped([this](int index) { SelectTabButtons(index); });
    _tabController->Initialize(true, 0);
}

void TutorialPage::SelectTabButtons(int index) {
    if (index < 0 || index > 2) engine().log().Error(IndexNotFound);
}

}  // namespace Mafia::Presentation::Main::TutorialPage
