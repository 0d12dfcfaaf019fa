#pragma once
// The score details of one player of a finished RolePlaying game: the role's name as the caption
// and one line per point entry (its reason and its signed value), in the server's order.
// Parts: "_captionText", "_pointsText".

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "Scripts/Services/Game/Models/GameHistoryServiceOutputs.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>
#include <vector>

namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Descriptors {
struct RoleIconDescriptor;
}

namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel {

class RolePlayingScoreDetailsDialogbox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    void Open(Domain::Enums::RolePlayingGameRole role,
              const std::vector<Services::Game::Models::RolePlayingGamePlayerPoint>& points);

    Plugins::PersianSupport::PersianText* _captionText = nullptr;
    Plugins::PersianSupport::PersianText* _pointsText = nullptr;

private:
    std::shared_ptr<Descriptors::RoleIconDescriptor> _roleIconDescriptor;
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel
