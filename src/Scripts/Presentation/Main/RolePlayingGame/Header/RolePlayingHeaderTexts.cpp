/*
 * Supplies the header's title and message line for the role playing mode by handing each request
 * to the shared header text helpers, with this mode's traits for the title and message. The
 * message also needs a row table that pairs an event type with a function producing its text. That
 * table is joined once from the shared rows, the interrogation rows and the rows for this mode's
 * own day turns, then reused by each message request.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Header/RolePlayingHeaderTexts.hpp"

#include "Scripts/Presentation/Main/Game/Table/HeaderTexts.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/RolePlayingTableTraits.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::Header {

namespace {
namespace Texts = Game::Table::HeaderTexts;
using T = Services::HubService::Models::RolePlayingGameEventType;
using Model = RolePlayingHeaderTexts::Model;
using Row = Game::Table::HeaderRow<Model>;

// Used for both the started and the finished shoot turn, so the wording stays the same and just
// the event supplying the number differs. {0} is the number's place and the colour tags are part
// of the text.
const char* kShoot = "نوبت شلیک <color=green> بازیکن {0} </color>";

std::optional<std::string> Shoot(const Model& m) { return Texts::WithNumber(m, m.events->shootTurnStartedEvent, kShoot); }
std::optional<std::string> ShootFinished(const Model& m) {
    return Texts::WithNumber(m, m.events->shootTurnFinishedEvent, kShoot);
}
std::optional<std::string> Governor(const Model&) { return "در انتظار تصمیم شهردار"; }
// The texts say "terrorist" for the exploder here and "cowboy" for the samurai below, so the shown
// word does not match the event's name.
std::optional<std::string> Exploder(const Model&) { return "در انتظار انتخاب تروریست"; }
std::optional<std::string> Samurai(const Model&) { return "در انتظار انتخاب کابوی"; }

// The mode's table: the shared phases, the interrogation and the mode's own day turns.
const std::vector<Row>& Rows() {
    // Built on the first call and kept for the program's life, which makes the returned reference
    // valid for callers. Started and finished phases of a decision share one function, so the line
    // does not change between them.
    static const auto rows = Texts::Join<Model>({
        Texts::CommonRows<Model>(),
        Texts::InterrogationRows<Model>(),
        {{T::ShootTurnStarted, &Shoot},
         {T::ShootTurnFinished, &ShootFinished},
         {T::GovernorDecisionStarted, &Governor},
         {T::GovernorDecisionFinished, &Governor},
         {T::ExploderTurnStarted, &Exploder},
         {T::ExploderTurnFinished, &Exploder},
         {T::SamuraiTurnStarted, &Samurai},
         {T::SamuraiTurnFinished, &Samurai}},
    });
    return rows;
}
}  // namespace

std::string RolePlayingHeaderTexts::Day(std::int32_t dayNumber) { return Texts::Day(dayNumber); }
std::string RolePlayingHeaderTexts::Night(std::int32_t dayNumber) { return Texts::Night(dayNumber); }
std::string RolePlayingHeaderTexts::IntroductionDay() { return Texts::IntroductionDay(); }
std::string RolePlayingHeaderTexts::IntroductionNight() { return Texts::IntroductionNight(); }

std::optional<std::int32_t> RolePlayingHeaderTexts::GetNumber(const std::vector<Model::PlayerModel>& players,
                                                              std::int64_t playerId) {
    return Texts::GetNumber(players, playerId);
}

std::optional<RolePlayingTitle> RolePlayingHeaderTexts::Title(const Model& model) {
    return Texts::Title<RolePlayingTableTraits>(model);
}

RolePlayingMessage RolePlayingHeaderTexts::Message(const Model& model) {
    return Texts::Message<RolePlayingTableTraits>(model, Rows());
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Header
