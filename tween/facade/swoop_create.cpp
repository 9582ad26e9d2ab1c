/*
 * Takes a data from the pool and resets it before setting its control mode.
 */
#include "tween/facade/swoop_create.h"

namespace Veko::Mirel::Swoop {

std::shared_ptr<TweenData> CreateTweenData() {
    auto data = Pool::Spawn<TweenData>();
    data->Reset();
    data->ControlMode = TweenControlMode::TweenManager;
    return data;
}

}  // namespace Veko::Mirel::Swoop
