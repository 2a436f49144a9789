#pragma once
// Reading the placeholder tokens that stand in a sentence for held text, and the article test.
#include <string>

#include "engine/clause/translation_context.h"

namespace orunel {

// The held English word of a "Temp" + five digits token (letter case significant); the empty
// string for any other text or an index that holds no word.
std::string GetTempApp(const SentenceBuffers& buffers, const std::string& eword123);

// True when the word, trimmed and in lower case, is "a", "an" or "the".
bool IsArt(const std::string& Eword);

// True when the text begins with "temp0" in any letter case (a held-word token as clause
// analysis and word translation recognise it).
bool IsHeldWordToken(const std::string& text);

}  // namespace orunel
