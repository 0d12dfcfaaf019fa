#pragma once
// One seat of the Interrogator table: the shared seat with the mode's night marks (the
// action viewer with the mafia's role guesses) and its role label. The seat manager fills it
// from every game state; the traded mark is the own seat's only.

#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"
#include "Scripts/Presentation/Main/Game/Table/TableSeat.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/Models/InterrogatorPlayerDataModel.hpp"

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

namespace Mafia::Presentation::Main::InterrogatorGame::Players {

using Domain::Enums::InterrogatorGameRole;

// The mafia's role guesses on a seat, one entry per guessing rank ("_rank1" to "_rank3").
class InterrogatorNatoActionView final : public engine::Component, public engine::ui::IBindable {
public:
    static constexpr std::size_t kRanks = 3;
    void BindFields(engine::ui::FieldBinder& binder) override;
    // A rank outside the entries is the last one's.
    void ShowIdentifyTheRole(InterrogatorGameRole role, std::int32_t rank);
    void HideIdentifyTheRole(std::int32_t rank);
    void ResetValues();
    std::optional<InterrogatorGameRole> role(std::int32_t rank) const { return _roles[Index(rank)]; }

private:
    static std::size_t Index(std::int32_t rank);
    std::array<engine::GameObject*, kRanks> _entries{};
    std::array<std::optional<InterrogatorGameRole>, kRanks> _roles{};
};

// The night-action marks of one seat; setting one shows the viewer.
class InterrogatorPlayerActionViewer final : public engine::Component, public engine::ui::IBindable {
public:
    enum Icon : std::size_t {
        detectiveFalse, detectiveTrue, doctor, interrogator, research, fraud, tradeTeamate, nextTradeTeamate,
        firstShoot, natoActionView, secondShoot, thirdShoot, forthShoot, IconCount
    };
    static constexpr std::array<std::string_view, IconCount> kIconNames = {
        "_detectiveFalse", "_detectiveTrue", "_doctor", "_interrogator", "_research", "_fraud", "_tradeTeamate",
        "_nextTradeTeamate", "_firstShoot", "_natoActionView", "_secondShoot", "_thirdShoot", "_forthShoot"};

    void BindFields(engine::ui::FieldBinder& binder) override;
    void SetActive(bool value) { gameObject().SetActive(value); }
    void SetActiveIcons(bool value);
    void DeactiveIcons() { SetActiveIcons(false); }
    void SetIcon(Icon icon, bool value);
    bool isActive(Icon icon) const;
    void SetActiveTradeIcon(bool value, bool isMafia) { SetIcon(isMafia ? tradeTeamate : nextTradeTeamate, value); }
    // Ranks 1 to 3 have their own aim marks; every other rank is the fourth.
    static Icon ShootIcon(std::int32_t rank);
    void SetActiveShootIcon(bool value, std::int32_t rank) { SetIcon(ShootIcon(rank), value); }
    void ActiveLikeIconForDetactive() { SetIcon(detectiveTrue, true); }
    void ActiveDislikeIconForDetactive() { SetIcon(detectiveFalse, true); }
    void ShowIdentifyTheRole(InterrogatorGameRole role, std::int32_t rank);
    InterrogatorNatoActionView* natoView() const;
    void ResetValues();

private:
    std::array<engine::GameObject*, IconCount> _icons{};
};

// The role label on a seat: hidden without a role, else the role's name from the catalogue.
class InterrogatorPlayerRole final : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;
    const std::optional<InterrogatorGameRole>& role() const { return _role; }
    void set_role(std::optional<InterrogatorGameRole> value);

private:
    engine::GameObject* _roleContainer = nullptr;
    Plugins::PersianSupport::PersianText* _roleText = nullptr;
    std::shared_ptr<const Descriptors::RoleIconDescriptor> _roleIconDescriptor;
    std::optional<InterrogatorGameRole> _role;
};

class InterrogatorPlayer final : public Game::Table::TableSeat<Models::InterrogatorPlayerDataModel> {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;

    // A game state's row for this seat; traded only for the own seat.
    void SetDataPlayer(std::shared_ptr<DataModel> dataPlayer, bool traded, bool activeMyUser);
    void ResetValues();

    InterrogatorPlayerRole* role() const { return _role; }
    InterrogatorPlayerActionViewer* actionView() const { return _actionView; }

private:
    InterrogatorPlayerActionViewer* _actionView = nullptr;
    InterrogatorPlayerRole* _role = nullptr;
};

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Players
