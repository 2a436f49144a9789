#pragma once
// Word translation (con1): turns one English word of a constituent, already in Tamil order, into
// Tamil in the context of the words around it and of the clause, and appends its output record
// to WordRecords.
//
//   WordTranslator words(context, dictionary, host, window);
//   std::string word = "boys", next = "";
//   std::string tamil = words.con1(word, "verb", next, 1, 0, " 0", false);   // word is now "boy"
#include <array>
#include <optional>
#include <string>

#include "dictionary/dictionary_db.h"
#include "dictionary/word_lookups.h"
#include "engine/clause/clause_host.h"
#include "engine/clause/clause_window_host.h"
#include "engine/clause/held_text_reading.h"
#include "engine/clause/row_source.h"
#include "engine/clause/translation_context.h"

namespace orunel {

struct WordCall;

class WordTranslator final : public HeldWordReader {
 public:
  WordTranslator(TranslationContext& context, Dictionary& dictionary, ClauseHost& host,
                 ClauseWindowHost& window)
      : context_(context), dictionary_(dictionary), host_(host), window_(window) {
    context.UseLexicon(dictionary.WordLexicon());
  }

  // s1: the word, or a "tmp"/"Temp" placeholder token; the word settled on is written back.
  // vTense: "verb" for the last word of the constituent, else "". Sufstr: the next word, "" for
  // the last; a "Temp" token is replaced by its held word. WrdPos: 0 for the first word of the
  // subject constituent, else 1. part: 0 subject, 1 rest, 2 verb group. wPos is not read.
  // ToStore: append no record and read no held text (the inner calls of a held text's reading).
  // Returns the Tamil (TAM text) or "" (empty word, word found nowhere, dropped word).
  std::string con1(std::string& s1, const std::string& vTense, std::string& Sufstr, int WrdPos,
                   Constituent part = Constituent::Subject, const std::string& wPos = " 0",
                   bool ToStore = false);

  // con1 as the reading of a held text calls it (ToStore).
  std::string ReadHeldWord(std::string& word, const std::string& wPos) override;

  // Held abbreviations and sub-sentences are read through reader (the sentence translator's held
  // texts, GetIntApp). Until one is set, a held abbreviation reads as nothing.
  void SetHeldTextReader(HeldTextReader& reader) { heldTexts_ = &reader; }
  // The words' rows come from source (the sentence translator's memory of them) instead of the
  // dictionary.
  void UseRowSource(RowSource& source) { rows_ = &source; }

 private:
  // Phases of con1 in the order they run (see word_translation.cpp).
  void ReadNextWordRow(WordCall& call);
  bool TranslateHeldAbbreviation(WordCall& call);
  bool DropWord(WordCall& call);
  bool FindCurrentWord(WordCall& call);
  void SetContextFlags(WordCall& call);
  void ChooseSense(WordCall& call);
  bool SenseQuery(WordCall& call, int tsno);
  // A word held as a noun may stand as the predicate of "be": then its adjective sense, if any.
  bool IsBarePredicate(const WordCall& call);
  std::optional<WordRow> AdjectiveSense(const std::string& english);
  void TranslatePersonalPronoun(WordCall& call);
  // The word is the object of the verb after it inside the subject of a question whose question
  // word is the subject (who wrote this letter, who called you).
  bool ObjectInQuestionedSubject(const WordCall& call) const;
  // A pronoun there before its verb or a case ending (who told oto you) takes its object stem.
  bool PronounStemInQuestionedSubject(const WordCall& call) const;
  void KeepSubjectClass(WordCall& call);
  void ShapePredicateAdjective(WordCall& call);
  // An adjective with no word after it in the subject or the rest names the thing itself: its noun
  // sense, where the dictionary gives one (red is my favourite colour: சிவப்பு, not சிவப்பான).
  void ShapeAdjectiveAsNoun(WordCall& call);
  void ShapeNegatedState(WordCall& call);
  // The adverb sense of an adjective (ambigue row of oid 3): happy, மகிழ்ச்சியாக. thingState: its
  // state sense after "be" instead (tsno SenseNo::ThingState), which the plain adverb never is.
  std::optional<WordRow> AdverbSense(const std::string& english, bool thingState = false);
  void TranslateFrom(WordCall& call);
  void SetVerbPerson(WordCall& call);
  void SetVerbIdFlags(WordCall& call);
  bool TranslateVerb(WordCall& call);  // false: go straight to the record (left conjunct of "and")
  void MarkCountedUnit(WordCall& call);
  void NounPath(WordCall& call);
  void AskMeaning(WordCall& call);
  void CommonTail(WordCall& call);
  void AppendRecord(WordCall& call);
  void FinishResult(WordCall& call);

  // Verb phase steps.
  void FindVerbSource(WordCall& call);
  void TakeReflexiveForm(WordCall& call);
  void BuildStoredStemForm(WordCall& call);
  void NormaliseVerbSetting(WordCall& call);
  // In a statement only "may" asks for the first person's permissive: "I will write" is the
  // future, எழுதுவேன் ("let us go" and "shall we go?" keep போகலாம்).
  bool FirstPersonWillIsFuture(int person) const;
  void ChooseFormKind(WordCall& call);
  void ReadVerbAsThing(WordCall& call);
  void BuildForm(WordCall& call);
  std::string Generate(WordCall& call, int tense, int person, int cnt, int gender, int conti, int perfect,
                       int voice);
  std::string GenerateFinite(WordCall& call);
  std::string FutureStem(WordCall& call);
  std::string PresentNegative(WordCall& call);

  // Sets the selection font of the Tamil pane, as every word found in word or user does.
  void MarkTamilFont();

  TranslationContext& context_;
  Dictionary& dictionary_;
  ClauseHost& host_;
  ClauseWindowHost& window_;
  HeldTextReader* heldTexts_ = nullptr;
  RowSource* rows_ = nullptr;
};

}  // namespace orunel
