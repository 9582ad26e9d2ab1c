#pragma once
// The replaceable hook through which every key asset is fetched by name.
#include <functional>

#include "platform/engine/object.h"

namespace Veko::Data::Security {

class USecurityInterface {
public:
    using Loader = std::function<Engine::Ref<Engine::Object>(const Engine::String& name)>;

    // Default: the engine's resource loading by path.
    static Loader Load();
    // A null loader puts the default back.
    static void Load(Loader loader);
};

}  // namespace Veko::Data::Security
