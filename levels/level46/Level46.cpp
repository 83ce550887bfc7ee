/*
 * Plays the butterfly round. A repeating operation picks two butterflies and gives each the
 * other's destination, while FixedUpdate() moves them: it takes the old arc offset off the
 * position, applies the rise and the sideways glide, then adds the new offset. Taps and escapes go
 * through the swap controller, which stops the row before reporting a win and resets it after
 * reporting a loss.
 */
#include "levels/level46/Level46.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/protocol/Movers.h"
#include "levels/protocol/Tint.h"

void Level46Controller::OnEnable() {
    m_play.Activate([this] { butterfliesController->reset(); });
}

void Level46Controller::OnDisable() { m_play.Deactivate(*this); }

namespace {

Level46ButterflyController& ButterflyOf(engine::GameObject& butterfly) {
    return *butterfly.GetComponent<Level46ButterflyController>();
}

}  // namespace

void Level46ButterfliesController::reset() {
    CancelInvoke();
    for (engine::GameObject* butterfly : butterflies) ButterflyOf(*butterfly).reset();
    count = 0;
    // reset() runs again after a loss, so the operation is registered only the first time.
    if (!HasOperation("switchButterflies"))
        RegisterOperation("switchButterflies", [this] { switchButterflies(); });
    InvokeRepeating("switchButterflies", kFirstSwap, kSwapPeriod);
}

void Level46ButterfliesController::stop() {
    CancelInvoke();
    for (engine::GameObject* butterfly : butterflies) ButterflyOf(*butterfly).stop();
}

void Level46ButterfliesController::switchButterflies() {
    const std::size_t n = butterflies.size();
    // The indices name butterflies, not places. With three, the pairs run 0 and 2, 1 and 0, 2 and
    // 1, then repeat. From x -3.2, 0 and 3.2, the first three swaps leave butterfly 0 at 0,
    // butterfly 1 at -3.2 and butterfly 2 at 3.2. The list must not be empty, as its size is the
    // divisor.
    Level46ButterflyController& a = ButterflyOf(*butterflies[static_cast<std::size_t>(count) % n]);
    Level46ButterflyController& b = ButterflyOf(*butterflies[static_cast<std::size_t>(count + 2) % n]);
    // Read before a.glideTo() replaces it; b would otherwise be sent to its own place.
    const float aPlace = a.destination();
    a.glideTo(b.destination(), true);
    b.glideTo(aPlace, false);
    if (count == 0)
        for (engine::GameObject* butterfly : butterflies) ButterflyOf(*butterfly).hideHearts();
    ++count;
}

void Level46ButterfliesController::win() {
    stop();
    level46Controller->win();
}

void Level46ButterfliesController::lose() {
    level46Controller->lose();
    // This clears the moving flags, so a butterfly past the escape height does not report the loss
    // again on the next step.
    reset();
}

bool Level46ButterfliesController::canPlay() const { return level46Controller->canPlay(); }

void Level46ButterflyController::reset() {
    butterfly->transform().SetPosition(butterflyRef->transform().position());
    stop();
    showHearts();
    CancelInvoke();
    if (!HasOperation("move")) RegisterOperation("move", [this] { move(); });
    Invoke("move", kTakeOff);
}

void Level46ButterflyController::stop() {
    moving = false;
    gliding = false;
}

void Level46ButterflyController::glideTo(float x, bool over) {
    // A glide still under way starts the new one from where the butterfly is, off its arc.
    engine::Transform& at = butterfly->transform();
    const engine::Vec3 now = at.position();
    // Arc() has to be read while the old glide's elapsed time and lift still stand.
    at.SetPosition({now.x, now.y - Arc(), now.z});
    glideFrom = now.x;
    glideEnd = x;
    glideElapsed = 0;
    glideLift = over ? 1.0f : -1.0f;
    gliding = true;
}

float Level46ButterflyController::destination() const {
    return gliding ? glideEnd : butterfly->transform().position().x;
}

void Level46ButterflyController::showHearts() {
    // A fade still running would dim the restored hearts again.
    heartsFading = false;
    if (hearts) levels::ShowByTint(*hearts);
}

float Level46ButterflyController::Arc() const {
    if (!gliding) return 0;
    const float t = std::min(glideElapsed / kGlide, 1.0f);
    // The sine is 0 at both ends and 1 halfway: 0.275 s into a glide over, the swing is the full
    // 0.9 units.
    return glideLift * kArc * std::sin(std::numbers::pi_v<float> * t);
}

void Level46ButterflyController::FixedUpdate() {
    if (!moving && !gliding) return;
    const float step = scene().time().Delta();
    engine::Transform& at = butterfly->transform();
    engine::Vec3 row = at.position();
    row.y -= Arc();  // the height the butterfly has risen to, without the swing of its glide
    if (moving) row = levels::StepTowards(row, row + engine::Vec3{0, kEscape, 0}, speed * step);
    if (gliding) {
        glideElapsed += step;
        const float t = std::min(glideElapsed / kGlide, 1.0f);
        // Eases in and out: at t = 0.25 the factor is 0.0625 * 2.5 = 0.156, so a glide from -3.2
        // to 3.2 is at about -2.2.
        const float eased = t * t * (3 - 2 * t);
        row.x = glideFrom + (glideEnd - glideFrom) * eased;
        if (t >= 1) {
            row.x = glideEnd;
            gliding = false;
        }
    }
    at.SetPosition({row.x, row.y + Arc(), row.z});
    if (row.y >= butterflyRef->transform().position().y + kEscape) butterfliesController->lose();
}

// The hearts fade out over a short moment rather than blinking away, so the eye stays on them.
void Level46ButterflyController::Update() {
    if (!heartsFading || !hearts) return;
    auto* sprite = hearts->GetComponent<engine::SpriteRenderer>();
    if (!sprite) return;
    // Scaled by frame time, the fade from full alpha takes 0.4 s; a frame of 0.1 s removes 0.25.
    sprite->color.a = std::max(0.0f, sprite->color.a - scene().time().Delta() / kHeartsFade);
    if (sprite->color.a <= 0) heartsFading = false;
}

void Level46ButterflyController::OnMouseUp() {
    if (!butterfliesController->canPlay()) return;
    if (id == kWinningId) {
        showHearts();  // found: it shows its hearts again as the level is won
        butterfliesController->win();
    } else {
        butterfliesController->lose();
    }
}
