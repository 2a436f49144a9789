#pragma once
// The state of a translation: the clause being analysed, word translation's memory from one word
// to the next, the sentence buffers and the output records. One object, owned by the main window
// and passed to every engine routine; a test builds a fresh one.
//
// Integers are small codes (clause_codes.h); flags are bools.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dictionary/lexicon.h"
#include "engine/clause/attribute_table.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/meaning_exchange.h"
#include "engine/clause/user_options.h"
#include "engine/clause/word_records.h"
#include "morphology/clause_flags.h"

namespace orunel {

// Clause and sentence state. "Per sentence" is OnSentenceEntry / OnSentenceWordsStart, "per
// clause part" the start of a clause analysis call with a non-empty clause part (see
// ClauseAnalyzer), "per constituent" OnConstituentStart.
struct ClauseContext {
  // TenseCode codes of the verb group: set by clause analysis, rewritten in place by word
  // translation as it conjugates; reset to 0 per clause part (not for a NullBoo call).
  int TenseCode = 0;
  // ModalKind codes: set by clause analysis, read by word translation; reset per clause part as
  // TenseCode.
  orunel::ModalKind ModalKind = orunel::ModalKind::None;
  // Negation codes: set by clause analysis and its reordering; reset per clause part as
  // TenseCode (to NegatedClause for a "nobody" subject of a second part).
  orunel::Negation Negation = orunel::Negation::None;
  // The modal auxiliary was "may": set by clause analysis; false per clause part.
  bool MayModal = false;
  // The verb group held main verbs no rule reads: its last verb is the clause's, and the verbs
  // before it are read as things (ReadGroupByOneVerb). Set by clause analysis; false per clause
  // part.
  bool VerbsReadAsThings = false;
  // The verb group's words hold a clause of their own (a subject pronoun before its verb), which
  // no reading of one clause settles. Set by clause analysis; false per clause part.
  bool ClauseInsideGroup = false;
  // TenseCode of the last clause part analysed, the fallback of a one-word verb group: set by
  // clause analysis; never reset.
  int PrevPartTense = 0;
  // The first clause part of a clause analysis call ended in a preposition entry: set afresh by
  // every first part.
  bool PrepositionEnded = false;
  // A final "not" of the verb group was dropped when the sentence was cut into
  // constituents: set by the simple-clause phase for every simple sentence.
  bool DroppedNot = false;
  // The verb group's verb has no object (the bus stopped): it takes the root of its intransitive
  // use where the lexicon gives one. Set by constituent translation for every simple clause.
  bool ObjectlessVerb = false;
  // The verb group's own verb (not "be") has a noun phrase after it: a noun of the rest followed
  // by an adverb is still its object (மரத்தை மெதுவாக ஏறினான்). Set with ObjectlessVerb.
  bool VerbWithObject = false;
  // CaseContext codes: set by clause analysis (Joined), moved on by word translation; 0 at the
  // start of every clause analysis call.
  int CaseContext = 0;
  // Nid codes 1-8 or a SubjectClass code: set by the sentence translator, clause analysis and
  // word translation; 0 per sentence (sub-clause 0) and when a sub-sentence opens with question
  // words.
  int SubjectClass = 0;
  // SubjectClass of the clause's own subject words once they are translated, 0 when the clause
  // shows no subject of its own: a possessive of the same person refers back to it (தன்). Set by
  // constituent translation after the subject; 0 per sentence.
  int OwnSubjectClass = 0;
  // A reflexive stresses the clause's subject (we did it ourselves), which takes ஏ; the
  // reflexive itself was taken out. Set by the reflexive phase for each simple clause; false per
  // sentence.
  bool EmphaticSubject = false;
  // A reflexive is the object of the clause's verb (he hurt himself): it takes the accusative of
  // its stem (தன்னை) and the verb its -க்கொள் form. Set and reset as EmphaticSubject.
  bool ReflexiveObject = false;
  // Nid of the first noun met in the clause, or SubjectClass::Reordered: set by the sentence
  // translator, clause analysis and word translation; 0 at window load, per sentence as
  // SubjectClass, and per clause part.
  int FirstNounClass = 0;
  // Mood codes: 0 before the clause phases of each sentence, then settled by them once
  // (SettleQuestion, from what the mood phase, the cut and the existential and case-frame finders
  // found); word translation changes it for the verbs of two joined clauses.
  orunel::Mood Mood = orunel::Mood::Statement;
  // Number of question words at the head of the sentence, settled with Mood: 0 where the cut
  // or the existential cut found them to be the subject or the thing.
  int LeadingWhCount = 0;
  // "we", "us" and "our" leave out the one spoken to: the clause commands that one (show us the
  // way: எங்களுக்கு) or names that one too (we will meet you: நாங்கள்). Set by constituent
  // translation for each clause it translates.
  bool HearerLeftOut = false;
  // The sentence is a question opened by a question word ("where is he"): its Mood goes back to
  // 0 so the verb takes no question suffix, but the sentence still ends with "?". Settled with
  // Mood; false before the text driver translates each sentence.
  bool QuestionWordAsked = false;
  // Number of verb words (vid above 0) of the clause part; a second part of a cut clause adds to
  // the first's: set by clause analysis; 0 per clause part and per Translate command.
  int VerbGroupCount = 0;
  // VerbPresent codes: set by the sentence translator, clause analysis and word translation
  // (CopulaDropped), read by rendering; 0 per clause part.
  int VerbPresent = 0;
  // The constituent being analysed: set by constituent translation before each clause analysis
  // call; none before the first.
  std::optional<Constituent> ConstituentNo;
  // Clause analysis rewrote a noun "the" noun pattern; false per sentence.
  bool ThreeWordPattern = false;
  // 1 the sentence is a three-word imperative or exclamation: set by the sentence translator.
  int ImperativeCheck = 0;
  // The ability phrase ("can") was met and its "is" counts as a modal: set by the sentence translator;
  // false per sentence.
  bool ByIsModal = false;
  // The sentence is a leading "what" question: set per simple sentence by constituent
  // translation; cleared by word translation once the subject is a thing.
  bool WhatQuestion = false;
  // "in order to" was met: set by the sentence translator; false per sentence.
  bool InOrderTo = false;
  // The verb after "to" is the action a verb asks for (asked me to close: மூடும்படி): set by the
  // word lookup from the asking verb's trait; false per sentence.
  bool RequestedAction = false;
  // The verb group's verb has a person do the verb after them (made him wait: Causative, வை) or
  // lets them do it (let him go: Let, விடு): set by the causative rule from the verb's trait;
  // None per sentence.
  VerbTraits::Complement PersonVerb = VerbTraits::Complement::None;
  // "and" or "or" when the compound being translated joins two clauses with it, else empty:
  // set by the compound-sentence phase; cleared per sentence.
  std::string ConnectorWord;
  // The clause is the right-hand clause of and/or: set from the sentence call; false per
  // sentence.
  bool RightConjunct = false;
  // Pronoun reference carried between sentences (-1 to 6): set by constituent translation and
  // word translation, which clears it after use; never reset otherwise.
  int AntecedentState = 0;
  // The pronoun the reference is made with.
  std::string AntecedentPronoun;
};

// The verb setting kept for the right-hand conjunct of "and"/"or": saved and restored by word
// translation; never reset.
struct SavedVerbSetting {
  std::string Root;
  int TenseCode = 0;
  int Person = 0;
  int Cnt = 0;
  int Gender = 0;
  int Transitive = 0;
  int SPTrans = 0;
  int Conti = 0;
  int Perfect = 0;
  int Voice = 0;
  orunel::Mood Mood = orunel::Mood::Statement;
  // "Don't sit and wait": the prohibition of the left verb belongs to the right one.
  bool ForbidsRight = false;
};

// Word translation's memory from one word to the next.
struct WordContext {
  // NatVerb held for the clause verb: set by word translation; false per sentence (sub-clause 0).
  bool NatVerbFlag = false;
  // A negation was applied to a verb: set by word translation; cleared by the sentence
  // translator after use.
  bool VerbNegated = false;
  // The next word is dropped because the word before has rendered it. Set by word
  // translation; false per sentence and by the drop.
  bool LookupMode = false;
  // Keeps the normal lookup running while LookupMode is set (a later constituent found no
  // subject): set by word translation; false at the start of each sentence and of each half.
  bool LookupMode2 = false;
  SavedVerbSetting SavedVerb;
  // The clause verb takes the instrumental for "with": set by word translation for every verb;
  // read by rendering.
  bool InstrumentalVerb = false;
  // -1 the last SufAlter call attached a dative, accusative or benefactive ending: set by every
  // SufAlter call; cleared by word translation and rendering after use.
  int CaseSuffixFlag = 0;
  // The part argument of the previous word translation call; never reset.
  Constituent LastPart = Constituent::Subject;
  // A question word was met by the lookup: set and cleared by word translation; false per
  // sentence.
  bool PronounSeen = false;
  // The current word is a noun: set by word translation; false when the part argument changes.
  bool IsNoun = false;
  // The word before was a noun (an object before the verb selects the strong class): set by
  // word translation.
  bool PrevWasNoun = false;
  // The sense number chosen for the last pronoun, reused by the next one; never reset.
  int LastPronounSense = 0;
  // "they" was met: set by word translation; false per Translate command and per sentence
  // (sub-clause 0).
  bool TheySeen = false;
  // "and" was met (accusative context): set and cleared by word translation; false per
  // constituent.
  bool AndCase = false;
  // "and" inside the subject: set by the sentence translator and word translation; false per
  // sentence (sub-clause 0).
  bool SubjectAnd = false;
  // 0, 1, 2: the gender refinement of a plural subject: set by word translation; 0 per Translate
  // command and per sentence (sub-clause 0).
  int PluralGender = 0;
  // 2 the plural suffix was applied to the subject: set by word translation; 0 per Translate
  // command and per sentence (sub-clause 0).
  int PluralMarked = 0;
  // A dropped conjunction asks the next noun for its ending: set by rendering; never reset,
  // so a pending request carries over to the next constituent.
  bool UmPending = false;
};

// The buffers of the sentence being worked on, shared by every lookup of the engine.
struct SentenceBuffers {
  // The words of the text being worked on; clause analysis overwrites them with its clause part.
  std::vector<std::string> SentenceWords;
  // The word being looked up: set by every lookup of the sentence translator and the engine.
  std::string CurrentWord;
  // Held abbreviations and sub-sentences ("tmp"/"SSB" tokens) and held words ("Temp" tokens),
  // addressed by the tokens' five digits.
  std::vector<std::string> HeldParts;
  std::vector<std::string> HeldWords;
  // The indexes of HeldParts that hold a relative clause's Tamil: it stands before its noun as an
  // adjective does. Set by the relative_clauses rule; cleared with HeldParts.
  std::vector<size_t> RelativeParts;
  // The indexes of HeldParts that hold people named by a clause (those who came: வந்தவர்கள்): as a
  // subject the passage takes a plural person's verb. Set by the free_relatives rule; cleared with
  // HeldParts.
  std::vector<size_t> PeopleParts;
  // The indexes of HeldParts that hold one person named by a clause (he who came, whoever wins:
  // வந்தவர், வெல்பவர்): as a subject the passage takes the verb of one person spoken of with
  // respect (வருவார்). Set and cleared as PeopleParts.
  std::vector<size_t> PersonParts;
  // The English sentence ends in "?": set by the text driver for each sentence it cuts, kept
  // through the clauses cut from it, put back after a passage translated inside it. A form that
  // may ask or state (may visitors park here, don't strain your eyes) asks only then.
  bool EndsWithQuestionMark = false;

