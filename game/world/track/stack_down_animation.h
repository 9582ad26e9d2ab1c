#pragma once
// Unloads a list of carried things into a row of chips along the track's end: the chips appear
// stacked at the start point (two per SpawnInterval after the first), then each slides out to
// its place, DumpDistance apart along world forward, with a small sideways scatter. The last chip
// flashes the rainbow's stripes as it passes them and sets off WinFx where it stops.
//
// Without a rainbow (WithRainbow false, or none under the level at Init) the chips start at this
// component's own position and nothing follows or flashes.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/core/game_entity.h"
#include "game/world/track/endless_rainbow.h"
#include "platform/engine/routine.h"
#include "platform/engine/wait.h"
#include "platform/lang/collections.h"
#include "platform/lang/exceptions.h"
#include "platform/math/animation_curve.h"

class StackDownAnimation : public GameEntity<> {
public:
    // Clip played on the player before the unload; empty for none.
    Engine::String PlayerAnimation;
    float PlayerAnimationDuration = 0.0f;
    // Spacing of the stacked chips.
    float Height = 0.0f;
    // Uniform local scale of a chip.
    float Scale = 1.0f;
    float SpawnInterval = 0.0f;
    // Spacing of the chips along the track.
    float DumpDistance = 0.0f;
    // Sideways scatter.
    float RandPos = 0.0f;
    Engine::AnimationCurve DumpCurve;
    Engine::AnimationCurve OffsetCurve;
    float DumpSpeed = 1.0f;
    // Stagger per chip, seconds.
    float Delay = 0.0f;
    Engine::Ref<Engine::SceneObject> WinFx;
    float WaitForWin = 0.0f;
    bool WithRainbow = true;
    // Found by Init.
    Engine::Ref<EndlessRainbow> Rainbow;

    // With WithRainbow: Rainbow = the first active one under the current level, its FollowDummy
    // moved to the z of its StartPos. A rainbow that is wanted but missing is warned about.
    void Init();

    // Starts the unload routine on this component: one chip of chipTemplate (a game entity
    // template) per element of list, onOverlay called with each element as its chip appears; the
    // list is emptied once every chip is out, and onDone runs after the wait for the win, one
    // frame before the routine ends. A null list is an ArgumentNullException.
    template <typename TTemplate, typename TInstance>
    Engine::RoutineHandle StartAnimation(const Engine::Ref<TTemplate>& chipTemplate,
                                         std::shared_ptr<std::vector<TInstance>> list,
                                         std::function<void(TInstance)> onOverlay, std::function<void()> onDone) {
        static_assert(std::is_base_of_v<GameEntity<>, TTemplate>, "chips are game entities");
        if (!list) throw Engine::ArgumentNullException(Engine::String("list"));
        return StartRoutine(Animation<TTemplate, TInstance>(chipTemplate, std::move(list), std::move(onOverlay),
                                                            std::move(onDone)));
    }

    // Where the chips are stacked: the rainbow's StartPos, or this component without a rainbow.
    Engine::Vector3 StartPoint() const;

private:
    template <typename TTemplate, typename TInstance>
    Engine::Routine Animation(Engine::Ref<TTemplate> chipTemplate, std::shared_ptr<std::vector<TInstance>> list,
                              std::function<void(TInstance)> onOverlay, std::function<void()> onDone) {
        const int32_t n = static_cast<int32_t>(list->size());
        const Engine::Vector3 start = StartPoint();
        std::vector<Engine::Ref<GameEntity<>>> chips;
        for (int32_t i = 0; i < n; ++i) {
            chips.push_back(SpawnChip(GamePool().Spawn<TTemplate>(chipTemplate, LevelTrans()), start, i));
            // The caller's callback may have changed the list meanwhile: the access is checked.
            if (onOverlay) onOverlay(Engine::ListAt(*list, i));
            // After the first chip they come two per interval.
            if (i % 2 == 0) co_yield Engine::WaitForSeconds(SpawnInterval);
        }
        list->clear();
        co_yield Unload(std::move(chips), start, std::move(onDone));
    }

    // The current level's transform (the chips and the effect go under it).
    static Engine::Ref<Engine::Transform> LevelTrans();
    Engine::Ref<GameEntity<>> SpawnChip(const Engine::Ref<GameEntity<>>& chip, Engine::Vector3 start, int32_t i) const;
    // Steps 3 to 7 of the routine: the player's clip, the slide of every chip, the wait, onDone.
    Engine::Routine Unload(std::vector<Engine::Ref<GameEntity<>>> chips, Engine::Vector3 start,
                           std::function<void()> onDone);
    void Dump(const Engine::Ref<GameEntity<>>& chip, Engine::Vector3 start, int32_t u, int32_t n, float distance,
              const std::shared_ptr<int32_t>& rainbowIndex);
    // The last chip's pass over the rainbow: the dummy follows it, passed stripes flash in order.
    static void Pass(const Engine::Ref<EndlessRainbow>& rainbow, float chipZ, int32_t& rainbowIndex);
};
