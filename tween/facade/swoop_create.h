#pragma once
// The facade's taking of pooled tween objects: every tween data and tweener it builds comes from
// the pool, reset, with control mode TweenManager, and goes back when its play ends.
#include <memory>

#include "tween/engine/pool.h"
#include "tween/engine/tween_data.h"

namespace Veko::Mirel::Swoop {

// A pooled data, reset, control mode TweenManager.
std::shared_ptr<TweenData> CreateTweenData();

// A pooled TTweener, reset, in no data.
template <class TTweener>
std::shared_ptr<TTweener> CreateWithoutData() {
    auto tweener = Pool::Spawn<TTweener>();
    tweener->Reset();
    return tweener;
}

// A pooled TTweener, reset, alone in a fresh pooled data.
template <class TTweener>
std::shared_ptr<TTweener> Create() {
    auto data = CreateTweenData();
    auto tweener = CreateWithoutData<TTweener>();
    data->AddTweener(tweener);
    return tweener;
}

}  // namespace Veko::Mirel::Swoop
