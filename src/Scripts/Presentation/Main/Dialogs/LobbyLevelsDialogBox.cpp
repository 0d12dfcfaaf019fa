#include "Scripts/Presentation/Main/Dialogs/LobbyLevelsDialogBox.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::Dialogs {

std::vector<float> LevelFills(Services::FriendlyGames::Models::LobbyLevelServiceOutput& output,
                              std::vector<float> fills) {
    auto& levels = output.levels;
    std::stable_sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.level < b.level; });
    for (std::size_t i = 0; i < fills.size() && i < levels.size(); ++i) {
        if (output.playedHours < levels[i].maxHours) {
            std::fill(fills.begin() + static_cast<std::ptrdiff_t>(i), fills.end(), 0.0f);
            const double previous = i == 0 ? 0.0 : levels[i - 1].maxHours;
            // A level whose end equals the previous one's would divide by zero: it counts as empty.
            const double span = levels[i].maxHours - previous;
            fills[i] = span > 0 ? static_cast<float>((output.playedHours - previous) / span) : 0.0f;
            break;
        }
        fills[i] = 1.0f;
    }
    return fills;
}

void LobbyLevelsDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    binder.BindOptional("cancel", _cancellButton);
    binder.BindOptional("backdrop", _backdrop);
    set_animator(binder.viewObject().GetComponent<engine::anim::Animator>());
}

void LobbyLevelsDialogBox::SetLevelsInof(Services::FriendlyGames::Models::LobbyLevelServiceOutput& levels) {
    std::vector<float> current;
    for (auto* image : _fillAmounts) current.push_back(image ? image->fillAmount() : 0.0f);
    const auto fills = LevelFills(levels, std::move(current));
    for (std::size_t i = 0; i < _fillAmounts.size(); ++i)
        if (_fillAmounts[i]) _fillAmounts[i]->set_fillAmount(fills[i]);
}

}  // namespace Mafia::Presentation::Main::Dialogs
