#pragma once
// The meanings listing of a single English word: every Tamil meaning the dictionary holds for it,
// grouped as nouns, verbs, adjectives and adverbs, each group under its Tamil label.
#include <string>

#include "dictionary/dictionary_db.h"
#include "morphology/verb_generator.h"

namespace orunel {

// The listing (TAM text), or "" when table word lacks the word. Items come from table word, then
// ambigue, then user, each in stored order; verb items are the imperative of the Tamil root.
std::string GetMeanings(Dictionary& dictionary, VerbGenerator& generator, const std::string& word);

}  // namespace orunel
