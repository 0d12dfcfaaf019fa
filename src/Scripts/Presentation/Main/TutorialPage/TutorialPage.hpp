#pragma once
// The tutorial page (1000): a tab bar of three tabs, the rules of each game mode, the role
// catalogue of each mode and a third tab of plain content. Every opening starts on the first
// tab. Its part: "_tabController".

#include "Scripts/Services/Navigation/Page.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

namespace Mafia::Presentation::Components {
class TabController;
}

namespace Mafia::Presentation::Main::TutorialPage {

class TutorialPage : public Services::Navigation::Page, public engine::ui::IBindable {
public:
    static constexpr const char* IndexNotFound = "Index Not Found In TutorialPage";

    TutorialPage() { type = Services::Enums::PageType::Tutorial; }

    void BindFields(engine::ui::FieldBinder& binder) override;

    // An index other than 0 to 2 is logged as an error.
    void SelectTabButtons(int index);

    Components::TabController* tabController() const { return _tabController; }

protected:
    void OnOpen() override;

private:
    Components::TabController* _tabController = nullptr;
    engine::ScopedSubscription _tabSelected;
};

}  // namespace Mafia::Presentation::Main::TutorialPage
