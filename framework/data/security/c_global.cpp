#include "framework/data/security/c_global.h"

#include "framework/data/security/security_util.h"
#include "platform/lang/guid.h"

namespace Veko::Data::Security {

const cGlobal::RunKeys& cGlobal::Keys() noexcept {
    // A function-local static: initialised exactly once even when first uses race.
    static const RunKeys keys{static_cast<int32_t>(100000 + USecurityUtil::SecureNext(900000)),
                              Engine::Guid::NewGuid().ToString().Substring(0, 16)};
    return keys;
}

}  // namespace Veko::Data::Security
