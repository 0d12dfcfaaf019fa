/*
 * Registers the user views, the role cards, the avatar dialog box and the header under the names
 * by which the registry knows them. Where a view needs layout data, its setters are attached as
 * named properties. Those setters only store their value, and the picture is chosen later, when a
 * rank, role, flag or index is set.
 */
#include "Scripts/Presentation/Main/User/UserComponents.hpp"

#include "Scripts/Presentation/Main/Dialogs/DialogComponents.hpp"
#include "Scripts/Presentation/Main/Header/Header.hpp"
#include "Scripts/Presentation/Main/User/AvatarDialogBox.hpp"
#include "Scripts/Presentation/Main/User/AvatarEffectCoordinates.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Presentation/Main/User/CommandoRole.hpp"
#include "Scripts/Presentation/Main/User/DisplayName.hpp"
#include "Scripts/Presentation/Main/User/InterrogatorRole.hpp"
#include "Scripts/Presentation/Main/User/LevelView.hpp"
#include "Scripts/Presentation/Main/User/RankView.hpp"
#include "Scripts/Presentation/Main/User/RolePlayingRole.hpp"
#include "Scripts/Presentation/Main/User/UserBackgroundView.hpp"
#include "Scripts/Presentation/Main/User/UserBackgroundView2.hpp"
#include "Scripts/Presentation/Main/User/UserItemView.hpp"
#include "engine/ui/ComponentRegistry.hpp"

namespace Mafia::Presentation::Main::User {

namespace {
// The setters belong to RoleCard, so one template serves the card types of all three modes; a side
// picture added to RoleCard needs its property here once.
template <class T>
void SideSprites(engine::ui::ComponentType<T> type) {
    type.Property("citizenBackgroundSprite", &RoleCard::set_citizenBackgroundSprite)
        .Property("mafiaBackgroundSprite", &RoleCard::set_mafiaBackgroundSprite)
        .Property("citizenTitleSprite", &RoleCard::set_citizenTitleSprite)
        .Property("mafiaTitleSprite", &RoleCard::set_mafiaTitleSprite)
        .Property("citizenShadowSprite", &RoleCard::set_citizenShadowSprite)
        .Property("mafiaShadowSprite", &RoleCard::set_mafiaShadowSprite);
}
}  // namespace

void RegisterUserComponents(engine::ui::ComponentRegistry& registry) {
    // The views above use shaped texts, so the dialog components are registered first when either
    // name is missing; when both are found, that step is skipped.
    if (!registry.Find("PersianText") || !registry.Find("Animator")) Dialogs::RegisterDialogComponents(registry);

    registry.Register<AvatarItemView>("AvatarItemView");
    registry.Register<AvatarEffectCoordinates>("AvatarEffectCoordinates");
    registry.Register<DisplayName>("DisplayName");
    registry.Register<UserItemView>("UserItemView");
    registry.Register<LevelView>("LevelView");
    // set_rank reads these at the moment of its call, so a medal sprite changed afterwards shows
    // at the next set_rank.
    registry.Register<RankView>("RankView")
        .Property("firstSprite", &RankView::set_firstSprite)
        .Property("secondSprite", &RankView::set_secondSprite)
        .Property("thirdSprite", &RankView::set_thirdSprite);
    registry.Register<UserBackgroundView>("UserBackgroundView")
        .Property("firstTypeSprite", &UserBackgroundView::set_firstTypeSprite)
        .Property("secondTypeSprite", &UserBackgroundView::set_secondTypeSprite);
    // Takes a whole list, not a single sprite; its order gives the indices for set_spriteIndex, so
    // reordering it changes which picture a caller's 0 or 1 selects.
    registry.Register<UserBackgroundView2>("UserBackgroundView2").Property("sprites", &UserBackgroundView2::set_sprites);
    SideSprites(registry.Register<CommandoRole>("CommandoRole"));
    SideSprites(registry.Register<InterrogatorRole>("InterrogatorRole"));
    // Kept in a variable because this card takes two groups of properties: the six shared side
    // sprites, then four of its own for the independent side.
    auto rolePlaying = registry.Register<RolePlayingRole>("RolePlayingRole");
    SideSprites(rolePlaying);
    rolePlaying.Property("independentBackgroundSprite", &RolePlayingRole::set_independentBackgroundSprite)
        .Property("nostradamusBackgroundSprite", &RolePlayingRole::set_nostradamusBackgroundSprite)
        .Property("independentTitleSprite", &RolePlayingRole::set_independentTitleSprite)
        .Property("independentShadowSprite", &RolePlayingRole::set_independentShadowSprite);
    registry.Register<AvatarDialogBox>("AvatarDialogBox");
    registry.Register<Header::Header>("Header");
}

}  // namespace Mafia::Presentation::Main::User
