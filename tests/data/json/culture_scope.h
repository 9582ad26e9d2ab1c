#pragma once
// Sets the current culture for one test and restores it afterwards.
#include "platform/lang/culture_info.h"

namespace Veko::Data::Json::Testing {

class CultureScope {
public:
    explicit CultureScope(const char* name) : saved_(Engine::CultureInfo::CurrentCulture()) {
        Engine::CultureInfo::CurrentCulture(Engine::CultureInfo(Engine::String(name)));
    }
    ~CultureScope() { Engine::CultureInfo::CurrentCulture(saved_); }
    CultureScope(const CultureScope&) = delete;
    CultureScope& operator=(const CultureScope&) = delete;

private:
    Engine::CultureInfo saved_;
};

}  // namespace Veko::Data::Json::Testing
