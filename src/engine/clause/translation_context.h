#pragma once
// The state of a translation: the clause being analysed, word translation's memory from one word
// to the next, the sentence buffers and the output records. One object, owned by the main window
// and passed to every engine routine; a test builds a fresh one.
//
// Integers are small codes; a flag holds -1 for true and 0 for false.
#include <array>
#include <string>
#include <vector>

#include "engine/clause/attribute_table.h"
#include "engine/clause/meaning_exchange.h"
#include "engine/clause/user_options.h"
#include "engine/clause/word_records.h"
#include "morphology/clause_flags.h"

namespace orunel {

// Clause and sentence state.
struct ClauseContext {
  // Tense, aspect and voice of the verb group (codes 0-32, -1; see clause_tense.cpp). Word
  // translation rewrites it in place while it conjugates.
  int TenseCode = 0;
  // 0 none; 1, 2 modal auxiliary of tense column 5 or 6; 3 verb form with a copula in two words.
  int ModalKind = 0;
  // 0; 111 negated clause; 1 a negation word was placed last by the reordering.
  int Negation = 0;
  int MayModal = 0;
  // TenseCode of the last clause part analysed; never reset.
  int PrevPartTense = 0;
  // The first clause part of a conbase call ended in a preposition entry.
  int PrepositionEnded = 0;
  int DroppedNot = 0;
  // 0; 1 the clause part was joined to the previous one with a blank; word translation moves it on.
  int CaseContext = 0;
  // Subject class in nid codes 1-8; 11 nobody/nothing/nowhere; 0 unknown; -1, 3, 8 set by rules.
  int SubjectClass = 0;
  int FirstNounClass = 0;
  int Mood = 0;
  int LeadingWhCount = 0;
  // The sentence is a question opened by a question word ("where is he"): its Mood goes back to
  // 0 so the verb takes no question suffix, but the sentence still ends with "?".
  bool QuestionWordAsked = false;
  int VerbGroupCount = 0;
  // 0; 1 an auxiliary was met; 2 word translation dropped a copula.
  int VerbPresent = 0;
  // 1 subject, 2 verb group, 3 rest.
  int ConstituentNo = 0;
  int ThreeWordPattern = 0;
  int ImperativeCheck = 0;
  int ByIsModal = 0;
  int WhatQuestion = 0;
  int InOrderTo = 0;
  std::string ConnectorWord;  // "and", "or" or empty
  int RightConjunct = 0;
  // Pronoun reference carried between sentences (-1 to 6) and the pronoun it refers with.
  int AntecedentState = 0;
  std::string AntecedentPronoun;
};

// The verb setting kept for the right-hand conjunct of "and"/"or".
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
  int Mood = 0;
};

// Word translation's memory from one word to the next.
struct WordContext {
  int NatVerbFlag = 0;
  int VerbNegated = 0;
  // -1: the next word is dropped because the word before has rendered it.
  int LookupMode = 0;
  // Keeps the normal lookup running while LookupMode is set (a later constituent found no subject).
  int LookupMode2 = 0;
  SavedVerbSetting SavedVerb;
  int InstrumentalVerb = 0;
  // The last SufAlter call attached a dative, accusative or benefactive ending.
  int CaseSuffixFlag = 0;
  int LastPart = 0;
  int PronounSeen = 0;
  int IsNoun = 0;
  int PrevWasNoun = 0;
  int LastPronounSense = 0;
  int TheySeen = 0;
  int AndCase = 0;
  int SubjectAnd = 0;
  int PluralGender = 0;
  int PluralMarked = 0;
  // A dropped conjunction asks the next noun for its ending.
  int UmPending = 0;
};

// The buffers of the sentence being worked on, shared by every lookup of the engine.
struct SentenceBuffers {
  std::vector<std::string> SentenceWords;
  std::string CurrentWord;
  // Held abbreviations and sub-sentences ("tmp"/"SSB" tokens) and held words ("Temp" tokens),
  // addressed by the tokens' five digits.
  std::vector<std::string> HeldParts;
  std::vector<std::string> HeldWords;
};

// The eight cells of the last non-verb, non-preposition word of a clause part; never reset.
using ReorderedWordCells = AttributeColumn;

struct TranslationContext {
  ClauseContext Clause;
  WordContext Word;
  SentenceBuffers Buffers;
  UserOptions Options;
  ClauseFlags Flags;

  // The records of the constituent being translated, and the one being built.
  WordRecordList WordRecords;
  WordRecord CurrentRecord;
  // The exchange with the meaning chooser (AmbWord, AmbTword, AmbRecord).
  MeaningExchange Meaning;

  AttributeTable ClauseAttributes;
  ReorderedWordCells ReorderedWords{};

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
};

}  // namespace orunel
