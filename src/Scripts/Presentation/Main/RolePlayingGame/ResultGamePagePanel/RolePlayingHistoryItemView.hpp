#pragma once
// A row of the RolePlaying result page: seat number, name, avatar, role icon, the score and
// coin badges (each only when the server sent a value), the speaking marker, the moderator's
// can-speak button, and a look by the side the player ended on. The info button asks for the
// score details, a press on the avatar for a report, the can-speak button for a microphone
// toggle.
//
// Editor data: "citizenSprites", "mafiaSprites" and "independentSprites", each the pictures of
// the background, the seat number, the role frame, the avatar frame, the info button and the
// score badge in this order (the coin badge takes the score badge's); "themeColors", the
// background's tint per look (citizen, mafia, independent); "activeSprite", "deactiveSprite".

#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingResultGamePlayerModel.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/ui/Geometry.hpp"
#include "engine/ui/ListView.hpp"
#include "engine/Event.hpp"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Descriptors {
struct RoleIconDescriptor;
}
namespace Mafia::Presentation::Main::User {
class AvatarItemView;
class DisplayName;
}  // namespace Mafia::Presentation::Main::User

namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel {

class RolePlayingHistoryItemView : public engine::ui::ListCellView, public engine::ui::IBindable {
public:
    using Row = RolePlayingResultGamePlayerModel;
    using RowAction = std::function<void(const Row&)>;

    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    void Set(const Row& data, bool isMyUser);
    void RefreshCellView() override { Set(data, _isMyUser); }

    void set_citizenSprites(std::vector<std::string> value) { _sprites[0] = std::move(value); }
    void set_mafiaSprites(std::vector<std::string> value) { _sprites[1] = std::move(value); }
    void set_independentSprites(std::vector<std::string> value) { _sprites[2] = std::move(value); }
    void set_themeColors(std::vector<engine::ui::Color> value) { _themeColors = std::move(value); }
    void set_activeSprite(std::string value) { _activeSprite = std::move(value); }
    void set_deactiveSprite(std::string value) { _deactiveSprite = std::move(value); }

    ResultTheme theme() const { return _theme; }
    std::int64_t userId() const { return _userId; }

    Row data;
    RowAction onClickInfoButton;
    RowAction onClickReportButton;
    RowAction onClickCanSpeakButton;

    engine::GameObject* _scoreContainer = nullptr;
    engine::GameObject* _coinRewardContainer = nullptr;
    engine::GameObject* _speaker = nullptr;
    User::AvatarItemView* _avatarItemView = nullptr;
    engine::ui::Button* _canSpeakButton = nullptr;
    engine::ui::Image* _canSpeakImage = nullptr;
    Plugins::PersianSupport::PersianText* _scoreText = nullptr;
    Plugins::PersianSupport::PersianText* _coinRewardText = nullptr;
    Plugins::PersianSupport::PersianText* _numberText = nullptr;
    engine::ui::Button* _infoButton = nullptr;
    engine::ui::Image* _roleIconImage = nullptr;
    User::DisplayName* _displayNameText = nullptr;
    // The themed pictures, in the order of the sprite lists.
    engine::ui::Image* _backgroundImage = nullptr;
    engine::ui::Image* _numberImage = nullptr;
    engine::ui::Image* _roleFrameImage = nullptr;
    engine::ui::Image* _avatarFrameImage = nullptr;
    engine::ui::Image* _infoImage = nullptr;
    engine::ui::Image* _scoreImage = nullptr;
    engine::ui::Image* _coinRewardImage = nullptr;

protected:
    void Awake() override;

private:
    void Raise(const RowAction& action) const {
        if (action) action(data);
    }
    void SetTheme(ResultTheme theme);

    bool _isMyUser = false;
    std::int64_t _userId = 0;
    ResultTheme _theme = ResultTheme::Citizen;
    std::array<std::vector<std::string>, 3> _sprites;
    std::vector<engine::ui::Color> _themeColors;
    std::string _activeSprite;
    std::string _deactiveSprite;
    std::shared_ptr<Descriptors::RoleIconDescriptor> _roleIconDescriptor;
    std::vector<engine::ScopedSubscription> _subscriptions;  // the widgets' events it listens to
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel
