#pragma once
// Relative clauses: "the girl who won the race", "the car that he bought", "the house where we
// lived", "the man whose car was stolen" and the contact clause "the shirt i bought". Tamil puts
// the clause before its noun with its verb as the relative participle (பந்தயத்தை வென்ற பெண்,
// அவன் வாங்கிய கார்), and the noun keeps its place and its case in the main clause. The clause is
// translated on its own, opened by the relative mark (its verb becomes the participle), its Tamil
// is held as a passage, and the main clause is translated with the held passage before the noun.
#include <optional>
#include <string>

#include "dictionary/lexicon.h"
#include "engine/clause/translation_context.h"
#include "engine/sentence/output/compound_sentences.h"
#include "engine/sentence/shared/word_attributes.h"
#include "morphology/clause_flags.h"

namespace orunel {

struct RelativeClause {
  std::string Before;      // the main clause's words before the noun phrase
  std::string Article;     // the article that opens the noun phrase, "" for none
  std::string NounPhrase;  // the rest of the noun phrase the clause describes
  std::string Clause;      // the relative clause without its relative word
  std::string After;       // the main clause's words after the relative clause
  std::string Word;        // the relative word; "" for a contact clause
  // A second clause on the same noun after "and" and the same relative word (the house which he
  // built and which she painted), without its relative word; "" for none.
  std::string SecondClause{};
  // The clause says what the noun holds (the fact that he came): a statement closed by என்ற, not
  // a participle.
  bool Complement = false;
};

// Rows 0 to rowCount - 1: the first relative clause after a noun, where one opens with a relative
// word (not "when", a time) or with a subject pronoun and its verb (the book i read). A clause
// inside the subject ends where the main verb group begins; one after the main verb runs to the
// next connector. Nothing for "that" after a reporting verb's object (tell the man that ...), nor
// where the clause holds no verb. After a noun that may hold a statement (fact, news) a "that"
// clause of its own subject is what the noun holds. Where the clause's verb implies "to" (give,
// send) and a person alone follows it, that person is the recipient and takes the implied "to"'s
// mark (the letter you sent me: நீ எனக்கு அனுப்பிய கடிதம்).
std::optional<RelativeClause> FindRelativeClause(const Lexicon& lexicon, const WordAttributeTable& attrs,
                                                 int rowCount);

// Translates the relative clause through halves as a clause of the relative mark (what a noun
// holds: as a statement, then என்ற), holds its Tamil in the buffers' held parts (a relative
// part), and translates the main clause with the held passage after the article, as an adjective
// of the noun phrase.
std::string TranslateRelativeClause(const RelativeClause& relative, HalfTranslator& halves,
                                    SentenceBuffers& buffers, ClauseFlags& flags);

}  // namespace orunel
