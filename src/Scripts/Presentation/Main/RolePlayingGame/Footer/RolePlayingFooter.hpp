#pragma once
// The bottom bar of the RolePlaying table: the shared footer (Game::Table::GameFooter) with the
// mode's rules table (RolePlayingFooterRules), the governor's button, the two interrogation-vote
// buttons and the two decision buttons (Game::Table::InterrogationButtons), the team
// introductions' footer text and the night footer, which is reset when a night starts and when
// the night prompt's time is over.
//
// Its own parts, named after their fields: "_governorButton", "_nightRolePlayingFooter" and
// the interrogation buttons' four.

#include "Scripts/Presentation/Main/Game/Table/GameFooter.hpp"
#include "Scripts/Presentation/Main/Game/Table/InterrogationButtons.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Players/Models/RolePlayingGameNightActionModel.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/RolePlayingTableTraits.hpp"

#include <memory>
#include <optional>

namespace Mafia::Presentation::Main::RolePlayingGame::Footer {

class GovernorButton;
class NightRolePlayingFooter;

class RolePlayingFooter final : public Game::Table::GameFooter<RolePlayingTableTraits> {
public:
    using NightModel = Players::Models::RolePlayingGameNightActionModel;

    static inline const char* kMafiaTeam = "تیم <color=red> مافیا </color> همدیگر را بشناسند";
    static inline const char* kKillerTeam = "تیم <color=red> تیم قاتل </color> همدیگر را بشناسند";

    void BindFields(engine::ui::FieldBinder& binder) override;

    void SetNightData(const NightModel& model);

    GovernorButton* _governorButton = nullptr;
    NightRolePlayingFooter* _nightRolePlayingFooter = nullptr;
    Game::Table::InterrogationButtons _interrogation;

protected:
    std::optional<Game::Table::FooterDecision> Decide(const Model& model, std::int64_t myUserId,
                                                      bool pauseRequested) override;
    const char* unknownPhaseText() const override;
    void OnState(const Model& model) override;
    void SetActiveOwnButtons(const Game::Table::FooterFlags& flags) override;
    void ApplyOwn(const Game::Table::FooterDecision& decision) override;
    void RegisterOwn() override;
    void NightCleared() override;
    void ResetOwn() override;
    void PendModeration(HomePage::HomePage& home) override;

private:
    void TeamIntroduced(const char* text);
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Footer
