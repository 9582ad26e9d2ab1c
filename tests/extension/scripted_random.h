#pragma once
// Hands a class's generator a scripted sequence for one test and puts a varying one back after.
#include <memory>
#include <vector>

#include "framework/extension/detail/common.h"
#include "platform/lang/random.h"

namespace VekoTest {

class ScriptedDraws {
public:
    ScriptedDraws(Veko::Extension::Detail::RandomSlot& slot, std::vector<int64_t> integers)
        : slot_(slot), random_(std::make_shared<Engine::ScriptedRandom>(std::move(integers))) {
        slot_.Use(random_);
    }
    ~ScriptedDraws() { slot_.Use(nullptr); }
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;

    int32_t Draws() const { return random_->IntegerDraws(); }
    int32_t Remaining() const { return random_->RemainingIntegers(); }

private:
    Veko::Extension::Detail::RandomSlot& slot_;
    std::shared_ptr<Engine::ScriptedRandom> random_;
};

}  // namespace VekoTest
