#include "engine/sentence/constituent_translation.h"

#include <initializer_list>

#include "engine/clause/clause_codes.h"
#include "engine/clause/marks.h"
#include "engine/clause/placeholder_tokens.h"
#include "engine/clause/rendering.h"
#include "engine/clause/tam_words.h"
#include "engine/clause/word_call.h"
#include "engine/sentence/frame/adjective_frames.h"
#include "engine/sentence/opened_frame_predicate.h"
#include "engine/sentence/partial_analysis.h"
#include "engine/sentence/rows/causative_verbs.h"
#include "engine/sentence/verb_object.h"
#include "platform/byte_text.h"
#include "tamil/tam_table_word.h"
#include "tamil/tamil_text.h"

namespace orunel {

using namespace tam_words;

namespace {

bool IsPluralDemonstrative(const Lexicon& lexicon, const std::string& word) {
  const WordClassEntry* demonstrative = lexicon.Entry(word, WordClass::Demonstrative);
  return demonstrative && demonstrative->number == "plural";
}
// "how many" or "how much" (of) opens the question words.
bool AsksHowManyOrMuch(const std::string& whPhrase) {
  const PhraseMark mark = PhraseMarkOf(whPhrase.substr(0, whPhrase.find(' ')));
  return mark == PhraseMark::HowMany || mark == PhraseMark::HowMuch || mark == PhraseMark::HowMuchOf;
}

// The Tamil this file writes.
constexpr TamTableWord kAtuBlank{220, 182, 32};  // "அது "

// Split at single blanks; an empty text has no words.
std::vector<std::string> WordsOf(const std::string& text) {
  if (text.empty()) return {};
  return SplitAtBlanks(text);
}

int NumberOrZero(const std::string& text) {
  int value = 0;
  bool negative = false;
  size_t at = 0;
  if (!text.empty() && text[0] == '-') {
    negative = true;
    at = 1;
  }
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) value = value * 10 + (text[at] - '0');
  return negative ? -value : value;
}

// Takes the time adverbs that open text ("yesterday happened") off it and returns them, each
// followed by a blank: a question word goes after them (நேற்று என்ன நடந்தது).
std::string TakeLeadingTimeAdverbs(const Lexicon& lexicon, std::string& text) {
  std::string when;
  std::vector<std::string> words = WordsOf(TrimmedBlanks(text));
  while (!words.empty() && lexicon.Is(words.front(), WordClass::TimeAdverb)) {
    when += words.front() + " ";
    words.erase(words.begin());
  }
  if (!when.empty()) text = JoinWithBlanks(words);
  return when;
}

// The clause leaves the one spoken to out of "we": it names that one (you, your), or it commands,
// with no subject of its own, none carried from the clause before it but the one commanded, and
// no question word ("let us" suggests, and keeps the preference; we sat and ate our lunch: நம்).
bool LeavesOutHearer(const SentenceCall& call, const Constituents& parts, const ClauseContext& clause) {
  for (int r = 0; r < call.WordRowCount && r < call.WordAttributes.Rows(); ++r)
    if (call.WordAttributes.Number(r, kAttrNid) == Nid::Second) return true;
  const bool noSubjectCarried =
      clause.SubjectClass <= SubjectClass::Unknown || clause.SubjectClass == Nid::Second;
  return !HasText(parts.Subject) && !parts.AuxMoved && noSubjectCarried && clause.Mood == Mood::Statement &&
         clause.LeadingWhCount == 0;
}

}  // namespace

