/*
 * Keeps one process-wide asset loader behind a mutex; one Load overload hands out a copy and the
 * other replaces it, so a caller runs its copy without holding the lock.
 */
#include "framework/data/security/security_interface.h"

#include <mutex>

#include "platform/engine/resources.h"

namespace Veko::Data::Security {
namespace {

USecurityInterface::Loader DefaultLoader() {
    return [](const Engine::String& name) { return Engine::Resources::Load(name); };
}

std::mutex& LoaderMutex() {
    static std::mutex m;
    return m;
}
// Call with LoaderMutex held, as both Load overloads do, because the returned reference is to the
// shared loader itself.
USecurityInterface::Loader& Current() {
    static USecurityInterface::Loader loader = DefaultLoader();
    return loader;
}

}  // namespace

USecurityInterface::Loader USecurityInterface::Load() {
    std::scoped_lock lock(LoaderMutex());
    return Current();
}

void USecurityInterface::Load(Loader loader) {
    std::scoped_lock lock(LoaderMutex());
    Current() = loader ? std::move(loader) : DefaultLoader();
}

}  // namespace Veko::Data::Security