  // Empties the held parts and the lists of what they hold, once their sentence is written.
  void ClearHeldParts();
};

// The eight cells of the last non-verb, non-preposition word of a clause part; never reset.
using ReorderedWordCells = AttributeColumn;

struct TranslationContext {
  ClauseContext Clause;
  WordContext Word;
  SentenceBuffers Buffers;
  // The user's translation preferences: loaded by the run; a polite imperative overwrites OYou
  // and OSPCmd.
  UserOptions Options;
  // The conditional clause flags: set by the sentence translator, read and reset by the verb
  // generator.
  ClauseFlags Flags;

  // The records of the constituent being translated: appended by word translation, rewritten by
  // rendering; one empty record per constituent.
  WordRecordList WordRecords;
  // The record word translation is building; cleared before it is filled.
  WordRecord CurrentRecord;
  // The exchange with the meaning chooser (AmbWord, AmbTword, AmbRecord).
  MeaningExchange Meaning;

  // The attribute cells of the words of one clause part: filled and reordered by clause analysis
  // for each part.
  AttributeTable ClauseAttributes;
  // The cells of the last non-verb word of a clause part: copied by clause analysis, read by the
  // sentence translator for pronoun reference; never reset.
  ReorderedWordCells ReorderedWords{};

  // The word classes, verb traits and preposition endings of the dictionary the engine reads:
  // the translators point it at their dictionary's lexicon when they are made; until then it is
  // empty. Not state of a translation: no reset point touches it.
  const Lexicon& Words() const { return lexicon_ ? *lexicon_ : EmptyLexicon(); }
  void UseLexicon(const Lexicon& lexicon) { lexicon_ = &lexicon; }

  // Reset points of a translation, in the order in which they occur.
  void OnWindowLoad();
  void OnTranslateCommand();
  // subClause: 0 for a sentence of its own, -1 for the right-hand clause of a compound.
  // A sentence starts in two steps, because the translator holds its bracketed and quoted passages
  // (translating them on their own) between them.
  void OnSentenceStart(int subClause) {
    OnSentenceEntry();
    OnSentenceWordsStart(subClause);
  }
  void OnSentenceEntry();
  void OnSentenceWordsStart(int subClause);
  void OnConstituentStart();

 private:
  static const Lexicon& EmptyLexicon() {
    static const Lexicon empty;
    return empty;
  }
  const Lexicon* lexicon_ = nullptr;
};

}  // namespace orunel
