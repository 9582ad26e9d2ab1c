#pragma once
// Extension operations on text builders; each returns the builder it was given.
#include <memory>

#include "platform/lang/string_builder.h"

namespace Veko::Extension::StringBuilderExtension {

// Reverses the content's code units in place.
Engine::StringBuilder& Reverse(Engine::StringBuilder& builder);
// A null builder is a null-reference error.
const std::shared_ptr<Engine::StringBuilder>& Reverse(const std::shared_ptr<Engine::StringBuilder>& builder);
Engine::StringBuilder& Clear(Engine::StringBuilder& builder);
const std::shared_ptr<Engine::StringBuilder>& Clear(const std::shared_ptr<Engine::StringBuilder>& builder);

}  // namespace Veko::Extension::StringBuilderExtension
