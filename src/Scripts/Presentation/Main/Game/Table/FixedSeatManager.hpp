#pragma once
// The seat manager of the tables with a fixed ring of seats and a night-mark panel on each
// (Interrogator, Commando), on the shared seat manager: the seats and moderator seats bound by
// name, the ring the turn order walks, the gift rule over the mode's blocking phases, the mafia's
// team introduction, and the night marks the hub reports between states that both modes draw the
// same way (the role guesses, the mafia's aim by rank, the detective's answer, the doctor's
// protection). Not for moderators: a moderator's seats show no night marks from the hub.
//
// `TTraits` adds to the seat manager's: `kSeatCount` (the ring, numbered 1 to it),
// `kGiftBlockedPhases` (one bit per event type value) and `kSeatsGrow` (whether a night mark
// enlarges its seat and a cleared one shrinks it).

#include "Scripts/Presentation/Main/Game/Table/SeatManager.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace Mafia::Presentation::Main::Game::Table {

template <class TTraits>
class FixedSeatManager : public SeatManager<TTraits>, public engine::ui::IBindable {
    using Base = SeatManager<TTraits>;

public:
    using typename Base::DataModel;
    using typename Base::EventType;
    using typename Base::Seat;
    using Viewer = std::remove_pointer_t<decltype(std::declval<Seat&>().actionView())>;
    using Icon = typename Viewer::Icon;

    void BindFields(engine::ui::FieldBinder& binder) override {
        this->BindModerators(binder);
        engine::GameObject* seats = nullptr;
        binder.Bind("_seats", seats);
        this->_players = Base::SeatsOf(seats);
    }

protected:
    std::int32_t RingSize() const override { return TTraits::kSeatCount; }
    bool GiftBlockedPhase(EventType type) const override {
        const DataModel alive;
        return GiftsBlockedIn(TTraits::kGiftBlockedPhases, TTraits::KnownPhase(type), type, &alive);
    }

    // The team's private voice and the members' roles on their seats.
    template <class TIntroduction>
    void IntroduceMafia(const TIntroduction& m) {
        this->IntroduceTeam(m.voiceToken, m.teamPlayers, [](const auto& p) { return p.playerId; });
    }

    // The mark off every seat that shows it (those seats shrink).
    void ClearMark(Icon icon) {
        for (auto* seat : this->_players) {
            if (!seat->actionView() || !seat->actionView()->isActive(icon)) continue;
            seat->actionView()->SetIcon(icon, false);
            if constexpr (TTraits::kSeatsGrow) seat->Small();
        }
    }
    // The mark of that seat shown or hidden (a shown one grows its seat).
    void SetMark(std::int64_t id, Icon icon, bool value) {
        auto* seat = this->GetPlayer(id);
        if (!seat || !seat->actionView()) return;
        seat->actionView()->SetIcon(icon, value);
        if constexpr (TTraits::kSeatsGrow)
            if (value) seat->Big();
    }
    // The mark moves to its newest seat.
    void MoveMark(std::int64_t id, Icon icon, bool value) {
        ClearMark(icon);
        SetMark(id, icon, value);
    }
    // Whether a new protection replaces the earlier one (a doctor allowed one).
    virtual bool ProtectionReplaces() const { return true; }

    // The mafia's introduction and the night marks every such mode draws; call from AwakeSeats.
    void AddNightMarkReactions() {
        if (!this->_gameHubService) return;
        auto& hub = *this->_gameHubService;
        auto& subs = this->_hubSubscriptions;
        using Id = std::int64_t;
        using Role = typename Viewer::Role;
        subs.push_back(hub.mafiaTeamIntroduced.SubscribeScoped([this](const auto& m) { this->IntroduceMafia(m); }));
        subs.push_back(hub.markedAsProtectAgainstMafiaShoot.SubscribeScoped([this](Id id, bool protecting) {
            if (this->AmIModerator()) return;
            if (ProtectionReplaces()) ClearMark(Icon::doctor);
            SetMark(id, Icon::doctor, protecting);
        }));
        subs.push_back(hub.markedAsMafiaAim.SubscribeScoped([this](Id id, std::int32_t rank, bool aiming) {
            if (this->AmIModerator()) return;
            const auto icon = Viewer::ShootIcon(rank);
            // Only the ranks with a mark of their own clear it; the rest mark the last one.
            if (rank >= 1 && static_cast<std::size_t>(rank) <= Viewer::kShootIcons.size()) ClearMark(icon);
            if (aiming) SetMark(id, icon, true);
        }));
        subs.push_back(hub.markedAsIdentifyTheRole.SubscribeScoped([this](Id id, Role role, std::int32_t rank) {
            if (this->AmIModerator()) return;
            for (auto* seat : this->_players) {
                if (auto* view = seat->actionView() ? seat->actionView()->natoView() : nullptr) view->HideIdentifyTheRole(rank);
                if constexpr (TTraits::kSeatsGrow) seat->Small();
            }
            auto* seat = this->GetPlayer(id);
            if (!seat || !seat->actionView()) return;
            if (!seat->actionView()->ShowIdentifyTheRole(role, rank)) return this->Log(Viewer::Guesses::kRoleNotFound);
            if constexpr (TTraits::kSeatsGrow) seat->Big();
        }));
        subs.push_back(hub.sideInvestigated.SubscribeScoped([this](Id id, bool shownAsMafia) {
            if (this->AmIModerator()) return;
            auto* seat = this->GetPlayer(id);
            if (!seat || !seat->actionView()) return;
            if (shownAsMafia)
                seat->actionView()->ActiveLikeIconForDetactive();
            else
                seat->actionView()->ActiveDislikeIconForDetactive();
            if constexpr (TTraits::kSeatsGrow) seat->Big();
        }));
    }
};

}  // namespace Mafia::Presentation::Main::Game::Table
