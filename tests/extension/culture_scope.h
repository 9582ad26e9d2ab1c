#pragma once
// Switches the current culture for one test and restores the previous one.
#include "platform/lang/culture_info.h"

namespace VekoTest {

class CultureScope {
public:
    explicit CultureScope(const char* name) : previous_(Engine::CultureInfo::CurrentCulture()) {
        Engine::CultureInfo::CurrentCulture(Engine::CultureInfo(Engine::String(name)));
    }
    ~CultureScope() { Engine::CultureInfo::CurrentCulture(previous_); }
    CultureScope(const CultureScope&) = delete;
    CultureScope& operator=(const CultureScope&) = delete;

private:
    Engine::CultureInfo previous_;
};

}  // namespace VekoTest