std::string ConstituentTranslator::Translate(const SentenceCall& call, const Constituents& parts,
                                             const MoodResult& mood, AntecedentMemory memory,
                                             const std::optional<FramedClause>& frame) {
  const PhraseTexts texts{PhraseText(parts.Subject), PhraseText(parts.VerbGroup), PhraseText(parts.Rest),
                          PhraseText(parts.Prep), PhraseText(parts.VerbTail)};
  const std::string& wh = mood.Question.WhPhrase;
  Work work{call, parts, texts, mood, wh, wh, "", "", "", {}, frame, {}, false};
  window_.ClearClausePane();
  ClauseContext& clause = context_.Clause;
  clause.WhatQuestion = work.whPhraseAtStart == "what" && clause.LeadingWhCount > 0;
  clause.HearerLeftOut = LeavesOutHearer(call, parts, clause);
  clause.ObjectlessVerb = !VerbGroupHasObject(context_.Words(), call, parts);
  // A framed clause's thing is its subject in Tamil (எனக்குப் பாடல் தெரியும்), no object.
  clause.VerbWithObject =
      !frame && !clause.ObjectlessVerb && VerbGroupHasOwnVerb(context_.Words(), call, parts);

  for (Constituent part : {Constituent::Subject, Constituent::Rest, Constituent::VerbGroup}) {
    std::string text = Analyse(work, part, memory);
    if (clause.LeadingWhCount > 0) QuestionPhrases(work, part, text);
    // A framed subject keeps its place in its own case (அவற்றுக்கு): no pronoun waits for a
    // constituent the predicate stands for, to come out in the next sentence.
    if (!frame) PronounReference(work, text);
    if (frame && part == Constituent::Subject) text = FramedSubject(context_.Words(), text, *frame);
    if (frame && part == Constituent::VerbGroup)
      FramePredicateRecord(work);
    else if (frame && part == Constituent::Subject)
      TranslateWords(work, Constituent::Rest, text);  // it is no Tamil subject: எனக்கு, not நானுக்கு
    else
      TranslateWords(work, part, text);
    if (part == Constituent::Subject) clause.OwnSubjectClass = OwnSubjectClass();
    Render(work, part);
  }

  // A frame's predicate (இருக்கிறது, தேவை) and a question word's verb made its noun (வந்தது யார்)
  // are the clause's verb, read; a question asked with "be" has its subject after it, wherever
  // the cut put it (are they your friends: அவர்கள் உன் நண்பர்கள்).
  bool subjectPronoun = false;
  for (int r = 0; r < call.WordRowCount && r < call.WordAttributes.Rows(); ++r)
    if (context_.Words().Is(call.WordAttributes.Text(r, kAttrWord), WordClass::SubjectPronoun))
      subjectPronoun = true;
  lastPartlyAnalysed_ = !frame && !mood.Question.WordAsked &&
                        VerbLost(call, context_.WordRecords.Items(),
                                 HasText(parts.Subject) || parts.AuxMoved || subjectPronoun);
  if (lastPartlyAnalysed_) window_.InsertClausePaneText(kPartlyAnalysedMark);

  // A framed clause's Tamil subject is its thing (எனக்குப் பணம் தேவை), whose class the words left;
  // a clause after it without a subject of its own shares the English subject, not the thing (if
  // you need money, call me: அழை, a command, not அழைக்கிறது; i know the answer and tell it:
  // சொல்கிறேன்).
  if (frame) {
    const int englishSubject = NumberOrZero(parts.LastSubjectNid);
    clause.SubjectClass = englishSubject >= Nid::FirstSingular && englishSubject <= Nid::NonHuman
                              ? englishSubject
                              : SubjectClass::Unknown;
  }
  window_.RefreshEnglishPane();
  memory.SubjectAntecedent = call.Vid5Count == clause.VerbGroupCount;
  return work.resultText;
}

std::string ConstituentTranslator::Conbase(std::string phrase, int sentcnt, bool keepTense) {
  return analyzer_.conbase(phrase, sentcnt, keepTense);
}

