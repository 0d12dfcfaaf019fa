#pragma once
// Keeps a rectangle on the screen's safe area: its anchors become the safe area's share of
// the screen and its offsets 0. Applied when enabled and every frame when the area or the
// screen size changed; a delayed refresh re-applies it at the end of each of the next few
// frames (after enabling, regaining focus or resuming), when platforms report the final
// area late. Safe areas outside the screen and zero screen sizes are ignored.

#include "engine/Job.hpp"
#include "engine/ui/Geometry.hpp"
#include "engine/ui/UIBehaviour.hpp"

#include <optional>

namespace Mafia::Presentation::Components {

struct ScreenSize {
    int x = 0;
    int y = 0;
    friend bool operator==(ScreenSize, ScreenSize) = default;
};

class SafeAreaController : public engine::ui::UIBehaviour {
public:
    engine::ui::RectTransform* _safeAreaRect = nullptr;  // the own rect when null
    int _refreshFrameCount = 5;

    // Places the rect on the safe area; unless forced, only when it differs from the last applied.
    void Apply(bool force);
    // Re-applies at the end of each of the next _refreshFrameCount frames (while active and enabled).
    void DelayedRefresh();

    engine::ui::Rect lastSafeArea() const { return _lastSafeArea; }
    bool refreshing() const { return _refresh.has_value() && !_refresh->IsDone(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Job Refresh(int frames);

    engine::ui::Rect _lastSafeArea{};
    ScreenSize _lastScreenSize{};
    std::optional<engine::Job> _refresh;
};

}  // namespace Mafia::Presentation::Components
