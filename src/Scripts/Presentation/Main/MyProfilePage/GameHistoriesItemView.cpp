/*
 * Turns one record of a past game into what a list row shows. SetData is the centre: it stores the
 * record, lets SetRole fill in role name, icon and side picture from the role catalogue, then
 * writes the texts and toggles the marks. The verdict comes from the free function HistoryOutcome,
 * which needs no view, and its picture index goes to SetBackgrounds. The catalogue has to be
 * injected before SetData for role details to appear. Widgets are optional, so each use is guarded
 * by a null check.
 */
#include "Scripts/Presentation/Main/MyProfilePage/GameHistoriesItemView.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Extensions/DisplayNameAttributeExtentions.hpp"
#include "Scripts/Core/Utilities/DateTimeUtils.hpp"
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "Scripts/Presentation/Main/User/UserBackgroundView2.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"
#include "engine/Container.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::MyProfilePage {

namespace {

using Domain::Enums::GameResult;
using Domain::Enums::RolePlayingSide;
using Core::Extensions::DisplayNameAttributeExtentions;

// Position i here fills _backgrounds[i], so the length has to match that array's five slots. The
// role's own background is bound separately because it shows the player's side, not the outcome.
constexpr std::array<const char*, 5> kBackgroundNames = {"_backgroundView", "_backgroundRole", "_backgroundScore",
                                                         "_backgroundCoin", "_backgroundScenario"};

HistoryRowOutcome Win() { return {GameHistoriesItemView::WinText, 0}; }
HistoryRowOutcome Defeat() { return {GameHistoriesItemView::DefeatText, 1}; }
HistoryRowOutcome WinIf(bool won) { return won ? Win() : Defeat(); }

// std::to_string already writes the minus sign, so only positive values need a prefix: 5 gives
// "+5", 0 gives "0" and -3 gives "-3".
std::string Signed(std::int32_t value) { return (value > 0 ? "+" : "") + std::to_string(value); }

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Returns null for a result outside the four cases, which HistoryOutcome turns into no outcome.
const char* ModeratorText(GameResult result) {
    switch (result) {
        case GameResult::mafiaWon: return "مافیا برنده شد";
        case GameResult::citizenWon: return "شهروند برنده شد";
        case GameResult::timeFinished: return GameHistoriesItemView::TimeFinishedText;
        case GameResult::SerialiKillerWon: return "قاتل برنده شد";
    }
    return nullptr;
}

}  // namespace

std::optional<HistoryRowOutcome> HistoryOutcome(const Services::Game::Models::GameHistoriesServiceOutput& row,
                                                const Descriptors::RoleIconDescriptor* roles) {
    // Tested before the role branches because a moderator has no side to win or lose with; the row
    // names the result and takes picture 2.
    if (row.isModerator) {
        const char* text = ModeratorText(row.result);
        if (!text) return std::nullopt;
        return HistoryRowOutcome{text, 2};
    }
    // Past this point the result is not a timeout, so the branches below only decide between
    // winning and losing.
    if (row.result == GameResult::timeFinished) return HistoryRowOutcome{GameHistoriesItemView::TimeFinishedText, 2};
    const bool traded = row.traded.value_or(false);
    const bool mafiaWon = row.result == GameResult::mafiaWon;
    const bool citizenWon = row.result == GameResult::citizenWon;
    // A killer's win does not enter this branch or the commando one; it goes on to the customeRole
    // check.
    if (row.interrogatorRole && (mafiaWon || citizenWon)) {
        const auto* entry = roles ? roles->FindInterrogatorRole(*row.interrogatorRole) : nullptr;
        const bool mafia = entry && entry->isMafia;
        // A traded citizen plays on the mafia side.
        const bool mafiaSide = mafia || traded;
        // The player wins when the winning side equals their own. A traded citizen in a game the
        // citizens won gives mafiaWon false and mafiaSide true, so the row reads as a defeat.
        return WinIf(mafiaWon == mafiaSide);
    }
    if (row.commandoRole && (mafiaWon || citizenWon)) {
        const auto* entry = roles ? roles->FindCommandoRole(*row.commandoRole) : nullptr;
        const bool mafia = entry && entry->isMafia;
        // Only the role decides the side here; the traded flag plays no part in this mode.
        return WinIf(mafiaWon == mafia);
    }
    if (row.customeRole) {
        const auto* entry = roles ? roles->FindRolePlayingRole(*row.customeRole) : nullptr;
        const auto side = entry ? entry->side : RolePlayingSide::Citizen;
        // Has to come before the switch, which reads any result other than mafiaWon as a citizens'
        // win. Without it an untraded citizen would be shown as a winner of a killer's game, since
        // false == false.
        if (row.result == GameResult::SerialiKillerWon) return WinIf(side == RolePlayingSide::Independent);
        switch (side) {
            case RolePlayingSide::Mafia: return WinIf(mafiaWon);
            // An untraded citizen wins when the mafia did not, and a traded one wins when it did.
            case RolePlayingSide::Citizen: return WinIf(mafiaWon == traded);
            case RolePlayingSide::Independent:
                // An independent player wins with the side recorded in nostradamusAsMafia. A value
                // that equals neither true nor false, such as an empty optional, gives a defeat
                // either way.
                return mafiaWon ? WinIf(row.nostradamusAsMafia == true) : WinIf(row.nostradamusAsMafia == false);
        }
    }
    // Reached when the row carries no role that fits its result, for example a killer's win
    // without a customeRole.
    return std::nullopt;
}

