#pragma once
// The shop panel of the home page. Its rows are built the first time it opens and rebuilt only
// after a successful operation (keeping the scroll position); every opening selects the tab of
// the section asked for (the special packages for the offers, else coins and gems), scales its
// background in and jumps to the section asked for, once. The shop badge of the bottom bar
// shows 1 while a daily reward can be claimed.
// Parts: "_shopScrollController" (the list), the optional "_background"; the tab bar is the
// first below the panel unless set; "_shopCounter" (a Counter) is set by the home page layout.

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Presentation/Main/HomePage/Shop/ShopController.hpp"
#include "Scripts/Presentation/Main/HomePage/Shop/ShopModels.hpp"
#include "Scripts/Services/Navigation/PagePanel.hpp"
#include "engine/Event.hpp"
#include "engine/Job.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>
#include <optional>

namespace Mafia::Presentation::Components {
class Counter;
class TabController;
}  // namespace Mafia::Presentation::Components

namespace Mafia::Presentation::Main::HomePage {

class ShopScrollController;

class ShopPage : public Services::Navigation::PagePanel,
                 public engine::ui::IBindable,
                 public Core::MVC::IView<ShopController> {
public:
    // Set by the caller that opens the panel; cleared once the panel has jumped.
    std::optional<ShopScrollerType> shopTypeForScroll;
    Components::Counter* _shopCounter = nullptr;
    Components::TabController* _tab = nullptr;

    void Inject(std::shared_ptr<ShopController> controller);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    std::shared_ptr<ShopController> controller() const override { return _controller; }
    void set_controller(std::shared_ptr<ShopController> value) override { _controller = std::move(value); }

    void SetData();
    void Refresh();
    void SelectShopTab(int index);
    int GetInitialTabIndex() const;
    void PlayAnimation();
    void JumpToShopPosition();
    void ShowShopNewMessagesCount();
    void NewMessage(int value);

    ShopScrollController* scrollController() const { return _shopScrollController; }

protected:
    void Awake() override;
    void OnOpen() override;

private:
    engine::Job JumpToMyPosition(ShopScrollerType type);
    void Wire();

    ShopScrollController* _shopScrollController = nullptr;
    engine::GameObject* _background = nullptr;
    std::shared_ptr<ShopController> _controller;
    bool _once = false;
    bool _wired = false;
    engine::ScopedSubscription _tabSelected;
};

}  // namespace Mafia::Presentation::Main::HomePage
