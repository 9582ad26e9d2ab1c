#pragma once
// The visible prefix of a text for a progress between 0 and 1, with markup tags ("<b>", "</b>",
// "<#ff0000>", "</color>") kept whole, left out of the count, and closed when still open at the
// cut. Works on UTF-16 code units. A '<' that opens no tag (no '>' before the end of the text or a
// line break) is a visible character. Shared builders: main thread only, not reentrant.
#include <cstdint>
#include <vector>

#include "platform/lang/string.h"
#include "platform/lang/string_builder.h"

namespace Veko::Mirel::StringLerpUtil {

// The one builder of the string tweeners (TweenValueString::Evaluate assembles in it).
inline Engine::StringBuilder StringBuilder;
// Where Lerp assembles its result.
inline Engine::StringBuilder LerpBuilder;
// Letters of the tags opened so far ('#' kept as 'c').
inline std::vector<char16_t> OpenedTags;

// Visible characters: the length without rich text; with it, tags count 0. ArgumentNullException
// for null.
int32_t GetLength(const Engine::String& value, bool richTextEnabled);
// The prefix that shows trunc(GetLength x delta) characters. ArgumentNullException for null.
Engine::String Lerp(const Engine::String& value, float delta, bool richTextEnabled);

}  // namespace Veko::Mirel::StringLerpUtil
