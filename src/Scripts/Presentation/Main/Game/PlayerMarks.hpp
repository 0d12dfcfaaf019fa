#pragma once
// A seat's marks: the like and dislike marks (shown for `delay` seconds, then hidden, then
// onEnd), the vote mark with its count, the base of the night-action icons, and the footer's
// prompt line.

#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <memory>
#include <string>

namespace engine::ui {
class Image;
}
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Services::SceneExecutor {
class ISceneExecutorService;
}
namespace Mafia::Services::HubService::Models {
enum class VotingStatus : std::int32_t;
}

namespace Mafia::Presentation::Main::Game {

// The like or dislike mark. Setting the value true shows "container" and schedules, on the
// scene executor, the hide after `delay` seconds. Only the latest showing's schedule hides it:
// a mark set again while shown stays its full delay, and a mark destroyed before its delay is
// left alone. Its parts: "background", "icon" (images) and "container".
class PlayerReactionMark : public engine::Component, public engine::ui::IBindable {
public:
    PlayerReactionMark();
    ~PlayerReactionMark() override;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;
    void InjectServices(std::shared_ptr<Services::SceneExecutor::ISceneExecutorService> sceneExecutorService);

    float delay() const { return _delay; }
    void set_delay(float value) { _delay = value; }
    const std::function<void()>& onEnd() const { return _onEnd; }
    void set_onEnd(std::function<void()> value) { _onEnd = std::move(value); }

    engine::GameObject* container() const { return _container; }

protected:
    bool value() const { return _value; }
    void set_value(bool value);

private:
    struct Schedule {
        PlayerReactionMark* owner = nullptr;
        unsigned generation = 0;
    };

    engine::ui::Image* _background = nullptr;
    engine::ui::Image* _icon = nullptr;
    engine::GameObject* _container = nullptr;
    std::function<void()> _onEnd;
    float _delay = 2.5f;
    std::shared_ptr<Services::SceneExecutor::ISceneExecutorService> _sceneExecutorService;
    bool _value = false;
    std::shared_ptr<Schedule> _schedule;
};

class PlayerLike final : public PlayerReactionMark {
public:
    bool likeValue() const { return value(); }
    void set_likeValue(bool v) { set_value(v); }
};

class PlayerDislike final : public PlayerReactionMark {
public:
    bool dislikeValue() const { return value(); }
    void set_dislikeValue(bool v) { set_value(v); }
};

// The vote mark: "voteObject" (this seat voted), "voteResultObject" (the count is shown) and
// "voteText", white below the quorum and red from it on.
class PlayerVote final : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;

    bool vote() const { return _vote; }
    void set_vote(bool value);
    bool voteResult() const { return _voteResult; }
    void set_voteResult(bool value);
    int voteCount() const { return _voteCount; }
    void set_voteCount(int value);
    bool candida() const { return _candida; }
    void set_candida(bool value) { _candida = value; }
    int quorum() const { return _quorum; }
    void set_quorum(int value) { _quorum = value; }

    void SetVoteCount(int count, int quorum);
    // Red once the server says the quorum is reached; the stored quorum is not used.
    void SetVoteCount(int count, Services::HubService::Models::VotingStatus status);
    void ResetValues();

    Plugins::PersianSupport::PersianText* voteText() const { return _voteText; }
    engine::GameObject* voteObject() const { return _voteObject; }
    engine::GameObject* voteResultObject() const { return _voteResultObject; }

private:
    void WriteCount(int count, bool reached);

    engine::GameObject* _voteObject = nullptr;
    engine::GameObject* _voteResultObject = nullptr;
    Plugins::PersianSupport::PersianText* _voteText = nullptr;
    bool _candida = false;
    int _quorum = 0;
    bool _vote = false;
    int _voteCount = 0;
    bool _voteResult = false;
};

// The base of a seat's night-action icons: shown or hidden, remembered in isActive.
class PlayerActionView : public engine::Component {
public:
    bool isActive = false;
    void SetActive(bool active) {
        isActive = active;
        gameObject().SetActive(active);
    }
};

// The footer's prompt line ("text").
class FooterText final : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void SetText(const std::string& text);
    void SetActive(bool active) { gameObject().SetActive(active); }
    Plugins::PersianSupport::PersianText* text() const { return _text; }

private:
    Plugins::PersianSupport::PersianText* _text = nullptr;
};

}  // namespace Mafia::Presentation::Main::Game
