#pragma once
// A row of a finished game's result, the same in every mode: seat number, name (the own row in
// the own-user colour), avatar, role icon, the score and coin badges (each only when the server
// sent a value, signed), the speaking mark, the moderator's can-speak button (only when the row
// carries the flag) and the look of the side the player ended on. The info button asks for the
// score details, a tap on the avatar for a report, the can-speak button for a microphone toggle;
// a list that has no use for one leaves its action unset and the tap does nothing.
//
// A mode's row is ResultRowViewOf<Traits>: its traits say which catalogue picture and which look
// a row gets (`Look`).
//
// Editor data: "citizenSprites", "mafiaSprites" and "independentSprites", each the pictures of
// the background, the seat number, the role frame, the avatar frame, the info button and the
// score badge in this order (the coin badge takes the score badge's); "themeColors", the
// background's tint per look (citizen, mafia, independent); "activeSprite", "deactiveSprite".

#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "Scripts/Presentation/Main/Game/Result/ResultGameRows.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/ui/Geometry.hpp"
#include "engine/ui/ListView.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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

namespace Mafia::Presentation::Main::Game::Result {

// What a mode's row shows beside the row's own fields: its role's picture (none without a
// catalogue entry) and its look.
struct RowLook {
    std::optional<std::string> icon;
    ResultTheme theme = ResultTheme::Citizen;
};

class ResultRowView : public engine::ui::ListCellView, public engine::ui::IBindable {
public:
    // A row's fields as drawn.
    struct Shown {
        std::int32_t number = 0;
        const std::string* displayName = nullptr;
        bool isMyUser = false;
        std::int64_t id = 0;
        std::optional<std::int32_t> score;
        std::optional<std::int32_t> coinReward;
        bool isSpeaking = false;
        const Core::Utilities::AvatarDetailsModel* avatarDetails = nullptr;
        std::optional<bool> canSpeak;
        RowLook look;
    };

    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    void set_citizenSprites(std::vector<std::string> value) { _sprites[0] = std::move(value); }
    void set_mafiaSprites(std::vector<std::string> value) { _sprites[1] = std::move(value); }
    void set_independentSprites(std::vector<std::string> value) { _sprites[2] = std::move(value); }
    void set_themeColors(std::vector<engine::ui::Color> value) { _themeColors = std::move(value); }
    void set_activeSprite(std::string value) { _activeSprite = std::move(value); }
    void set_deactiveSprite(std::string value) { _deactiveSprite = std::move(value); }

    ResultTheme theme() const { return _theme; }
    std::int64_t userId() const { return _userId; }
    bool isMyUser() const { return _isMyUser; }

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
    void Show(const Shown& row);
    virtual void ClickedInfo() = 0;
    virtual void ClickedReport() = 0;
    virtual void ClickedCanSpeak() = 0;

    std::shared_ptr<Descriptors::RoleIconDescriptor> _roleIconDescriptor;

private:
    void SetTheme(ResultTheme theme);

    bool _isMyUser = false;
    std::int64_t _userId = 0;
    ResultTheme _theme = ResultTheme::Citizen;
    std::array<std::vector<std::string>, 3> _sprites;
    std::vector<engine::ui::Color> _themeColors;
    std::string _activeSprite;
    std::string _deactiveSprite;
    std::vector<engine::ScopedSubscription> _subscriptions;  // the widgets' events it listens to
};

template <class TTraits>
class ResultRowViewOf : public ResultRowView {
public:
    using Row = typename TTraits::Row;
    using RowAction = std::function<void(const Row&)>;

    void Set(const Row& row, bool isMyUser) {
        data = row;
        Show({.number = row.number,
              .displayName = &row.displayName,
              .isMyUser = isMyUser,
              .id = row.id,
              .score = row.score,
              .coinReward = row.coinReward,
              .isSpeaking = row.isSpeaking,
              .avatarDetails = &row.avatarDetails,
              .canSpeak = row.canSpeak,
              .look = TTraits::Look(_roleIconDescriptor.get(), row)});
    }
    void RefreshCellView() override { Set(data, isMyUser()); }

    Row data;
    RowAction onClickInfoButton;
    RowAction onClickReportButton;
    RowAction onClickCanSpeakButton;

protected:
    void ClickedInfo() override { Raise(onClickInfoButton); }
    void ClickedReport() override { Raise(onClickReportButton); }
    void ClickedCanSpeak() override { Raise(onClickCanSpeakButton); }

private:
    void Raise(const RowAction& action) const {
        if (action) action(data);
    }
};

}  // namespace Mafia::Presentation::Main::Game::Result
