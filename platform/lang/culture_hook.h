#pragma once
// The current culture's ICU locale id, read by the culture-dependent string operations
// (casing, culture comparison). "" is the invariant culture. CultureInfo keeps it in step
// with its current culture; nothing else writes it.
#include <string>

namespace Engine::Detail {

const std::string& CurrentLocaleId();
void SetCurrentLocaleId(std::string id);

}  // namespace Engine::Detail
