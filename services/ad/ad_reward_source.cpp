#include "services/ad/ad_reward_source.h"

#include <memory>
#include <utility>

#include "framework/runtime/async/main_thread.h"

void ADRewardSource::Show(ADBoolCallback onDone) {
    ADSource::Show(onDone);
    showCallback = std::move(onDone);
    isReward = false;
    isClosed = false;
}

void ADRewardSource::OnReward() {
    ADSource::OnReward();
    isReward = true;
    // The answer waits for the close; a source that is gone by then answers nothing (sources
    // are shared objects, made by their location).
    std::weak_ptr<ADRewardSource> weak = std::static_pointer_cast<ADRewardSource>(weak_from_this().lock());
    Veko::Async::MainThread::ExecuteWhen(
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            ADBoolCallback callback = std::exchange(self->showCallback, nullptr);
            if (callback) callback(self->isReward);
        },
        [weak] {
            auto self = weak.lock();
            return !self || self->isClosed;
        });
}

void ADRewardSource::OnClose() {
    ADSource::OnClose();
    isClosed = true;
}
