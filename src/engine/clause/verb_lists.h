#pragma once
// The verb lists resverb and natverb. Each function takes a word id, or an English word that is
// first resolved to its word id (by eword, then by altword of table word); the resolved id is
// written back into the argument. A word found nowhere, a row without a word id or a failed
// query gives false and leaves the argument as it was.
#include <string>

#include "dictionary/dictionary_db.h"

namespace orunel {

// True when the verb's word id is listed in resverb: a second clause part then joins the first
// with a blank.
bool ResVerb(Dictionary& dictionary, std::string& Wordid);
// True when the verb's word id is listed in natverb: the verb takes no separate subject pronoun.
bool NatVerb(Dictionary& dictionary, std::string& Wordid);

}  // namespace orunel
