/*
 * Makes the four key asset classes known to the reflection system and to the data asset registry.
 */
#include "framework/data/security/key_assets.h"
#include "platform/engine/data_asset_registry.h"
#include "platform/lang/reflection_registration.h"

// RTTR runs this block while static objects are initialised, so it must not count on statics of
// other source files being ready. Reflection finds the properties by the strings given here, not
// by the C++ member names, so changing a string changes the lookup name.
RTTR_REGISTRATION {
    using namespace Veko::Data::Security;
    using Engine::Reflection::AsField;
    rttr::registration::class_<AESKey>("Veko.Data.Security.AESKey")
        .property("key", &AESKey::KeyText)(AsField())
        .property("iv", &AESKey::IVText)(AsField());
    Engine::RegisterDataAsset<AESKey>("AESKey");
    rttr::registration::class_<DESKey>("Veko.Data.Security.DESKey")
        .property("key", &DESKey::KeyText)(AsField())
        .property("iv", &DESKey::IVText)(AsField());
    Engine::RegisterDataAsset<DESKey>("DESKey");
    rttr::registration::class_<RC4Key>("Veko.Data.Security.RC4Key")
        .property("key", &RC4Key::KeyText)(AsField());
    Engine::RegisterDataAsset<RC4Key>("RC4Key");
    rttr::registration::class_<RSAKey>("Veko.Data.Security.RSAKey")
        .property("publicKey", &RSAKey::PublicKeyText)(AsField())
        .property("privateKey", &RSAKey::PrivateKeyText)(AsField());
    Engine::RegisterDataAsset<RSAKey>("RSAKey");
}
