#pragma once
// The exchange with the meaning chooser FrmDialog, kept in the translation context between words.
#include <string>

#include "engine/clause/word_records.h"

namespace orunel {

// In: the English word, its current Tamil meaning and its current values. Out: AmbWord holds the
// chosen meaning (the current one when the chooser was closed without OK, empty when the word has
// no further meanings) and AmbRecord that meaning's row.
struct MeaningExchange {
  std::string AmbWord;
  std::string AmbTword;
  WordRecord AmbRecord;
};

}  // namespace orunel
