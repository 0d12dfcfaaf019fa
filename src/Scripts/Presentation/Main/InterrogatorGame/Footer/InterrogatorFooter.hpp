#pragma once
// The bottom bar of the Interrogator table: the shared footer (Game::Table::GameFooter) with the
// mode's rules table (InterrogatorFooterRules), the interrogation buttons, the mafia's notices in
// the footer text and the night footer (NightInterrogatorFooter: the night prompt and the
// doctor's protections left), which is reset when a night starts and when the night prompt's
// time is over.
//
// Its own parts, named after their fields: "_nightInterrogatorFooter" and the interrogation
// buttons' four.

#include "Scripts/Presentation/Main/Game/Table/GameFooter.hpp"
#include "Scripts/Presentation/Main/Game/Table/InterrogationButtons.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorTableTraits.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/Models/InterrogatorGameNightActionModel.hpp"

#include <memory>
#include <optional>

namespace Mafia::Presentation::Main::Game {
class CommandoProtectionCounter;
class FooterText;
}  // namespace Mafia::Presentation::Main::Game

namespace Mafia::Presentation::Main::InterrogatorGame::Footer {

// The night line of the Interrogator footer: the prompt of the local player's night action and
// the doctor's protections left, which follow the doctor's own marks.
class NightInterrogatorFooter final : public engine::Component, public engine::ui::IBindable {
public:
    using NightModel = Players::Models::InterrogatorGameNightActionModel;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;

    // The prompt of `model` for the own role written into `footerText`; false for an action
    // the mode does not know (the line keeps its text).
    bool SetData(Game::FooterText* footerText, const NightModel& model,
                 std::optional<Domain::Enums::InterrogatorGameRole> myRole);
    // The protection counter hidden.
    void ResetValues();

    Game::CommandoProtectionCounter* _protectionCounter = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Services::HubService::IInterrogatorGameHubService> _gameHubService;
    engine::ScopedSubscription _protected;
};

class InterrogatorFooter final : public Game::Table::GameFooter<InterrogatorTableTraits> {
public:
    using NightModel = Players::Models::InterrogatorGameNightActionModel;

    static inline const char* kMafiaTeam = "تیم <color=red> مافیا </color> همدیگر را بشناسند";
    static inline const char* kMafiaIdentifying = "مافیا در حال عملیات <color=red> ناتویی </color>است";
    static inline const char* kMafiaTrading = "مافیا در حال عملیات <color=red> سوداگری </color>است";

    void BindFields(engine::ui::FieldBinder& binder) override;

    void SetNightData(const NightModel& model);

    NightInterrogatorFooter* _nightInterrogatorFooter = nullptr;
    Game::Table::InterrogationButtons _interrogation;

protected:
    std::optional<Game::Table::FooterDecision> Decide(const Model& model, std::int64_t myUserId,
                                                      bool pauseRequested) override;
    const char* unknownPhaseText() const override;
    void SetActiveOwnButtons(const Game::Table::FooterFlags& flags) override;
    void ApplyOwn(const Game::Table::FooterDecision& decision) override;
    void RegisterOwn() override;
    void NightCleared() override;
    void ResetOwn() override;
    void PendModeration(HomePage::HomePage& home) override;

private:
    std::optional<Domain::Enums::InterrogatorGameRole> MyRole() const;
    // Only the footer text, with `text`.
    void Notice(const char* text);
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Footer
