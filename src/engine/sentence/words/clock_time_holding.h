#pragma once
// Clock times and lengths of time held as one token before the phrase matching.
#include <string>
#include <vector>

#include "dictionary/dictionary_db.h"
#include "engine/sentence/shared/held_parts.h"

namespace orunel {

// Each clock time and each length of time of words becomes one "tmp" token held in held, so that
// no phrase or word lookup takes its words apart.
void HoldTimeAdverbials(Dictionary& dictionary, HeldTextStore& held, std::vector<std::string>& words);

}  // namespace orunel
