#pragma once
// The bottom bar of the Commando table: the shared footer (Game::Table::GameFooter) with the
// mode's rules table (CommandoFooterRules), the mafia's notices in the footer text and the night
// line (NightCommandoFooter: the night prompt and the guard's or doctor's protections left),
// which is reset when a night starts and when the night prompt's time is over.

#include "Scripts/Presentation/Main/CommandoGame/CommandoTableTraits.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/Models/CommandoGameNightActionModel.hpp"
#include "Scripts/Presentation/Main/Game/Table/GameFooter.hpp"

#include <memory>

namespace Mafia::Presentation::Main::Game {
class CommandoProtectionCounter;
class FooterText;
}  // namespace Mafia::Presentation::Main::Game

namespace Mafia::Presentation::Main::CommandoGame::Footer {

// The night line: the prompt of the local player's night action and the protections left,
// which follow both protection marks alike.
class NightCommandoFooter final : public engine::Component, public engine::ui::IBindable {
public:
    using NightModel = Players::Models::CommandoGameNightActionModel;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;

    // The prompt of `model` written into `footerText`; false for an action the mode does not
    // know (the line keeps its text).
    bool SetData(Game::FooterText* footerText, const NightModel& model);
    // The protection counter hidden.
    void ResetValues();

    Game::CommandoProtectionCounter* _protectionCounter = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Services::HubService::ICommandoGameHubService> _gameHubService;
    std::vector<engine::ScopedSubscription> _protected;
};

class CommandoFooter final : public Game::Table::GameFooter<CommandoTableTraits> {
public:
    using NightModel = Players::Models::CommandoGameNightActionModel;

    static inline const char* kMafiaTeam = "تیم <color=red> مافیا </color> همدیگر را بشناسند";
    static inline const char* kMafiaIdentifying = "مافیا در حال عملیات <color=red> ناتویی </color>است";

    void BindFields(engine::ui::FieldBinder& binder) override;
    void SetNightData(const NightModel& model);

    NightCommandoFooter* _nightCommandoFooter = nullptr;

protected:
    std::optional<Game::Table::FooterDecision> Decide(const Model& model, std::int64_t myUserId,
                                                      bool pauseRequested) override;
    const char* unknownPhaseText() const override;
    void ApplyOwn(const Game::Table::FooterDecision& decision) override;
    void RegisterOwn() override;
    void NightCleared() override;
    void ResetOwn() override;
    void PendModeration(HomePage::HomePage& home) override;

private:
    void Notice(const char* text);
};

}  // namespace Mafia::Presentation::Main::CommandoGame::Footer
