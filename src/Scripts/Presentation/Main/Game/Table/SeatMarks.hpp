#pragma once
// The night-mark panel, the mafia's role guesses and the role label of a mode's seat, written
// once over the mode's table of marks. `TMarks` gives:
//
//   Role          the mode's role enum;
//   Icon          an unscoped enum of the panel's marks in layout order, ending in `IconCount`,
//                 one of them `natoActionView` (the guesses), and `detectiveTrue`/`detectiveFalse`;
//   kIconNames    each mark's field name;
//   kShootIcons   the mafia's aim marks by rank (rank 1 first); every other rank is the last;
//   kGuessable    the roles the mafia may guess (those with a picture); another is an error;
//   kFindRole     the role catalogue's look-up of the mode, whose icon is a guess's picture.
//
// A mode's seat holds a `SeatActionViewer<its marks>` and a `SeatRoleLabel<its role, its
// catalogue look-up>` (ModeSeat.hpp).

#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "Plugins/PersianSupport/PersianText.hpp"
#include "engine/Container.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Mafia::Presentation::Main::Game::Table {

// The mafia's role guesses on a seat, one entry per guessing rank ("_rank1" to "_rank3").
template <class TMarks>
class SeatRoleGuesses final : public engine::Component, public engine::ui::IBindable {
public:
    using Role = typename TMarks::Role;
    static constexpr std::size_t kRanks = 3;
    static constexpr const char* kRoleNotFound = "Role Not Found In NatoActionView";
    static bool Guessable(Role role) {
        return std::find(TMarks::kGuessable.begin(), TMarks::kGuessable.end(), role) != TMarks::kGuessable.end();
    }

    void InjectDependencies(engine::DiContainer& container) override {
        _roleIconDescriptor = container.TryResolve<Descriptors::RoleIconDescriptor>();
    }
    void BindFields(engine::ui::FieldBinder& binder) override {
        for (std::size_t i = 0; i < kRanks; ++i) binder.Bind("_rank" + std::to_string(i + 1), _entries[i]);
    }
    // A rank outside the entries is the last one's; false (nothing shown) for a role without a
    // picture. The entry's image shows the guessed role's picture.
    bool ShowIdentifyTheRole(Role role, std::int32_t rank) {
        if (!Guessable(role)) return false;
        const auto i = Index(rank);
        _roles[i] = role;
        if (_entries[i]) {
            if (auto* icon = _entries[i]->template GetComponent<engine::ui::Image>()) {
                const auto* part = _roleIconDescriptor ? ((*_roleIconDescriptor).*TMarks::kFindRole)(role) : nullptr;
                icon->set_sprite(part ? part->icon : std::string());
            }
            _entries[i]->SetActive(true);
        }
        return true;
    }
    void HideIdentifyTheRole(std::int32_t rank) {
        const auto i = Index(rank);
        _roles[i].reset();
        if (_entries[i]) _entries[i]->SetActive(false);
    }
    void ResetValues() {
        for (std::int32_t rank = 1; rank <= static_cast<std::int32_t>(kRanks); ++rank) HideIdentifyTheRole(rank);
    }
    std::optional<Role> role(std::int32_t rank) const { return _roles[Index(rank)]; }

private:
    static std::size_t Index(std::int32_t rank) {
        return static_cast<std::size_t>(std::clamp<std::int32_t>(rank, 1, kRanks) - 1);
    }
    std::array<engine::GameObject*, kRanks> _entries{};
    std::array<std::optional<Role>, kRanks> _roles{};
    std::shared_ptr<Descriptors::RoleIconDescriptor> _roleIconDescriptor;
};

// The night-action marks of one seat; setting one shows the panel.
template <class TMarks>
class SeatActionViewer : public engine::Component, public engine::ui::IBindable, public TMarks {
public:
    using Icon = typename TMarks::Icon;
    using Role = typename TMarks::Role;
    using Guesses = SeatRoleGuesses<TMarks>;
    static constexpr std::size_t kIcons = TMarks::IconCount;

    void BindFields(engine::ui::FieldBinder& binder) override {
        for (std::size_t i = 0; i < kIcons; ++i) binder.Bind(TMarks::kIconNames[i], _icons[i]);
    }
    void SetActive(bool value) { gameObject().SetActive(value); }
    // Every mark (the panel itself stays); hiding them also clears the guesses.
    void SetActiveIcons(bool value) {
        for (auto* icon : _icons)
            if (icon) icon->SetActive(value);
        if (!value)
            if (auto* view = natoView()) view->ResetValues();
    }
    void DeactiveIcons() { SetActiveIcons(false); }
    void SetIcon(Icon icon, bool value) {
        SetActive(true);
        if (icon < kIcons && _icons[icon]) _icons[icon]->SetActive(value);
    }
    bool isActive(Icon icon) const { return icon < kIcons && _icons[icon] && _icons[icon]->activeSelf(); }
    static Icon ShootIcon(std::int32_t rank) {
        const auto& marks = TMarks::kShootIcons;
        return rank >= 1 && static_cast<std::size_t>(rank) <= marks.size() ? marks[rank - 1] : marks.back();
    }
    void SetActiveShootIcon(bool value, std::int32_t rank) { SetIcon(ShootIcon(rank), value); }
    void ActiveLikeIconForDetactive() { SetIcon(TMarks::detectiveTrue, true); }
    void ActiveDislikeIconForDetactive() { SetIcon(TMarks::detectiveFalse, true); }
    // False (and nothing shown) for a role the mafia cannot guess.
    bool ShowIdentifyTheRole(Role role, std::int32_t rank) {
        if (!Guesses::Guessable(role)) return false;
        SetIcon(TMarks::natoActionView, true);
        if (auto* view = natoView()) view->ShowIdentifyTheRole(role, rank);
        return true;
    }
    Guesses* natoView() const {
        auto* entry = _icons[TMarks::natoActionView];
        return entry ? entry->template GetComponent<Guesses>() : nullptr;
    }
    void ResetValues() {
        SetActiveIcons(false);
        SetActive(false);
    }

private:
    std::array<engine::GameObject*, kIcons> _icons{};
};

// The role label on a seat: hidden without a role, else the role's name from the catalogue
// (`TFind`, the catalogue's look-up of the mode), its number when the catalogue has none.
template <class TRole, auto TFind>
class SeatRoleLabel final : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override {
        binder.Bind("_roleContainer", _roleContainer);
        binder.Bind("_roleText", _roleText);
    }
    void InjectDependencies(engine::DiContainer& container) override {
        _roleIconDescriptor = container.TryResolve<Descriptors::RoleIconDescriptor>();
    }
    const std::optional<TRole>& role() const { return _role; }
    void set_role(std::optional<TRole> value) {
        _role = value;
        if (_roleContainer) _roleContainer->SetActive(value.has_value());
        if (!value || !_roleText) return;
        const auto* part = _roleIconDescriptor ? ((*_roleIconDescriptor).*TFind)(*value) : nullptr;
        _roleText->set_persianText(part ? part->name : std::to_string(static_cast<int>(*value)));
    }

private:
    engine::GameObject* _roleContainer = nullptr;
    Plugins::PersianSupport::PersianText* _roleText = nullptr;
    std::shared_ptr<const Descriptors::RoleIconDescriptor> _roleIconDescriptor;
    std::optional<TRole> _role;
};

}  // namespace Mafia::Presentation::Main::Game::Table
