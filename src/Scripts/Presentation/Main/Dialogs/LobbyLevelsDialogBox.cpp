/*
 * Fetches a lobby's levels and shows the progress through them as a row of fill bars.
 * ShowLobbyLevels runs the request and, on success, opens the dialog and gives it a copy of the
 * reply; SetLevelsInof passes the bars' present fills through LevelFills and writes the result
 * back. A failed reply goes to the runner's retry prompt, which starts the whole request again.
 */
#include "Scripts/Presentation/Main/Dialogs/LobbyLevelsDialogBox.hpp"

#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/FriendlyGames/IFriendlyGamesService.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::Dialogs {

// Sorts the caller's levels in place, as each bar's start is the previous level's maxHours. With
// ends at 10, 30 and 60 and 15 hours played, the first bar is 1, the second (15 - 10) / (30 - 10)
// = 0.25 and the third 0. Hours equal to an end fill that bar. If the hours reach the end of the
// last level, bars beyond the levels keep the fill passed in.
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
    // A missing image still takes a slot, so bar i stays matched with level i and the fills have
    // as many entries as the images.
    for (auto* image : _fillAmounts) current.push_back(image ? image->fillAmount() : 0.0f);
    const auto fills = LevelFills(levels, std::move(current));
    for (std::size_t i = 0; i < _fillAmounts.size(); ++i)
        if (_fillAmounts[i]) _fillAmounts[i]->set_fillAmount(fills[i]);
}

void ShowLobbyLevels(const std::shared_ptr<ServiceRunners::ServiceRunner>& runner,
                     const std::shared_ptr<Services::FriendlyGames::IFriendlyGamesService>& friendlyGamesService,
                     const std::shared_ptr<Services::Dialogs::DialogBoxService>& dialogBoxService, const std::string& lobbyId) {
    using Response = Services::Infrastructure::ServiceResponse<Services::FriendlyGames::Models::LobbyLevelServiceOutput>;
    // The services and the id are captured by value, as the reply can arrive after the caller has
    // returned. A reply marked as succeeded but without output takes the retry path too.
    auto decide = [runner, friendlyGamesService, dialogBoxService, lobbyId](const Response& response) {
        if (response.isSucceeded && response.output) {
            auto* dialog = dialogBoxService ? dialogBoxService->Get<LobbyLevelsDialogBox>("LobbyLevelsDialogBox") : nullptr;
            if (!dialog) return;
            dialog->Show();
            // Copied because the response is const and LevelFills reorders the levels.
            auto levels = *response.output;
            dialog->SetLevelsInof(levels);
            return;
        }
        runner->PrompRetry(response, [runner, friendlyGamesService, dialogBoxService, lobbyId] {
            ShowLobbyLevels(runner, friendlyGamesService, dialogBoxService, lobbyId);
        });
    };
    ServiceRunners::RunStep<Response>(
        runner, "GetLobbyLevels", false,
        [friendlyGamesService, lobbyId](auto callback) { return friendlyGamesService->GetLobbyLevels(lobbyId, callback); },
        std::move(decide));
}

}  // namespace Mafia::Presentation::Main::Dialogs