std::string ConstituentTranslator::Analyse(Work& work, Constituent part, AntecedentMemory& memory) {
  ClauseContext& clause = context_.Clause;
  const Constituents& c = work.parts;
  PhraseTexts& text = work.text;
  if (part == Constituent::Subject) {
    clause.ConstituentNo = Constituent::Subject;
    memory.SubjectText = text.subject;
    return Conbase(text.subject, 0, false);
  }
  if (part == Constituent::Rest) {
    clause.ConstituentNo = Constituent::Rest;
    return Conbase(text.rest, 1, false);
  }

  const std::string& connector = work.call.Connector;
  clause.ConnectorWord = connector == "and" || connector == "or" ? connector : "";
  clause.RightConjunct = work.call.RightConjunct == -1;
  if (clause.SubjectClass <= SubjectClass::Unknown && c.Subject.empty()) {
    // No subject: a command to the second person, in the plural to many called at once.
    clause.SubjectClass = Nid::Second;
    context_.Options.OSPCmd = 0;
    context_.Options.OYou = work.call.OpeningCallsMany ? 1 : 0;
  }
  if (text.subject == " what") clause.SubjectClass = Nid::NonHuman;
  clause.ConstituentNo = Constituent::VerbGroup;

  const bool loneCopula = c.VerbGroup.size() == 1 && work.call.Vid5Count == 1;
  const std::string& wh = work.whPhraseAtStart;
  if (clause.WhatQuestion && loneCopula &&
      !context_.Words().Is(text.subject, WordClass::PlaceDemonstrative) && text.subject != "it" &&
      !context_.Words().Is(text.subject, WordClass::Demonstrative) && c.Rest.empty()) {
    text.verbGroup += " doing";
  } else if (!clause.ByIsModal && loneCopula && !(AsksHowManyOrMuch(wh) || wh == "how" || wh == "where")) {
    text.verbGroup.clear();  // a lone copula is not translated
  } else if (loneCopula && PhraseMarkOf(wh) == PhraseMark::HowMuch) {
    text.verbGroup.clear();
  }
  return analyzer_.conbase(text.verbGroup, 2, false);
}

void ConstituentTranslator::QuestionPhrases(Work& work, Constituent part, std::string& text) {
  const Constituents& c = work.parts;
  PhraseTexts& phrase = work.text;
  std::string& wh = work.wh;
  if (part == Constituent::Subject) {
    if (phrase.subject.empty() &&
        (!phrase.verbTail.empty() || (StartsWith(wh, "how") && wh != "how") || StartsWith(wh, "whose"))) {
      // The question words are the subject.
      if (wh != "how") wh = Conbase(wh, 0, false);
      text = wh;
      phrase.subject = wh;
      wh.clear();
      if (text == "what") context_.Clause.SubjectClass = Nid::NonHuman;
    }
    if (c.AuxMoved && !c.Prep.empty()) text = Conbase(phrase.prep, 0, true) + " " + text;
    // A framed subject is rendered with the rest and the predicate already (உனக்கு என்ன தேவை
    // என்று): held for the verb group, which the frame's predicate stands for, it was lost.
    if (c.VerbGroup.size() == 1 && !c.Rest.empty() && !work.frame) {
      // The subject comes out in the last piece, before the verb.
      work.heldSubjectText = text;
      text.clear();
      phrase.verbGroup.clear();
    } else if (phrase.subject == "what") {
      // "what" as the subject asks right before its verb (அவனுக்கு என்ன நடந்தது).
      context_.Clause.SubjectClass = Nid::NonHuman;
      work.askedSubjectText = text;
      text.clear();
    }
    return;
  }
  if (part == Constituent::Rest) {
    if (!work.mood.WhArticle && c.VerbGroup.empty()) {
      text = Conbase(wh, 0, true) + "  " + text;
      wh.clear();
      context_.Options.OInf = 0;
    }
    return;
  }
  const std::string tail = Conbase(phrase.verbTail, 0, true);
  if (!TrimmedBlanks(wh).empty()) {
    if (wh != "how") wh = Conbase(wh, 0, true);
    // A time adverb goes before the question word (விஜய் இப்போது எங்கே இருக்கிறான்?).
    const std::string when = TakeLeadingTimeAdverbs(context_.Words(), text);
    text = tail + " " + when + wh + " " + text;
    wh.clear();
  } else if (!work.askedSubjectText.empty()) {
    const std::string when = TakeLeadingTimeAdverbs(context_.Words(), text);
    text = tail + " " + when + work.askedSubjectText + " " + text;
  } else {
    text = tail + " " + text;
  }
  if (!TrimmedBlanks(work.heldSubjectText).empty()) text = work.heldSubjectText + " " + text;
}

// The class of the subject words just translated when one of them names a person or thing; none
// for a clause without subject words, or with only a connector left at its head ("so" of "so let us
// walk"), where the class is still the previous clause's.
int ConstituentTranslator::OwnSubjectClass() const {
  for (const WordRecord& record : context_.WordRecords.Items())
    if (record.nid >= Nid::FirstSingular && record.nid <= Nid::NonHuman) return context_.Clause.SubjectClass;
  return SubjectClass::Unknown;
}