void GameHistoriesItemView::InjectDependencies(engine::DiContainer& container) {
    // The catalogue may be absent. SetRole then does nothing, and HistoryOutcome falls back to its
    // defaults for an unknown role.
    _roles = container.TryResolve<Descriptors::RoleIconDescriptor>();
}

void GameHistoriesItemView::BindFields(engine::ui::FieldBinder& binder) {
    binder.BindOptional("_resultText", _resultText);
    binder.BindOptional("_scoreText", _scoreText);
    binder.BindOptional("_coinRewardText", _coinRewardText);
    binder.BindOptional("_endDateText", _endDateText);
    binder.BindOptional("_gameTypeText", _gameTypeText);
    binder.BindOptional("_scenarioText", _scenarioText);
    binder.BindOptional("_roleNameText", _roleNameText);
    binder.BindOptional("_roleIcon", _roleIcon);
    binder.BindOptional("_moderator", _moderator);
    binder.BindOptional("_role", _role);
    binder.BindOptional("_traded", _traded);
    binder.BindOptional("_nostradamusAsMafia", _nostradamusAsMafia);
    binder.BindOptional("_nostradamusAsCitizen", _nostradamusAsCitizen);
    for (std::size_t i = 0; i < kBackgroundNames.size(); ++i) binder.BindOptional(kBackgroundNames[i], _backgrounds[i]);
    binder.BindOptional("backgroundRoleView", _backgroundRoleView);
    binder.BindOptional("_button", _button);
}

void GameHistoriesItemView::Awake() {
    // The handler reads _data at the moment of the tap, so a row that is refilled later reports
    // the game it shows now.
    if (_button) _clicked = _button->onClick.SubscribeScoped([this] {
        if (onClick) onClick(_data);
    });
}

void GameHistoriesItemView::SetData(const Row& row) {
    // Stored first because SetRole and the tap handler read _data, not the argument.
    // RefreshCellView passes _data itself, so this can be a self-assignment.
    _data = row;
    if (_scenarioText)
        _scenarioText->set_persianText("سناریو " + DisplayNameAttributeExtentions::GetDisplayName(row.setupType).value_or(""));
    // Must run before the visibility lines below: it switches the role background on when it finds
    // an entry, and a moderator's row has to switch it off again.
    SetRole();
    Show(_moderator, row.isModerator);
    Show(_role, !row.isModerator);
    if (_backgroundRoleView) _backgroundRoleView->gameObject().SetActive(!row.isModerator);
    if (_scoreText) _scoreText->set_persianText(Signed(row.score));
    if (_coinRewardText) _coinRewardText->set_persianText(Signed(row.coinReward));
    if (_gameTypeText) _gameTypeText->set_persianText(DisplayNameAttributeExtentions::GetDisplayName(row.gameType).value_or(""));
    if (_endDateText)
        _endDateText->set_persianText(
            Core::Utilities::DateTimeUtils::ToPersianElapsedTimeString(row.endDate, Services::Infrastructure::ServerTime::now()));
    Show(_traded, row.traded == true);
    // The pair of marks has three states: one, the other, or neither when the value is empty.
    Show(_nostradamusAsMafia, row.nostradamusAsMafia == true);
    Show(_nostradamusAsCitizen, row.nostradamusAsMafia == false);
    if (const auto outcome = HistoryOutcome(row, _roles.get())) {
        if (_resultText) _resultText->set_persianText(outcome->text);
        SetBackgrounds(outcome->backgroundIndex);
    }
}

void GameHistoriesItemView::SetRole() {
    // Shared by the three modes, whose catalogue entries have different types; hence the generic
    // parameter. A null entry changes nothing.
    auto apply = [this](const auto* entry, int index) {
        if (!entry) return;
        if (_roleNameText) _roleNameText->set_persianText(entry->name);
        if (_roleIcon) _roleIcon->set_sprite(entry->icon);
        if (!_backgroundRoleView) return;
        _backgroundRoleView->gameObject().SetActive(true);
        // The cast also rejects negative numbers, which become huge and fail the size check.
        if (static_cast<std::size_t>(index) < _backgroundRoleView->sprites().size()) _backgroundRoleView->set_spriteIndex(index);
    };
    if (!_roles) return;
    if (_data.commandoRole) {
        const auto* e = _roles->FindCommandoRole(*_data.commandoRole);
        // Modes with two sides use picture 1 for mafia and 0 for the rest.
        apply(e, e && e->isMafia ? 1 : 0);
    }
    if (_data.interrogatorRole) {
        const auto* e = _roles->FindInterrogatorRole(*_data.interrogatorRole);
        apply(e, e && e->isMafia ? 1 : 0);
    }
    if (_data.customeRole) {
        const auto* e = _roles->FindRolePlayingRole(*_data.customeRole);
        // Here the enum's numeric value is the picture index, so the sprites of the role
        // background must follow the order of RolePlayingSide.
        apply(e, e ? static_cast<int>(e->side) : 0);
    }
}

void GameHistoriesItemView::SetBackgrounds(int index) {
    // A background with too few pictures keeps its current one; with two sprites, index 2 is
    // ignored.
    for (auto* background : _backgrounds)
        if (background && static_cast<std::size_t>(index) < background->sprites().size()) background->set_spriteIndex(index);
}

}  // namespace Mafia::Presentation::Main::MyProfilePage
