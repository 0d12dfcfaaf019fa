/*
 * Registers the three component types of a result page under the layout names the caller gives,
 * together with the properties a layout may set on them. The panel and row setters come from the
 * shared ResultGamePagePanelBase and ResultRowView, so each mode's types must provide those
 * members, normally by inheriting them.
 */
#pragma once
// The layout names of a mode's result page, its list and its row, registered alike.

#include "Scripts/Presentation/Main/Game/Result/ResultGamePagePanel.hpp"
#include "Scripts/Presentation/Main/Game/Result/ResultRowView.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Presentation/Main/User/DisplayName.hpp"
#include "engine/ui/ComponentRegistry.hpp"

namespace Mafia::Presentation::Main::Game::Result {

// The three names share one type, so swapping them still compiles; keep the order panel, scroll,
// row, matching the template arguments.
template <class TPanel, class TScroll, class TRow>
void RegisterResultPage(engine::ui::ComponentRegistry& registry, const char* panel, const char* scroll, const char* row) {
    registry.Register<TPanel>(panel)
        .Property("moderatorsAvatar", &ResultGamePagePanelBase::set_moderatorsAvatar)
        .Property("moderatorsDisplayName", &ResultGamePagePanelBase::set_moderatorsDisplayName)
        .Property("administratorUserId", &ResultGamePagePanelBase::set_administratorUserId)
        .Property("endsTheGame", &ResultGamePagePanelBase::set_endsTheGame);
    // The list is registered by name alone, with no properties of its own.
    registry.Register<TScroll>(scroll);
    registry.Register<TRow>(row)
        .Property("citizenSprites", &ResultRowView::set_citizenSprites)
        .Property("mafiaSprites", &ResultRowView::set_mafiaSprites)
        .Property("independentSprites", &ResultRowView::set_independentSprites)
        .Property("themeColors", &ResultRowView::set_themeColors)
        .Property("activeSprite", &ResultRowView::set_activeSprite)
        .Property("deactiveSprite", &ResultRowView::set_deactiveSprite);
}

}  // namespace Mafia::Presentation::Main::Game::Result