// A subject that is only a demonstrative, "it" or "they" is left out, and the pronoun that the
// complement calls for is put before the next constituent that has words.
void ConstituentTranslator::PronounReference(Work& work, std::string& text) {
  ClauseContext& clause = context_.Clause;
  const SentenceCall& call = work.call;
  const std::string& subject = work.text.subject;
  if (!call.BySeen && clause.AntecedentState == 0 && call.Vid5Count == 1 && call.PlainVerbCount == 1) {
    int state = 0;
    if (IsOneOf(subject, {"that", "it"}))
      state = 1;
    else if (subject == "this")
      state = 3;
    else if (subject == "they")
      state = -1;
    else if (IsPluralDemonstrative(context_.Words(), subject))
      state = 5;
    if (state != 0) {
      text.clear();
      clause.SubjectClass = SubjectClass::Antecedent;
      clause.AntecedentState = state;
    }
  }

  const std::string& n = context_.ReorderedWords[kAttrNid];
  int& state = clause.AntecedentState;
  if (state >= 1 && state <= 4) {
    if (n == "5") {
      clause.AntecedentPronoun = "he";
    } else if (n == "6") {
      clause.AntecedentPronoun = "she";
      if (state == 1 || state == 3) ++state;
    } else if (n == "8") {
      clause.AntecedentPronoun = "it";
    }
    if (!text.empty()) {
      text = clause.AntecedentPronoun + " " + text;
      clause.AntecedentPronoun.clear();
      --state;
    }
  } else if (state < 0) {
    if (!text.empty()) {
      text = "they " + text;
      const int oThey = context_.Options.OThey;
      if (n == "0")
        state = 2;
      else if (n == "8")
        state = oThey == 1 ? -1 : 2;
      else
        state = oThey != 0 ? 6 : 5;
    }
  } else if (state == 5) {
    if (!text.empty()) {
      text = subject + " " + text;
      state = n == "8" ? 1 : 2;
    }
  }
}

void ConstituentTranslator::ConditionalFlags(std::vector<std::string>& words) {
  if (words.empty()) return;
  ClauseFlags& flags = context_.Flags;
  const std::string& first = words.front();
  const ClauseMark mark = ClauseMarkOf(first);
  const JoinKind join = context_.Words().JoinOf(first);
  const bool ifLike = join == JoinKind::Condition || mark == ClauseMark::EvenIf || mark == ClauseMark::Though;
  if (ifLike || join == JoinKind::Unless) flags.ConditionalClause = -1;
  if (join == JoinKind::Unless) flags.NegatedCondition = -1;
  if (mark == ClauseMark::EvenIf) flags.EvenIfClause = -1;
  if (mark == ClauseMark::Though) flags.ConcessionClause = -1;
  if (mark == ClauseMark::When) flags.WhenClause = -1;
  if (mark == ClauseMark::Because) flags.CauseClause = -1;
  if (mark == ClauseMark::Relative) flags.RelativeClause = -1;
  if (ifLike && words.size() > 1 && IsNegation(words.back())) {
    // "if ... not": the negation goes into the conditional form and is not translated.
    flags.NegatedCondition = -1;
    words.back().clear();
  }
}

