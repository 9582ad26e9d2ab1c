#include "platform/lang/culture_hook.h"

namespace Engine::Detail {

namespace {
std::string& Id() {
    static std::string id;
    return id;
}
}  // namespace

const std::string& CurrentLocaleId() { return Id(); }
void SetCurrentLocaleId(std::string id) { Id() = std::move(id); }

}  // namespace Engine::Detail
