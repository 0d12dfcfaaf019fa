/*
 * Registers the ranked search page, the ranked game selector dialog and its button type with the
 * component registry, each under its own class name.
 */
#include "Scripts/Presentation/Main/RankGamePage/RankGameComponents.hpp"

#include "Scripts/Presentation/Main/RankGamePage/RankGamePage.hpp"
#include "Scripts/Presentation/Main/RankGamePage/RankedGameSelectorDialogBox.hpp"
#include "engine/ui/ComponentRegistry.hpp"

namespace Mafia::Presentation::Main::RankGamePage {

void RegisterRankGameComponents(engine::ui::ComponentRegistry& registry) {
    registry.Register<RankGamePage>("RankGamePage");
    registry.Register<RankedGameSelectorDialogBox>("RankedGameSelectorDialogBox");
    // Only the button exposes fields: its three colours are registered by name through member
    // pointers, so each string has to match its member.
    registry.Register<RankedGameSelectorButton>("RankedGameSelectorButton")
        .Field("_commandoColor", &RankedGameSelectorButton::_commandoColor)
        .Field("_interrogatorColor", &RankedGameSelectorButton::_interrogatorColor)
        .Field("_rolePlayingColor", &RankedGameSelectorButton::_rolePlayingColor);
}

}  // namespace Mafia::Presentation::Main::RankGamePage
