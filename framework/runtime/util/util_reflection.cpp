// The utility enumerations by name.
#include "framework/runtime/util/file_util.h"
#include "platform/lang/reflection_registration.h"

// Pairs FileType values with the texts reflection uses to convert between them; a value not listed
// here has no such text.
RTTR_REGISTRATION {
    using namespace rttr;
    using Veko::Util::FileType;
    registration::enumeration<FileType>("Veko.Util.FileType")(value("Picture", FileType::Picture), value("Code", FileType::Code),
                                                              value("Script", FileType::Script), value("Temp", FileType::Temp));
}
