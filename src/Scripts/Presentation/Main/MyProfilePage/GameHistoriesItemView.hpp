#pragma once
// A row of the game history: the scenario, ranked or friendly, how long ago the game ended,
// the player's role (or the moderator mark), the score and coins earned with a plus sign when
// positive, the traded and Nostradamus marks, and whether the player won, lost or the time ran
// out (a moderator's row names the winning side). The five backgrounds take picture 0 for a
// win, 1 for a defeat and 2 otherwise.
//
// Its parts, each optional: texts "_resultText", "_scoreText", "_coinRewardText",
// "_endDateText", "_gameTypeText", "_scenarioText", "_roleNameText"; image "_roleIcon";
// objects "_moderator", "_role", "_traded", "_nostradamusAsMafia", "_nostradamusAsCitizen";
// backgrounds "_backgroundView", "_backgroundRole", "_backgroundScore", "_backgroundCoin",
// "_backgroundScenario" and the role's "backgroundRoleView"; "_button".

#include "Scripts/Services/Game/Models/GameHistoriesServiceOutput.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/ui/ListView.hpp"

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
namespace Mafia::Presentation::Descriptors {
struct RoleIconDescriptor;
}
namespace Mafia::Presentation::Main::User {
class UserBackgroundView2;
}

namespace Mafia::Presentation::Main::MyProfilePage {

// How a history row reads: its text and the backgrounds' picture.
struct HistoryRowOutcome {
    std::string text;
    int backgroundIndex = 2;
    friend bool operator==(const HistoryRowOutcome&, const HistoryRowOutcome&) = default;
};

// The row's outcome, or none when the table of outcomes has no line for it (the row then
// keeps what it showed). A role without a catalogue entry counts as not mafia.
std::optional<HistoryRowOutcome> HistoryOutcome(const Services::Game::Models::GameHistoriesServiceOutput& row,
                                                const Descriptors::RoleIconDescriptor* roles);

class GameHistoriesItemView : public engine::ui::ListCellView, public engine::ui::IBindable {
public:
    using Row = Services::Game::Models::GameHistoriesServiceOutput;
    static constexpr const char* WinText = "برنده";
    static constexpr const char* DefeatText = "بازنده";
    static constexpr const char* TimeFinishedText = "زمان تمام شد";

    std::function<void(const Row&)> onClick;

    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;
    void SetData(const Row& row);
    void RefreshCellView() override { SetData(_data); }

    const Row& data() const { return _data; }

protected:
    void Awake() override;

private:
    void SetRole();
    void SetBackgrounds(int index);

    Row _data;
    std::shared_ptr<Descriptors::RoleIconDescriptor> _roles;
    Plugins::PersianSupport::PersianText* _resultText = nullptr;
    Plugins::PersianSupport::PersianText* _scoreText = nullptr;
    Plugins::PersianSupport::PersianText* _coinRewardText = nullptr;
    Plugins::PersianSupport::PersianText* _endDateText = nullptr;
    Plugins::PersianSupport::PersianText* _gameTypeText = nullptr;
    Plugins::PersianSupport::PersianText* _scenarioText = nullptr;
    Plugins::PersianSupport::PersianText* _roleNameText = nullptr;
    engine::ui::Image* _roleIcon = nullptr;
    engine::GameObject* _moderator = nullptr;
    engine::GameObject* _role = nullptr;
    engine::GameObject* _traded = nullptr;
    engine::GameObject* _nostradamusAsMafia = nullptr;
    engine::GameObject* _nostradamusAsCitizen = nullptr;
    std::array<User::UserBackgroundView2*, 5> _backgrounds{};
    User::UserBackgroundView2* _backgroundRoleView = nullptr;
    engine::ui::Button* _button = nullptr;
    engine::ScopedSubscription _clicked;
};

}  // namespace Mafia::Presentation::Main::MyProfilePage
