/*
 * Joins a braced list of texts through the locked JoinRange.
 */
#include "uisupport/markup/shared_builder.h"

namespace Veko::Markup {

Engine::String SharedBuilder::Join(std::initializer_list<Engine::String> parts) { return JoinRange(parts); }

}  // namespace Veko::Markup
