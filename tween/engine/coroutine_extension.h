#pragma once
// Polled waits on tween data for frame-resumed routines: `co_yield CoroutineExtension::WaitForComplete(t);`.
#include <memory>
#include <utility>

#include "platform/engine/wait.h"
#include "tween/engine/tween_data.h"

namespace Veko::Mirel {

// Base of the polled waits: the data waited on.
class TweenWaitInstruction : public Engine::CustomYieldInstruction {
public:
    explicit TweenWaitInstruction(std::shared_ptr<TweenData> tweenData) : Data(std::move(tweenData)) {}
    std::shared_ptr<TweenData> Data;
};

// Waits while the data's state is not Completed (a data that is only stopped keeps it waiting).
class WaitForComplete : public TweenWaitInstruction {
public:
    using TweenWaitInstruction::TweenWaitInstruction;
    bool KeepWaiting() override { return Data->State() != PlayState::Completed; }
};

namespace CoroutineExtension {

inline std::shared_ptr<Mirel::WaitForComplete> WaitForComplete(const std::shared_ptr<TweenData>& tweenData) {
    return std::make_shared<Mirel::WaitForComplete>(tweenData);
}
// The tweener's data, read at the call.
template <class TTweener>
    requires requires(const TTweener& t) { t.Data(); }
std::shared_ptr<Mirel::WaitForComplete> WaitForComplete(const std::shared_ptr<TTweener>& tweener) {
    return WaitForComplete(tweener->Data());
}

}  // namespace CoroutineExtension
}  // namespace Veko::Mirel
