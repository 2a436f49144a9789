#pragma once
// Rendering of the word records of a constituent into Tamil text: prepositions become case
// endings or postpositions of the word before them, number words merge, coordination and the
// quantifiers take the clitic u m, hard consonants double at word boundaries, and the texts are
// joined with single blanks.
#include <string>

#include "engine/clause/clause_rules.h"
#include "engine/clause/translation_context.h"

namespace orunel {

// Renders context.WordRecords (which it rewrites in place) and returns the text. The list's last
// element is never written. UmPending carries over to the next call. Each step is a rule of the
// register (clause_rules.h, stage "rendering"), asked through rules.
std::string RenderTamilRecords(TranslationContext& context, ClauseRuleHook& rules = AllClauseRulesOn());

// The Tamil of the previous word (toAlter) with the ending the preposition record calls for, in
// the class computed by the rendering. toAlter and record.eword are trimmed in place; Sufstr (the
// record's own Tamil) is emptied when it has been attached itself. A number word (numberWord)
// joins its ending as a number does, whatever the class chose. An adjective left without its noun
// (bareAdjective) takes the ending as a noun in -அது.
std::string AttachPostposition(TranslationContext& context, std::string& toAlter, WordRecord& record,
                               int wordClass, std::string& Sufstr, bool numberWord = false,
                               bool bareAdjective = false);

}  // namespace orunel
