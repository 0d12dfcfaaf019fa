#pragma once
// The score details of one player of a finished game, one dialog per mode: the role's name as
// the caption and one point line per entry (its reason and its signed value), in the server's
// order. Each line is a new "Dialogs/PointItemView" under the point container.
// Parts: "_captionText", "_pointContainer"; a point line: "_titleText", "_scoreText".

#include "Scripts/Domain/Enums/CommandoGameRole.hpp"
#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"
#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Game/Models/GameHistoryServiceOutputs.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class LayoutLibrary;
}
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Descriptors {
struct RoleIconDescriptor;
}

namespace Mafia::Presentation::Main::Dialogs {

// One line of a score details dialog.
class PointItemView : public engine::Component, public engine::ui::IBindable {
public:
    static constexpr const char* kTemplate = "Dialogs/PointItemView";

    void BindFields(engine::ui::FieldBinder& binder) override;

    // Writes the points: "+5" above zero, the plain number otherwise.
    void set_score(std::int32_t value);
    void set_title(const std::string& value);
    std::int32_t score() const { return _score; }
    const std::string& title() const { return _title; }

    Plugins::PersianSupport::PersianText* _titleText = nullptr;
    Plugins::PersianSupport::PersianText* _scoreText = nullptr;

private:
    std::int32_t _score = 0;
    std::string _title;
};

// What the three dialogs share: binding, the caption and the lines.
class ScoreDetailsDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    // The lines made so far, in order.
    const std::vector<PointItemView*>& points() const { return _points; }

    Plugins::PersianSupport::PersianText* _captionText = nullptr;
    engine::GameObject* _pointContainer = nullptr;

protected:
    // The caption (the role's name, or the role's number when the catalogue has no entry) and
    // one line per (title, value); raises the opened hook.
    void Fill(const std::string& roleName, const std::vector<std::pair<std::string, std::int32_t>>& lines);

    std::shared_ptr<Descriptors::RoleIconDescriptor> _roleIconDescriptor;

private:
    std::shared_ptr<engine::ui::LayoutLibrary> _layouts;
    engine::DiContainer* _container = nullptr;
    std::vector<PointItemView*> _points;
};

class InterrogatorScoreDetailsDialogbox final : public ScoreDetailsDialogBox {
public:
    static constexpr const char* kName = "InterrogatorScoreDetailsDialogBox";
    InterrogatorScoreDetailsDialogbox& Open(Domain::Enums::InterrogatorGameRole role,
                                            const std::vector<Services::Game::Models::InterrogatorGamePlayerPoint>& points);
};

class CommandoScoreDetailsDialogbox final : public ScoreDetailsDialogBox {
public:
    static constexpr const char* kName = "CommandoScoreDetailsDialogBox";
    CommandoScoreDetailsDialogbox& Open(Domain::Enums::CommandoGameRole role,
                                        const std::vector<Services::Game::Models::CommandoGamePlayerPoint>& points);
};

class RolePlayingScoreDetailsDialogbox final : public ScoreDetailsDialogBox {
public:
    static constexpr const char* kName = "RolePlayingScoreDetailsDialogBox";
    RolePlayingScoreDetailsDialogbox& Open(Domain::Enums::RolePlayingGameRole role,
                                           const std::vector<Services::Game::Models::RolePlayingGamePlayerPoint>& points);
};

// The way every opener shows a player's score details: a new dialog of the mode, filled, shown.
// Null (nothing shown) without the dialog's catalogue entry.
template <class TDialog, class TRole, class TPoints>
TDialog* ShowScoreDetails(Services::Dialogs::DialogBoxService& dialogs, TRole role, const TPoints& points) {
    auto* dialog = dialogs.Get<TDialog>(TDialog::kName);
    if (!dialog) return nullptr;
    dialog->Open(role, points);
    dialog->Show();
    return dialog;
}

// The title of a RolePlaying point for a player of `role`: the point's name, or, for a point
// that belongs to another role's action, "همکاری در " and the name (the player shared in it).
std::string RolePlayingPointTitle(Domain::Enums::RolePlayingGameRole role,
                                  Domain::Enums::RolePlayingGamePlayerPointType type);

}  // namespace Mafia::Presentation::Main::Dialogs
