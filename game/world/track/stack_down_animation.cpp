/*
 * Slides a stack of chips out into a row and lets the last one drive the rainbow. Init looks up
 * the rainbow and must run before the unload starts if stripes are to flash. Unload plays the
 * player's clip, starts a tween per chip through Dump, then waits by time rather than on the
 * tweens. The last chip's tween calls Pass on its updates, and a shared index remembers which
 * stripes have flashed.
 */
#include "game/world/track/stack_down_animation.h"

#include <cmath>

#include "framework/runtime/util/rand_util.h"
#include "game/player/player.h"
#include "game/world/level.h"
#include "tween/facade/swoop_catalogue.h"
#include "tween/facade/tweener_extension.h"

using Engine::Ref;
using Engine::Vector3;
namespace Swoop = Veko::Mirel::Swoop;
namespace TweenerExtension = Veko::Mirel::TweenerExtension;

void StackDownAnimation::Init() {
    // Rainbow may keep an older value here, so StartPoint and Dump test WithRainbow as well.
    if (!WithRainbow) return;
    const Ref<::Level> level = CurrentLevel();
    Rainbow = level ? level->GetComponentInChildren<EndlessRainbow>() : Ref<EndlessRainbow>();
    if (!Rainbow) {
        Warning("StackDownAnimation \"" + SceneObject()->Name() +
                "\": no EndlessRainbow under the current level; the chips start here and nothing flashes.");
        return;
    }
    Vector3 dummy = Rainbow->FollowDummy->Position();
    // Only z is reset, so a new run does not begin where the last chip left the dummy.
    dummy.Z = Rainbow->StartPos->Position().Z;
    Rainbow->FollowDummy->Position(dummy);
}

Vector3 StackDownAnimation::StartPoint() const {
    return WithRainbow && Rainbow ? Rainbow->StartPos->Position() : Trans->Position();
}

Ref<Engine::Transform> StackDownAnimation::LevelTrans() {
    const Ref<::Level> level = CurrentLevel();
    if (!level) throw Engine::InvalidOperationException(Engine::String("StackDownAnimation: no level is loaded."));
    return level->Trans;
}

Ref<GameEntity<>> StackDownAnimation::SpawnChip(const Ref<GameEntity<>>& chip, Vector3 start, int32_t i) const {
    chip->LocalScale(Vector3::One() * Scale);
    // Chip 0 sits at start itself; with Height 0.5, chip 3 sits 1.5 above it.
    chip->Position(start + Vector3::Up() * (static_cast<float>(i) * Height));
    return chip;
}

// Chips and start are taken by value, so the routine keeps its own copies across its waits.
Engine::Routine StackDownAnimation::Unload(std::vector<Ref<GameEntity<>>> chips, Vector3 start,
                                           std::function<void()> onDone) {
    const int32_t n = static_cast<int32_t>(chips.size());
    if (!Engine::String::IsNullOrEmpty(PlayerAnimation)) {
        Player()->Play(PlayerAnimation, false);
        co_yield Engine::WaitForSeconds(PlayerAnimationDuration);
    }
    const float distance = (Vector3::Forward() * (static_cast<float>(n) * DumpDistance)).Magnitude();
    // Held by pointer because the last chip's tween updates it after Dump has returned; -1 means
    // no stripe has flashed.
    const auto rainbowIndex = std::make_shared<int32_t>(-1);
    for (int32_t u = 0; u < n; ++u) Dump(chips[static_cast<size_t>(u)], start, u, n, distance, rainbowIndex);
    // Covers the longest slide. With 5 chips, DumpDistance 2, DumpSpeed 5 and Delay 0.1, the last
    // slide takes 2 + 0.4 seconds and the wait is 2.5 plus WaitForWin.
    co_yield Engine::WaitForSeconds(WaitForWin + distance / DumpSpeed + Delay * static_cast<float>(n));
    if (onDone) onDone();
    co_yield nullptr;
}

void StackDownAnimation::Dump(const Ref<GameEntity<>>& chip, Vector3 start, int32_t u, int32_t n, float distance,
                              const std::shared_ptr<int32_t>& rainbowIndex) {
    const Vector3 from = chip->Position();
    // Measured from start, not from the chip, so a stacked chip also comes down to start's height.
    const Vector3 end = start + Vector3::Forward() * (static_cast<float>(u) * DumpDistance);
    // x drawn first.
    const float dx = Veko::Util::RandUtil::RandFloat(-RandPos, RandPos);
    const float dz = Veko::Util::RandUtil::RandFloat(-RandPos, RandPos);
    const Vector3 scattered = end + Vector3(dx, 0.0f, dz);
    const bool last = u == n - 1;
    const Ref<EndlessRainbow> rainbow = last && WithRainbow ? Rainbow : Ref<EndlessRainbow>();
    const Ref<StackDownAnimation> self(this);
    // All slides begin together; Delay makes later chips slide longer instead of starting later.
    auto slide = Swoop::Value<float>(
        0.0f, 1.0f, distance / DumpSpeed + Delay * static_cast<float>(u),
        [self, chip, from, end, scattered, rainbow, rainbowIndex](float v) {
            if (!self || !chip) return;
            const float a = self->DumpCurve.Evaluate(v);
            const Vector3 p1 = Vector3::Lerp(from, end, a);
            const Vector3 p2 = Vector3::Lerp(from, scattered, a);
            // OffsetCurve blends the straight route (0) into the scattered one (1), while
            // DumpCurve sets the progress along both.
            chip->Position(Vector3::Lerp(p1, p2, self->OffsetCurve.Evaluate(v)));
            if (rainbow) Pass(rainbow, chip->Position().Z, *rainbowIndex);
        });
    if (!last) return;
    TweenerExtension::SetOnStop(slide, [self, chip] {
        if (self && chip) self->SpawnFx(self->WinFx, LevelTrans(), chip->Position());
    });
}

void StackDownAnimation::Pass(const Ref<EndlessRainbow>& rainbow, float chipZ, int32_t& rainbowIndex) {
    Vector3 dummy = rainbow->FollowDummy->Position();
    dummy.Z = chipZ;
    rainbow->FollowDummy->Position(dummy);
    // By index, re-reading the count: a listener of OnRainbow may change the list.
    for (int32_t i = 0; i < static_cast<int32_t>(rainbow->RainbowList.size()); ++i) {
        const Ref<Engine::Renderer>& renderer = rainbow->RainbowList[static_cast<size_t>(i)].Renderer;
        // With stripes at z 1, 2 and 3 and the chip at 2.5, stripes 0 and 1 flash in one call;
        // stripe 2 waits until the chip is beyond 3. Indexes up to rainbowIndex are skipped, so no
        // stripe flashes twice.
        if (i <= rainbowIndex || !renderer || renderer->Transform()->Position().Z >= chipZ) continue;
        // Recorded before the flash; renderer points into the list and is not used after
        // Animation, whose listeners may change it.
        rainbowIndex = i;
        rainbow->Animation(i);
    }
}
