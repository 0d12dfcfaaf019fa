#pragma once
// The night-action icons on a seat, one per kind of night mark. Showing or hiding one icon
// first shows the whole viewer; the icons stay until the seat's reset (every game state), a
// DeactiveIcons at the start of a night, or the night selection's clean-up.

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

class RolePlayingPlayerActionViewer : public engine::Component, public engine::ui::IBindable {
public:
    // The icons in their order; each is the object of that name under the viewer.
    enum Icon : std::size_t {
        detectiveFalse, detectiveTrue, doctor, trade, firstShoot, secondShoot, thirdShoot, forthShoot, fifthShoot,
        fakeBullet, realBullet, cupid, watched, watcherTargeted, tracked, trackerTargeted, nostradamus, silence,
        vigilante, strongman, sew, revive, blockRole, corruptGun, armor, hypnotize, imprison, masonize, mentalist,
        mortician, interrogator, research, fraud, mafiaStrongman, mafiaDoctor, converter, priest, guard, commando,
        natoActionView, IconCount
    };
    static constexpr std::array<std::string_view, IconCount> kIconNames = {
        "_detectiveFalse", "_detectiveTrue", "_doctor", "_trade", "_firstShoot", "_secondShoot", "_thirdShoot",
        "_forthShoot", "_fifthShoot", "_fakeBullet", "_realBullet", "_cupid", "_watched", "_watcherTargeted",
        "_tracked", "_trackerTargeted", "_nostradamus", "_silence", "_vigilante", "_strongman", "_sew", "_revive",
        "_blockRole", "_corruptGun", "_armor", "_hypnotize", "_imprison", "_masonize", "_mentalist", "_mortician",
        "_interrogator", "_research", "_fraud", "_mafiaStrongman", "_mafiaDoctor", "_converter", "_priest",
        "_guard", "_commando", "_natoActionView"};

    void BindFields(engine::ui::FieldBinder& binder) override;

    void SetActive(bool value);
    void DeactiveIcons();
    void DeactiveLikeAndDislike();
    void ActiveLikeIconForDetactive() { SetIcon(detectiveTrue, true); }
    void ActiveDislikeIconForDetactive() { SetIcon(detectiveFalse, true); }
    // Ranks 1 to 4 have their own icons; every other rank is the fifth.
    void SetActiveShootIcon(bool value, int rank);
    // Shows the viewer and the guessed-role view with that role's icon.
    void ShowIdentifyTheRole(Domain::Enums::RolePlayingGameRole role);
    // Shows the viewer, then shows or hides the icon.
    void SetIcon(Icon icon, bool value);
    bool isActive(Icon icon) const;
    void ResetValues();

private:
    std::array<engine::GameObject*, IconCount> _icons{};
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
