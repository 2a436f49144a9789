#pragma once
// Adjective frames: an adjective after "be" that Tamil says with a frame of its own, as verbs
// have one. Which adjective has which frame, with which preposition, is dictionary data (the
// adjframe table, read into the lexicon). A person who is hungry or used to a thing is, in
// Tamil, the dative of a fixed predicate (எனக்குப் பசிக்கிறது, எனக்குக் குளிர் பழக்கம்); one
// fond of a thing likes it (எனக்கு இசை பிடிக்கும்); one kind to or good at something keeps the
// subject's case and the complement takes an ending of its own (விலங்குகளிடம் அன்பாக).
#include <optional>
#include <string>
#include <vector>

#include "dictionary/lexicon.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/translation_context.h"
#include "engine/sentence/frame/case_frames.h"
#include "engine/sentence/sentence_call.h"
#include "engine/sentence/simple_clause.h"

namespace orunel {

// The frame of a clause whose verb group is a present or past "be", "not" or adverbs, and an
// adjective with an experiencer, dative-like or dative-know row, whose preposition (if the row
// has one) follows it with a complement, the thing of the frame. A statement, or a question
// opened by the copula (are you hungry). The subject is a person or a living thing: a thing is
// not hungry or cold (the water is cold keeps the copula). Nothing for any other clause.
std::optional<FramedClause> FindAdjectiveFrame(const Lexicon& lexicon, const SentenceCall& call,
                                               const Constituents& parts,
                                               const std::vector<std::string>& sentenceWords, Mood mood);

// The Tamil predicate (TAM text) of an experiencer's clause, by tense and polarity, with the
// question's -ஆ.
std::string ExperiencerPredicate(const FramedClause& clause);

// An adjective with a complement row after a form of "be" (she is kind to animals, be kind to
// him): the preposition after it gives way to the row's sense, whose ending the complement takes
// (ohas: விலங்குகளிடம்), and the adjective gives way to the row's reading where it has one (good
// at: skilful, கணக்கில் திறமையாக). An adjective held as a token (patient, whose first reading is a
// noun) is asked by the English word that buffers hold for it. Works on call.WordAttributes rows 0
// to WordRowCount - 1 and the same words of sentenceWords.
void ChooseAdjectiveComplements(const Lexicon& lexicon, SentenceCall& call,
                                std::vector<std::string>& sentenceWords, const SentenceBuffers& buffers);

// "i am sure (that)" or "we are sure" before a clause is the speaker's certainty: the clause
// alone with the row's adverb before it ("surely she will come": அவள் நிச்சயமாக வருவாள்). Only an
// adjective with a certainty row, a clause that opens with a subject pronoun or a noun phrase,
// and the first person: one who says someone else is sure reports what that one knows. words are
// the sentence's lower-case words after the contractions, as split at blanks.
void SpeakersCertainty(const Lexicon& lexicon, std::vector<std::string>& words);

}  // namespace orunel
