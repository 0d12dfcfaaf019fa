/*
 * Runs the flip-book as an engine job, held so that StopAnimation can end it.
 */
#include "Scripts/Presentation/Audios/CoinAnimationController.hpp"

#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Audios {

void CoinAnimationController::Start() {
    if (!Image || Sprites.empty()) return;
    _routine = StartJob(Animate());
}

engine::Job CoinAnimationController::Animate() {
    for (std::size_t i = 0;; i = (i + 1) % Sprites.size()) {
        if (Sprites.empty()) co_return;
        Image->set_sprite(Sprites[i % Sprites.size()]);
        co_await engine::WaitForSeconds(0.1);
    }
}

// The job is stopped before the first sprite is set, or its next step would replace that sprite.
// Without a running job only the sprite is reset.
void CoinAnimationController::StopAnimation() {
    if (_routine) StopJob(*_routine);
    _routine.reset();
    if (Image && !Sprites.empty()) Image->set_sprite(Sprites.front());
}

}  // namespace Mafia::Presentation::Audios
