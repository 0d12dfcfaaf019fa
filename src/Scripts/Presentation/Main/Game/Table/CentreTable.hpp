#pragma once
// The centre of a game table, shared by the modes: day or night (the four lights and the
// night picture), the viewer badges, the pause countdown, the status-query counter, the
// moderator's panel and the result boxes it remembers until their phase ends (every one of
// them: a box opened while an earlier one is still up is tracked too). A mode gives
// its phase table (`Decide`: what one state does, as a CentrePhase) and the text it logs for a
// phase it does not know; the skeleton does the rest the same way for every mode:
//
//   every state: the status countdown emptied, the pause countdown stopped and hidden, the
//   state kept, the badges written (trusted viewers only for moderator or trusted accounts);
//   then the mode's phase (none: logged, and nothing more is drawn); then its cues, in order.
//
// Parts, named after their fields: "_lights", "_nightBackground", "_moderatorWindows",
// "_moderatorText", "_requestStatus", "_pauseTimer", "_viewerCount", "_trustedViewerCount".

#include "Scripts/Presentation/Main/Game/Table/ITablePart.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Components {
class Counter;
class Timer;
}  // namespace Mafia::Presentation::Components
namespace Mafia::Presentation::Main::Dialogs {
class MessageBox;
}
namespace Mafia::Presentation::Main::Game {
class LightsTable;
class RequestStatusTable;
}  // namespace Mafia::Presentation::Main::Game
namespace Mafia::Services::Debugger {
class IDebuggerService;
}
namespace Mafia::Services::Dialogs {
class IMessageBoxService;
}
namespace Mafia::Services::HubService {
class IGameHubService;
}
namespace Mafia::Services::Startup {
class IStartupService;
}

namespace Mafia::Presentation::Main::Game::Table {

// A result box the centre table opens and remembers.
struct CentreResultBox {
    std::string text;  // rich text; an unclosed colour tag is closed before it is shown
    std::string caption;
};

// The status-query counter a phase shows. A complete type ahead of the phase, so that
// `std::optional` of it is default-constructible everywhere (a nested type with member
// initialisers is not, to some compilers, inside its enclosing class).
struct CentreStatusCounter {
    int alivePlayerCount = 0;
    int voteCount = 0;
};

// What the centre table does for one state.
struct CentrePhase {
    enum class Lights {
        Off,       // the four lights and the night picture hidden
        On,        // the four lights shown, the night picture hidden
        OnAtNight,  // the four lights and the night picture shown
        Kept        // left as the state before drew them
    };
    Lights lights = Lights::Off;
    bool lightsTurnOnAnimation = false;
    std::optional<bool> moderatorWindows{};  // shown or hidden; none: left as it is
    bool pauseMusic = false;
    bool hideBox = false;                    // every remembered box hidden (their phase has ended)
    std::optional<CentreResultBox> box{};    // opened and remembered
    bool pauseCountdown = false;             // the pause countdown shown, counting the phase's time
    using StatusCounter = CentreStatusCounter;
    std::optional<StatusCounter> statusCounter{};  // shown, reset and counting the phase's time
    bool hideStatusCounter = false;
    bool gameFinished = false;  // the start-up data's current game mode cleared
    std::vector<std::string> cues{};
};

class CentreTableSkeleton : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;
    // The status counter's values reset and hidden, the lights and the moderator's panel hidden
    // (the night picture is left as it is).
    void ResetTable();

    // Where the narrator's clips go; the shared audio player unless a test sets them.
    std::function<void(const std::string&)> play;
    std::function<void()> pauseMusic;

    // The moderator's night log, line by line (kNightLogLines lines; empty before the first night).
    static constexpr std::size_t kNightLogLines = 40;
    const std::vector<std::string>& nightLog() const { return _nightLog; }

    // The newest box the table opened that is still up, or none.
    Dialogs::MessageBox* messageBox() const;
    // How many boxes the table opened are still up.
    std::size_t rememberedBoxCount() const;

    // For a mode's reactions to the hub between two states: a result box (tracked like the
    // phases' boxes and closed by the phases that close them, so none outlives its phase), a
    // clip, the music paused, an error.
    void ShowResultBox(const CentreResultBox& box);
    void PlayClip(const std::string& clip) { Play(clip); }
    void PauseMusicNow() { PauseMusic(); }
    void LogError(const std::string& text) const;
    // The reactions every mode's centre has between states: a status-query request counted, the
    // viewer count written.
    void AddCommonReactions(Services::HubService::IGameHubService& hub, std::vector<engine::ScopedSubscription>& into);

    LightsTable* _lights = nullptr;
    engine::GameObject* _nightBackground = nullptr;
    engine::GameObject* _moderatorWindows = nullptr;
    Plugins::PersianSupport::PersianText* _moderatorText = nullptr;
    RequestStatusTable* _requestStatus = nullptr;
    Components::Timer* _pauseTimer = nullptr;
    Components::Counter* _viewerCount = nullptr;
    Components::Counter* _trustedViewerCount = nullptr;

protected:
    // The steps of every state before its phase.
    void BeginState(int viewerCount, int trustedViewerCount);
    void Draw(const CentrePhase& phase, double remainingSeconds, double totalSeconds);
    void LogUnknownPhase(const char* text);
    // The night log emptied (every line blank) and shown so.
    void ResetNightLog();
    // One line written and the log shown again; nothing for a line the log does not have.
    void WriteNightLog(std::size_t line, std::string text);

private:
    void Lights(CentrePhase::Lights lights);
    void ShowBox(const CentreResultBox& box);
    void HideBox();
    void Play(const std::string& clip);
    void PauseMusic();

    // Every box the table opened and has not hidden yet, oldest first; a box the user closed
    // drops out.
    std::vector<engine::Ref<Dialogs::MessageBox>> _messageBoxes;
    std::vector<std::string> _nightLog;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    std::shared_ptr<Services::Startup::IStartupService> _startupService;
    std::shared_ptr<Services::Debugger::IDebuggerService> _debugger;
};

// A mode's centre table: its state model, its phase table and its unknown-phase text.
template <class TModel>
class CentreTable : public CentreTableSkeleton, public ITablePart<TModel> {
public:
    using Model = TModel;

    void SetData(const std::shared_ptr<TModel>& model) final {
        if (!model) return;
        BeginState(model->viewerCount, model->trustedViewerCount);
        _model = model;
        const auto phase = model->events ? Decide(*model) : std::nullopt;
        if (!phase) {
            LogUnknownPhase(unknownPhaseText());
            return;
        }
        Draw(*phase, model->events->remainingSeconds, model->events->totalSeconds);
        if (phase->gameFinished && onGameFinished) onGameFinished(model);
    }
    void ResetValues() override { ResetTable(); }

    // The game's end, once its state is drawn: the page opens its result page here.
    std::function<void(const std::shared_ptr<TModel>&)> onGameFinished;

protected:
    // What the state does; none for a phase the mode's table does not know.
    virtual std::optional<CentrePhase> Decide(const TModel& model) = 0;
    virtual const char* unknownPhaseText() const = 0;
    const std::shared_ptr<TModel>& model() const { return _model; }

private:
    std::shared_ptr<TModel> _model;
};

}  // namespace Mafia::Presentation::Main::Game::Table
