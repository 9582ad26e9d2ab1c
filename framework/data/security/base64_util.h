#pragma once
// Base64 of text. Encode first pads the text itself with '=' to a multiple of four code units,
// so Decode(Encode(s)) keeps those '=' characters; existing save data depends on that form.
#include "platform/lang/string.h"

namespace Veko::Data::Security {

class Base64Util {
public:
    static Engine::String Encode(const Engine::String& str);
    static Engine::String Decode(const Engine::String& str);
};

}  // namespace Veko::Data::Security
