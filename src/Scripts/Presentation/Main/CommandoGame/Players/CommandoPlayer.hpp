#pragma once
// One seat of the Commando table: the shared seat with the mode's marks (gun, armor, ready to
// shoot, shot), its night-mark panel (guns with real or blank bullets, the hostage, the guard,
// the commando's aim and the mafia's role guesses) and its role label. Nothing enlarges a
// Commando seat: the night marks show on a seat of the day's size.

#include "Scripts/Domain/Enums/CommandoGameRole.hpp"
#include "Scripts/Presentation/Main/CommandoGame/Players/Models/CommandoPlayerDataModel.hpp"
#include "Scripts/Presentation/Main/Game/Table/TableSeat.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Descriptors {
struct RoleIconDescriptor;
}

namespace Mafia::Presentation::Main::CommandoGame::Players {

using Domain::Enums::CommandoGameRole;

// The mafia's role guesses on a seat, one entry per guessing rank ("_rank1" to "_rank3"). Only
// the roles the mafia may guess have a picture; another is an error and shows nothing.
class NatoActionView final : public engine::Component, public engine::ui::IBindable {
public:
    static constexpr std::size_t kRanks = 3;
    static constexpr const char* kRoleNotFound = "Role Not Found In NatoActionView";
    static bool Guessable(CommandoGameRole role);

    void BindFields(engine::ui::FieldBinder& binder) override;
    // A rank outside the entries is the last one's; false for a role without a picture.
    bool ShowIdentifyTheRole(CommandoGameRole role, std::int32_t rank);
    void HideIdentifyTheRole(std::int32_t rank);
    void ResetValues();
    std::optional<CommandoGameRole> role(std::int32_t rank) const { return _roles[Index(rank)]; }

private:
    static std::size_t Index(std::int32_t rank);
    std::array<engine::GameObject*, kRanks> _entries{};
    std::array<std::optional<CommandoGameRole>, kRanks> _roles{};
};

// The night-action marks of one seat; setting one shows the panel.
class CommandoPlayerActionViewer final : public engine::Component, public engine::ui::IBindable {
public:
    enum Icon : std::size_t {
        commando, detectiveFalse, detectiveTrue, doctor, fakeBullet, realBullet, firstShoot, gaurd, hostageTaker,
        natoActionView, secondShoot, thirdShoot, IconCount
    };
    static constexpr std::array<std::string_view, IconCount> kIconNames = {
        "_commando", "_detectiveFalse", "_detectiveTrue", "_doctor",          "_fakeBullet", "_realBullet",
        "_firstShoot", "_gaurd",        "_hostageTaker", "_natoActionView", "_secondShoot", "_thirdShoot"};

    void BindFields(engine::ui::FieldBinder& binder) override;
    void SetActive(bool value) { gameObject().SetActive(value); }
    void SetActiveIcons(bool value);
    void DeactiveIcons() { SetActiveIcons(false); }
    void SetIcon(Icon icon, bool value);
    bool isActive(Icon icon) const;
    // Ranks 1 and 2 have their own aim marks; every other rank is the third.
    static Icon ShootIcon(std::int32_t rank) { return rank == 1 ? firstShoot : rank == 2 ? secondShoot : thirdShoot; }
    void SetActiveShootIcon(bool value, std::int32_t rank) { SetIcon(ShootIcon(rank), value); }
    void ActiveLikeIconForDetactive() { SetIcon(detectiveTrue, true); }
    void ActiveDislikeIconForDetactive() { SetIcon(detectiveFalse, true); }
    // False (and nothing shown) for a role the mafia cannot guess.
    bool ShowIdentifyTheRole(CommandoGameRole role, std::int32_t rank);
    NatoActionView* natoView() const;
    void ResetValues();

private:
    std::array<engine::GameObject*, IconCount> _icons{};
};

// The role label on a seat: hidden without a role, else the role's name from the catalogue.
class CommandoPlayerRole final : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;
    const std::optional<CommandoGameRole>& role() const { return _role; }
    void set_role(std::optional<CommandoGameRole> value);

private:
    engine::GameObject* _roleContainer = nullptr;
    Plugins::PersianSupport::PersianText* _roleText = nullptr;
    std::shared_ptr<const Descriptors::RoleIconDescriptor> _roleIconDescriptor;
    std::optional<CommandoGameRole> _role;
};

class CommandoPlayer final : public Game::Table::TableSeat<Models::CommandoPlayerDataModel> {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;

    // A game state's row for this seat.
    void SetDataPlayer(std::shared_ptr<DataModel> dataPlayer, bool activeMyUser);
    void ResetValues();

    // The declaration writes back into the seat's data.
    void ReadyToShoot(bool value);
    void Shooted(bool value) { Mark(_shootedObject, _shooted, value); }
    void Vote(bool value) { SetActiveVote(value); }
    void Blob() { AnimatePop(); }

    bool hasGun() const { return _hasGun; }
    void set_hasGun(bool value) { Mark(_hasGunObject, _hasGun, value); }
    bool hasArmor() const { return _hasArmor; }
    void set_hasArmor(bool value) { Mark(_hasArmorObject, _hasArmor, value); }
    bool readyToShoot() const { return _readyToShoot; }
    bool shooted() const { return _shooted; }

    CommandoPlayerRole* role() const { return _role; }
    CommandoPlayerActionViewer* actionView() const { return _actionView; }

private:
    void Mark(engine::GameObject* object, bool& flag, bool value);

    CommandoPlayerActionViewer* _actionView = nullptr;
    CommandoPlayerRole* _role = nullptr;
    engine::GameObject* _hasGunObject = nullptr;
    engine::GameObject* _hasArmorObject = nullptr;
    engine::GameObject* _readyToShootObject = nullptr;
    engine::GameObject* _shootedObject = nullptr;
    bool _hasGun = false, _hasArmor = false, _readyToShoot = false, _shooted = false;
};

}  // namespace Mafia::Presentation::Main::CommandoGame::Players
