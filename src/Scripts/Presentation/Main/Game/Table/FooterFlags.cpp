/*
 * Turns a footer's flags into a list of names, and builds the decision that depends only on
 * whether the viewer moderates and has a pause pending.
 */
#include "Scripts/Presentation/Main/Game/Table/FooterFlags.hpp"

namespace Mafia::Presentation::Main::Game::Table {

std::vector<std::string> FooterFlags::Names() const {
    std::vector<std::string> names;
    // Nothing ties these rows to the struct, so a new flag needs its own row, placed in field
    // order.
    const std::pair<bool, const char*> all[] = {
        {challenge, "challenge"},
        {target, "target"},
        {cover, "cover"},
        {like, "like"},
        {dislike, "dislike"},
        {next, "next"},
        {vote, "vote"},
        {defenseVote, "defenseVote"},
        {statusQueryVote, "statusQueryVote"},
        {footerText, "footerText"},
        {stopGame, "stopGame"},
        {continueGame, "continueGame"},
        {showingRoles, "showingRoles"},
        {microphone, "microphone"},
        {sticker, "sticker"},
        {governor, "governor"},
        {firstPlayerInVoting, "firstPlayerInVoting"},
        {secondPlayerInVoting, "secondPlayerInVoting"},
        {acceptToInterrogated, "acceptToInterrogated"},
        {rejectToInterrogated, "rejectToInterrogated"},
    };
    for (const auto& [on, name] : all)
        if (on) names.emplace_back(name);
    return names;
}

FooterDecision DefaultFooterDecision(const FooterViewer& viewer) {
    FooterDecision decision;
    // A moderator with a pause already requested loses stopGame but keeps showingRoles; for anyone
    // else both stay false.
    decision.flags.stopGame = viewer.activeModerator();
    decision.flags.showingRoles = viewer.moderator;
    return decision;
}

}  // namespace Mafia::Presentation::Main::Game::Table