void ConstituentTranslator::TranslateWords(Work& work, Constituent part, const std::string& analysed) {
  ClauseContext& clause = context_.Clause;
  const Constituents& c = work.parts;
  const std::string text = TrimmedBlanks(analysed);
  const std::string shown = pane_.Shown(text, context_.Buffers);
  if (!shown.empty()) {
    window_.InsertClausePaneText(work.paneStarted ? kConstituentSeparator + shown : shown);
    work.paneStarted = true;
  }
  std::vector<std::string>& words = context_.Buffers.SentenceWords;
  words = WordsOf(text);
  context_.OnConstituentStart();
  ConditionalFlags(words);

  for (size_t i = 0; i < words.size(); ++i) {
    if (clause.Mood == Mood::Statement && clause.FirstNounClass < SubjectClass::Reordered)
      clause.FirstNounClass = NumberOrZero(c.LastSubjectNid);
    const bool last = i + 1 == words.size();
    std::string word = words[i];
    std::string next = last ? "" : words[i + 1];
    const int wrdPos = part == Constituent::Subject && i == 0 ? 0 : 1;
    const int before = context_.WordRecords.Size();
    std::string t = words_.con1(word, last ? "verb" : "", next, wrdPos, part, "0", false);
    // The word is passed as the list's element, which the translator may rewrite; the next word
    // goes as a copy, so a held word's token stays for its own turn (it reads its noun sense).
    if (i < words.size()) words[i] = word;
    const bool appended = context_.WordRecords.Size() > before;

    // A framed clause asks with its predicate (உனக்குத் தெரியுமா?): its subject takes no ஆ.
    const bool questionEnding = last && clause.Mood > Mood::Statement &&
                                (part == Constituent::VerbGroup ||
                                 (part == Constituent::Subject && c.VerbGroup.size() == 1 && !work.frame));
    const bool exclamation = !questionEnding && work.mood.Vid5Dropped && part == Constituent::Subject;
    // A reflexive that stressed the subject was taken out: the subject's last word takes ஏ.
    const bool stressed = last && part == Constituent::Subject && clause.EmphaticSubject;
    bool ending = false;
    if (questionEnding) {
      t = JoinSuffix(context_, t, kAa.str(), 2);
      ending = true;
    } else if (exclamation || stressed) {
      t = JoinSuffix(context_, t, kEe.str(), 0);
      ending = true;
    } else if (work.call.SubClause == -1 && clause.Mood > Mood::Statement && !work.frame) {
      t = JoinSuffix(context_, t, kAa.str(), 1);
      ending = true;
    }

    if (context_.Word.VerbNegated && !appended) {
      // The negative word came back without a record of its own: it stands after the verb.
      context_.WordRecords.Spare().tword = t;
      context_.Word.VerbNegated = false;
    } else if (ending && appended) {
      context_.WordRecords.LastAppended()->tword = t;
    }
  }
}

// The predicate stands for the whole verb group: its auxiliaries, negation and tense are in it, and
// the link of a condition, cause or time that opened the clause.
void ConstituentTranslator::FramePredicateRecord(Work& work) {
  const std::string predicate = OpenedFramePredicate(context_.Words(), *work.frame, context_.Flags);
  const std::string shown = pane_.Shown(predicate, context_.Buffers);
  window_.InsertClausePaneText(work.paneStarted ? kConstituentSeparator + shown : shown);
  work.paneStarted = true;
  context_.OnConstituentStart();
  WordRecord record;
  record.eword = TrimmedBlanks(work.text.verbGroup);
  record.tword = predicate;
  record.vid = Vid::VerbForm;
  context_.WordRecords.Append(record);
}

void ConstituentTranslator::Render(Work& work, Constituent part) {
  if (part == Constituent::Subject && work.frame) {
    work.heldSubjectRecords = context_.WordRecords;
    return;
  }
  if (part == Constituent::Rest) {
    work.heldRecords = context_.WordRecords;
    return;
  }
  // The person a verb makes, lets, helps or asks to act is said before the act (causative_verbs).
  if (part == Constituent::VerbGroup)
    context_.WordRecords = context_.Clause.PersonVerb != VerbTraits::Complement::None
                               ? JoinPersonFirst(work.heldRecords, context_.WordRecords)
                               : WordRecordList::JoinRestAndVerbGroup(work.heldRecords, context_.WordRecords);
  if (part == Constituent::VerbGroup && work.frame) {
    // The subject's records go first, without their spare.
    std::vector<WordRecord>& records = context_.WordRecords.Items();
    std::vector<WordRecord> subject = work.heldSubjectRecords.Items();
    subject.pop_back();
    records.insert(records.begin(), subject.begin(), subject.end());
  }
  const std::string rendered = RenderTamilRecords(context_, analyzer_.Rules());
  if (rendered.empty()) return;
  std::string& result = work.resultText;
  if (!result.empty()) result += " ";
  // A verb that takes no subject pronoun drops the "atu" of a dummy subject.
  if (result == kAtuBlank.view() && context_.Word.NatVerbFlag) result.clear();
  result += rendered;
}

}  // namespace orunel
