/*
 * Drives the footer for night actions. SetData is the entry point: from the model's type it picks
 * a prompt, or the hostage text when that action's record is blocked, and for two protecting
 * actions it also shows a counter. Separately, Awake subscribes to hub events that adjust the
 * counter and light one of four icons. The two paths share the counter widget: SetData gives it a
 * starting number and the doctor's mark event moves it from there.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Footer/NightRolePlayingFooter.hpp"

#include "Scripts/Presentation/Main/Game/PlayerMarks.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Game/ServerNumbers.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "engine/Container.hpp"

#include <array>

namespace Mafia::Presentation::Main::RolePlayingGame::Footer {

namespace {

using T = Services::HubService::Models::RolePlayingGameNightActionType;

// Shared text: the table holds it at index 0 and again at index 36. Position in the table is the
// only link between a type and its prompt, so an entry added or removed in the middle shifts the
// prompts of all later types.
constexpr const char* kCop = "بازیکن مورد نظرت رو برای<color=green> استعلام </color>گرفتن انتخاب کن";
// Shared text for indices 19 and 33.
constexpr const char* kShot = "بازیکن مورد نظرت رو برای<color=red> شلیک </color>انتخاب کن";

// By type, 0 to 38.
constexpr std::array<const char*, 39> kPrompts = {
    kCop,
    "بازیکنان مورد نظرت رو برای تشخیص<color=green> هم ساید بودن </color>انتخاب کن",
    "بازیکن مورد نظرت رو برای<color=green> استعلام نقش مرده </color>انتخاب کن",
    "بازیکن مورد نظرت رو برای<color=green> استعلام شهروند ساده </color>انتخاب کن",
    "بازیکن مورد نظرت رو برای<color=green> استعلام ساده بودن </color>انتخاب کن",
    "بازیکن مورد نظرت رو برای<color=red> گروگان گیری </color>انتخاب کن",
    "بازیکن مورد نظرت رو برای<color=red> خراب کاری تفنگ </color>انتخاب کن",
    "بازیکن مورد نظرت رو برای<color=green> زره </color>دادن انتخاب کن",
    "بازیکن مورد نظرت رو برای دادن <color=red>تیرجنگی </color>و <color=yellow>مشقی </color>انتخاب کن",
    "بازیکن مورد نظرت رو برای<color=green> رسواگری </color>انتخاب کن",
    "بازیکن مورد نظرت رو برای<color=green> زندانی </color>کردن انتخاب کن",
    "بازیکنان مورد نظرت رو برای<color=green> متصل کردن به هم </color>انتخاب کن",
    "بازیکن  مورد نظرت رو برای<color=green> ماسونی </color>انتخاب کن",
    "بازیکن مورد نظرت رو برای<color=green> نجات </color>دادن انتخاب کن",
    "بازیکن مورد نظرت رو برای<color=green> احیا </color>کردن انتخاب کن",
    "بازیکنان  مورد نظرت رو برای<color=green> تعیین سایدت </color>انتخاب کن",
    "بازیکن مورد نظرت رو برای<color=red> فریب </color>کاراگاه انتخاب کن",
    "مافیا هدفت رو برای<color=red> شلیک </color>انتخاب کن",
    "قاتل هدفت رو برای<color=red> شلیک </color>انتخاب کن",
    kShot,
    "تک تیر انداز هدفت رو برای<color=red> شلیک </color>انتخاب کن",
    "بازیکن مورد نظرت رو برای<color=red> سکوت </color>دادن انتخاب کن",
    "بازیکنان مورد نظرت رو برای<color=red> سوداگری </color>انتخاب کن",
    "بازیکن مورد نظرت رو برای<color=green> ردگیری </color>انتخاب کن",
    "بازیکن مورد نظرت رو برای<color=green> نظاره گری </color>انتخاب کن",
    "تیم<color=red> مافیا </color>همدیگر را بشناسند",
    "<color=red> قاتل ها </color>همدیگر را بشناسند",
    "تیم<color=red> ماسون </color>همدیگر را بشناسند",
    "بازیکن مورد نظرت رو برای<color=red> شلیک مرد قوی </color>انتخاب کن",
    "بازیکن مورد نظرت رو برای<color=red> نجات </color>انتخاب کن",
    "بازیکن مورد نظرت رو برای<color=red> مذاکره </color>انتخاب کن",
    "بازیکن مورد نظرت رو برای<color=green> کشیشی </color>انتخاب کن",
    " بازیکن مورد نظر رو برای<color=red> ناتویی </color>انتخاب کن",
    kShot,
    "بازیکن مورد نظرت رو برای<color=green> نگهبانی </color>انتخاب کن",
    "بازیکن مورد نظر رو برای<color=red> شیادی </color>انتخاب کن",
    kCop,
    "بازیکنان مورد نظرت رو برای<color=green> بازپرسی </color>شدن انتخاب کن",
    "بازیکن مورد نظرت رو برای<color=green> محققی </color>کردن انتخاب کن",
};

// Whether the record type has a blocked member is decided at compile time. With one, a present
// record gives its flag and an absent one gives false; without one, the answer is false and the
// code still compiles. The switch below can therefore pass in either kind of record.
template <class R>
bool BlockedOf(const std::optional<R>& r) {
    if constexpr (requires { r->blocked; })
        return r && r->blocked;
    else
        return false;
}

// Whether the type's own record says the player is held hostage; false for the types whose
// prompt is written without looking at a record (and for a record the server left out).
bool Blocked(const NightRolePlayingFooter::NightModel& m) {
    // Only the record that belongs to the model's type counts. For GiveGun a blocked gunsmith
    // record gives true, while a blocked doctor record in the same model is ignored.
    switch (m.type) {
        case T::InvestigateByCop: return BlockedOf(m.cop);
        case T::InvestigateByMentalist: return BlockedOf(m.mentalist);
        case T::InvestigateByMortician: return BlockedOf(m.mortician);
        case T::InvestigateByNeapolitan: return BlockedOf(m.neapolitan);
        case T::InvestigateByVanillaCop: return BlockedOf(m.vanillaCop);
        case T::CorruptGun: return BlockedOf(m.saboteur);
        case T::GiveArmor: return BlockedOf(m.armorsmith);
        case T::GiveGun: return BlockedOf(m.gunsmith);
        case T::Hypnotize: return BlockedOf(m.hypnotist);
        case T::LinkByCupid: return BlockedOf(m.cupid);
        case T::Masonize: return BlockedOf(m.masonizer);
        case T::ProtectAgainstShot: return BlockedOf(m.doctor);
        case T::Revive: return BlockedOf(m.necromancer);
        case T::Sew: return BlockedOf(m.tailor);
        case T::ShotByVigilante: return BlockedOf(m.vigilante);
        case T::Silence: return BlockedOf(m.silencer);
        case T::Trade: return BlockedOf(m.yakuza);
        case T::Track: return BlockedOf(m.tracker);
        case T::Watch: return BlockedOf(m.watcher);
        case T::ProtectAgainShotByMafiaDoctor: return BlockedOf(m.mafiaDoctor);
        case T::Convert: return BlockedOf(m.converter);
        case T::Priest: return BlockedOf(m.priest);
        case T::GuessRole: return BlockedOf(m.roleGuesser);
        case T::Fraud: return BlockedOf(m.fraudster);
        case T::InvestigateByJournalist: return BlockedOf(m.journalist);
        case T::Interrogate: return BlockedOf(m.interrogator);
        case T::Research: return BlockedOf(m.researcher);
        // ProtectAgainstRoleblocker ends up here too, so the guard's prompt and counter are shown
        // without a look at his record's blocked flag.
        default: return false;
    }
}

}  // namespace

const char* NightRolePlayingFooter::Prompt(T type) {
    // Widened to a signed type first, so that a negative number fails the range test instead of
    // becoming a huge index. Type 38 gives the last prompt; -1 and 39 give nullptr, which SetData
    // treats as an unknown type.
    const auto i = static_cast<long long>(type);
    return i >= 0 && i < static_cast<long long>(kPrompts.size()) ? kPrompts[static_cast<std::size_t>(i)] : nullptr;
}

void NightRolePlayingFooter::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_protectionCounter", _protectionCounter);
    binder.Bind("_converted", _converted);
    binder.Bind("_traded", _traded);
    binder.Bind("_strongManShooted", _strongManShooted);
    binder.Bind("_mafiaRoleGuessed", _mafiaRoleGuessed);
}

void NightRolePlayingFooter::InjectDependencies(engine::DiContainer& container) {
    // Either service may come back null, and the users below test for that. This has to run before
    // Awake, which looks at the hub service once and subscribes to nothing if it is missing.
    _gameHubService = container.TryResolve<Services::HubService::IRolePlayingGameHubService>();
    _debugger = container.TryResolve<Services::Debugger::IDebuggerService>();
}

void NightRolePlayingFooter::Awake() {
    // Drops earlier subscriptions, so that a second Awake does not leave two handlers that each
    // move the counter for one mark.
    _hubEvents.clear();
    if (!_gameHubService) return;
    auto& h = *_gameHubService;
    // The doctor's counter follows his own marks; the guard's marks are not followed.
    _hubEvents.push_back(h.markedAsProtectAgainstShot.SubscribeScoped([this](std::int64_t, bool protecting) {
        // The event reports a change, not a total, so the counter moves by one from its present
        // number: with 2 left, a mark gives 1 and taking it back gives 2 again.
        if (_protectionCounter)
            _protectionCounter->set_maxProtectionCount(_protectionCounter->maxProtectionCount() + (protecting ? -1 : 1));
    }));
    // Each of these four events lights its own icon and puts out the other three, so the latest
    // event wins.
    _hubEvents.push_back(h.mafiaConverted.SubscribeScoped([this] { ShowOnly(_converted); }));
    _hubEvents.push_back(h.mafiaTraded.SubscribeScoped([this] { ShowOnly(_traded); }));
    _hubEvents.push_back(h.mafiaStrongmanShooted.SubscribeScoped([this] { ShowOnly(_strongManShooted); }));
    _hubEvents.push_back(h.mafiaRoleGuessed.SubscribeScoped([this] { ShowOnly(_mafiaRoleGuessed); }));
}

// The handlers capture this, so they are dropped before the component goes away.
void NightRolePlayingFooter::OnDestroy() { _hubEvents.clear(); }

void NightRolePlayingFooter::ShowOnly(engine::GameObject* icon) {
    // An icon is lit when its pointer equals the argument. Null entries are skipped, so passing
    // nullptr turns off every bound icon, and an event whose own icon is not bound still puts out
    // the others.
    for (auto* each : {_converted, _traded, _strongManShooted, _mafiaRoleGuessed})
        if (each) each->SetActive(each == icon);
}

void NightRolePlayingFooter::DeactiveConvertAndTradeIcon() { ShowOnly(nullptr); }

void NightRolePlayingFooter::ResetValues() {
    // Hides the counter only; the four event icons keep their state until ShowOnly runs again.
    if (_protectionCounter) _protectionCounter->SetActive(false);
}

void NightRolePlayingFooter::Hostage(Game::FooterText* footerText) {
    if (footerText) footerText->SetText(kHostage);
}

void NightRolePlayingFooter::ShowCounter(std::int32_t max, std::size_t protectedAlready) {
    if (!_protectionCounter) return;
    _protectionCounter->SetActive(true);
    // Sets the number from the maximum and the protections already given, so a footer filled
    // partway through the action does not start from the full allowance. Later mark events count
    // on from this value.
    _protectionCounter->set_maxProtectionCount(Services::Game::CountLeft(max, protectedAlready));
}

// The role and the flag are left unnamed because neither affects the result; the model alone
// decides.
void NightRolePlayingFooter::SetData(Game::FooterText* footerText, const NightModel& model,
                                     std::optional<Domain::Enums::RolePlayingGameRole>, bool) {
    // Comes first because the exits below return early, and a counter left from the previous
    // action would otherwise stay visible.
    ResetValues();
    const char* prompt = Prompt(model.type);
    if (!prompt) {
        // The footer text keeps what it showed.
        if (_debugger) _debugger->LogError(kUnknownType);
        return;
    }
    // Tested before the prompt and the counter, so a blocked doctor sees only the hostage text and
    // his counter stays hidden.
    if (Blocked(model)) return Hostage(footerText);
    if (footerText) footerText->SetText(prompt);
    // A record the server left out counts as no protections and none given.
    if (model.type == T::ProtectAgainstShot) {
        const auto doctor = model.doctor.value_or(Players::Models::DoctorActionResponse{});
        ShowCounter(doctor.maxProtectCount, doctor.targetPlayerIds.size());
    }
    // A model has one type, so at most one of these two branches runs, and both can use the same
    // counter widget.
    if (model.type == T::ProtectAgainstRoleblocker) {
        const auto guard = model.guard.value_or(Players::Models::GuardActionResponse{});
        ShowCounter(guard.maxProtectCount, guard.targetPlayerIds.size());
    }
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Footer
