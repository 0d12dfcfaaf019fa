#pragma once
// The own profile's achievements tab: every opening lists the achievements as the server
// reports them. Claiming one sends the claim; once the server granted it the account gains the
// reward's coins and gems, counts one unclaimed achievement fewer (never below zero), a box
// tells the player what was received and the list is fetched again. A failed claim changes
// nothing.

#include "Scripts/Presentation/Components/TabPage.hpp"
#include "Scripts/Presentation/Main/ProfilePage/RowList.hpp"
#include "Scripts/Services/AchievementService/Models/AchievementServiceOutput.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::AchievementService {
class IAchievementsService;
}
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
}
namespace Mafia::Presentation::Components {
class FillImage;
}
namespace Mafia::Presentation::ServiceRunners {
class ServiceRunner;
}

namespace Mafia::Presentation::Main::MyProfilePage {

// The reward box's text for a claim's coins and gems.
std::string AchievementRewardText(const std::optional<std::int32_t>& coins, const std::optional<std::int32_t>& gems);

// A cell of the list. Parts, each optional: texts "_titleText", "_currentValueText",
// "_maxValueText", "_slashText", "_coinRewardText", "_gemRewardText"; objects "_coinReward",
// "_gemReward", "_progress" (with its "_progressBar" fill); "_claimButton"; the star images
// "star1".."star3" and the sprites "completeStarSprite" and "emptyStarSprite".
class AchievementItemView : public engine::ui::ListCellView, public engine::ui::IBindable {
public:
    using Achievement = Services::AchievementService::Models::AchievementServiceOutput;

    std::function<void(const Achievement&)> onClick;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void SetData(const Achievement& achievement);
    void RefreshCellView() override { SetData(_data); }

    void set_completeStarSprite(std::string sprite) { _completeStarSprite = std::move(sprite); }
    void set_emptyStarSprite(std::string sprite) { _emptyStarSprite = std::move(sprite); }

protected:
    void Awake() override;

private:
    Achievement _data;
    Plugins::PersianSupport::PersianText* _titleText = nullptr;
    Plugins::PersianSupport::PersianText* _currentValueText = nullptr;
    Plugins::PersianSupport::PersianText* _maxValueText = nullptr;
    Plugins::PersianSupport::PersianText* _slashText = nullptr;
    Plugins::PersianSupport::PersianText* _coinRewardText = nullptr;
    Plugins::PersianSupport::PersianText* _gemRewardText = nullptr;
    engine::GameObject* _coinReward = nullptr;
    engine::GameObject* _gemReward = nullptr;
    engine::GameObject* _progress = nullptr;
    Components::FillImage* _progressBar = nullptr;
    engine::ui::Button* _claimButton = nullptr;
    std::array<engine::ui::Image*, 3> _stars{};
    std::string _completeStarSprite;
    std::string _emptyStarSprite;
    engine::ScopedSubscription _clicked;
};

class AchievementScrollController
    : public ProfilePage::RowList<Services::AchievementService::Models::AchievementServiceOutput, AchievementItemView> {
public:
    static constexpr const char* kCellLayout = "Profile/AchievementItemView";

protected:
    const char* cellLayout() const override { return kCellLayout; }
    float CellSize(int) const override { return 218.284F; }
};

class AchievementsTab : public Components::TabPage {
public:
    using Achievement = Services::AchievementService::Models::AchievementServiceOutput;
    static constexpr const char* RewardCaption = "جایزه";

    void InjectDependencies(engine::DiContainer& container) override;
    void Inject(std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                std::shared_ptr<Services::AchievementService::IAchievementsService> achievementsService,
                std::shared_ptr<Services::Account::IAccountService> accountService,
                std::shared_ptr<Services::Dialogs::IMessageBoxService> messageBoxService);

    void OnOpen() override;
    void GetAchivments();
    void Claim(const Achievement& achievement);

    AchievementScrollController* scroll() const { return _scroll; }

protected:
    void Awake() override;

private:
    AchievementScrollController* _scroll = nullptr;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::AchievementService::IAchievementsService> _achievementsService;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
};

}  // namespace Mafia::Presentation::Main::MyProfilePage
