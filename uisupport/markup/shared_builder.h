#pragma once
// A text builder shared by every thread, each use under its own lock. Callers make the parts'
// texts first, so nothing that builds markup itself runs while the lock is held.
#include <initializer_list>
#include <mutex>

#include "platform/lang/string.h"
#include "platform/lang/string_builder.h"

namespace Veko::Markup {

class SharedBuilder {
public:
    SharedBuilder() = default;
    SharedBuilder(const SharedBuilder&) = delete;
    SharedBuilder& operator=(const SharedBuilder&) = delete;

    // The parts joined; a null part adds nothing.
    Engine::String Join(std::initializer_list<Engine::String> parts);
    template <typename Range>
    Engine::String JoinRange(const Range& parts) {
        std::scoped_lock lock(mutex_);
        builder_.Clear();
        for (const Engine::String& part : parts) builder_.Append(part);
        return builder_.ToString();
    }

private:
    std::mutex mutex_;
    Engine::StringBuilder builder_;
};

}  // namespace Veko::Markup
