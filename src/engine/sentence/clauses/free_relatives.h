#pragma once
// A clause that stands for its noun: "whoever comes first" is the one who comes first, "whatever
// you want" the thing you want, "those who work hard" the people who do. Tamil makes the clause's verb the
// participial noun (முதலில் வருபவர், நீ விரும்புவது), which is the main clause's subject where the clause opens
// the sentence, and its object, with ஐ, right after the main verb (நீ விரும்புவதைச் சாப்பிடலாம்). The clause is
// translated on its own as a relative clause whose verb the generator makes that noun, its Tamil is held as a
// passage, and the main clause is translated with the held passage in its place.
#include <optional>
#include <string>

#include "dictionary/lexicon.h"
#include "engine/sentence/output/compound_sentences.h"
#include "engine/sentence/shared/word_attributes.h"
#include "morphology/clause_flags.h"

namespace orunel {

struct FreeRelative {
  std::string Before;  // the main clause's words before "whoever"/"whatever"
  std::string Clause;  // the clause after it
  std::string After;   // the main clause's words after the clause
  ParticipialNoun Noun = ParticipialNoun::None;
  // The clause asks yes or no inside the sentence (whether she sings or dances), and is its
  // subject as a question with என்பது, not as a participial noun.
  bool AsksYesOrNo = false;
};

// Rows 0 to rowCount - 1: a relative head (those, he, the one ...) and "who" opening the sentence
// before a clause and the main verb group; "whoever" or "whatever" opening the sentence before a
// clause and the main verb group, or right after the main verb (one whose object takes no implied
// preposition) before a clause that runs to the next connector; "what" is its object too after a
// verb of the thing-relative class, next to it or after the person given to (give him what he
// wants). A "whether" clause opening the sentence before the main verb group is its subject
// (whether she sings or dances depends on the music). Nothing where no verb follows within the clause's first
// words (whatever happens: a verb is needed), or where the word stands elsewhere (give it to whoever asks
// keeps its reading).
std::optional<FreeRelative> FindFreeRelative(const Lexicon& lexicon, const WordAttributeTable& attrs,
                                             int rowCount);

// Translates the clause through halves as a relative clause whose verb becomes the participial
// noun (a yes-no clause as the question it asks, with என்பது), holds its Tamil in the buffers' held parts, and
// translates the main clause with the held passage in the clause's place.
std::string TranslateFreeRelative(const FreeRelative& relative, HalfTranslator& halves,
                                  SentenceBuffers& buffers, ClauseFlags& flags);

}  // namespace orunel
