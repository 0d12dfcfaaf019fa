#pragma once
// A sprite flip-book for a spinning coin: from its start it shows the sprites one after
// another, 0.1 s each, round and round, until StopAnimation shows the first one again.

#include "engine/Job.hpp"
#include "engine/Object.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
}

namespace Mafia::Presentation::Audios {

class CoinAnimationController : public engine::Component {
public:
    std::vector<std::string> Sprites;  // sprite names
    engine::ui::Image* Image = nullptr;

    void StopAnimation();

protected:
    void Start() override;

private:
    engine::Job Animate();
    std::optional<engine::Job> _routine;
};

}  // namespace Mafia::Presentation::Audios
