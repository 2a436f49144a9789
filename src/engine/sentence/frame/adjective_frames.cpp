#include "engine/sentence/frame/adjective_frames.h"

#include "dictionary/word_codes.h"
#include "engine/clause/marks.h"
#include "engine/clause/placeholder_tokens.h"
#include "engine/sentence/shared/row_categories.h"
#include "morphology/letter_parts.h"
#include "morphology/verb_letters.h"
#include "platform/byte_text.h"
#include "tamil/letter_codes.h"
#include "tamil/tam_literal.h"
#include "tamil/tam_table_word.h"

namespace orunel {
namespace {

// The word at this row is an adverb that is no verb form (very, now).
bool IsPlainAdverbAt(const SentenceCall& call, int row) {
  return row != kNoRow && IsPlainAdverbRow(call.WordAttributes, row);
}

// Words after the adjective that leave the adjective alone: an adverb or a time (hungry now).
bool LeavesTheAdjectiveAlone(const Lexicon& lexicon, const SentenceCall& call, const PlacedWords& after) {
  return IsPlainAdverbAt(call, after.RowAt(0)) || lexicon.Is(after[0], WordClass::TimeAdverb);
}

// The subject can be hungry or cold: a personal pronoun of a person, or a noun of people or of
// a living thing (the children, the dog); not a thing or a place (the water, the room).
bool IsALivingSubject(const Lexicon& lexicon, const SentenceCall& call, const PlacedWords& subject) {
  if (subject.empty()) return false;
  const std::string& head = subject.words.back();
  if (const WordClassEntry* pronoun = lexicon.Entry(head, WordClass::SubjectPronoun))
    return pronoun->rational;
  const int r = subject.RowAt(subject.size() - 1);
  if (r == kNoRow) return false;
  const int nid = call.WordAttributes.Number(r, kAttrNid);
  const int evid = call.WordAttributes.Number(r, kAttrEvid);
  return nid > Nid::None && nid != Nid::FollowsPronoun &&
         call.WordAttributes.Number(r, kAttrOid) == Oid::Other &&
         (evid == Evid::HumanSingular || evid == Evid::HumanPlural);
}

CaseFrame FrameOfKind(AdjectiveFrameKind kind) {
  switch (kind) {
    case AdjectiveFrameKind::Experiencer:
      return CaseFrame::Experiencer;
    case AdjectiveFrameKind::DativeLike:
      return CaseFrame::DativeLike;
    case AdjectiveFrameKind::DativeKnow:
      return CaseFrame::DativeKnow;
    case AdjectiveFrameKind::Complement:
    case AdjectiveFrameKind::Certainty:
      break;
  }
  return CaseFrame::None;
}

// The question of a Tamil predicate: -ஆ on its last word (பசிக்கிறதா, பழக்கமா, இல்லையா): a
// letter in -உ or a dead consonant becomes its letter in -ஆ, one in -ஐ takes யா, one in -அ, -எ or
// -ஏ the sign ா. A word of no such end is left as it is, as is one that ends in a blank.
std::string AskedForm(const std::string& tam) {
  constexpr TamTableWord kYaa{242, 163};  // யா
  constexpr char kAaSign = static_cast<char>(163);
  constexpr int kGranthaUSign = 167;  // ு after a grantha consonant, a glyph of its own
  constexpr int kDead = 0;
  if (tam.empty() || tam.back() == ' ') return tam;
  if (TamCode(tam.back()) == kGranthaUSign) return tam.substr(0, tam.size() - 1) + kAaSign;
  const LetterParts last = PartsOf(LastLetter(tam));
  if (last.cc <= 0) return tam;
  if (last.vv == kVowelU || last.vv == kDead) {
    const std::string aa = Fuse(last.cc, kVowelAa);
    return aa.empty() ? tam : WithoutLastLetters(tam, 1) + aa;
  }
  if (last.vv == kVowelAi) return tam + kYaa.str();
  if (last.vv == kVowelA || last.vv == kVowelE || last.vv == kVowelEe) return tam + kAaSign;
  return tam;
}

// A clause may open with the word: a subject pronoun or the start of a noun phrase.
bool OpensAClause(const Lexicon& lexicon, const std::string& word) {
  return lexicon.Is(word, WordClass::SubjectPronoun) || lexicon.Is(word, WordClass::Article) ||
         lexicon.Is(word, WordClass::Possessive);
}

}  // namespace

void SpeakersCertainty(const Lexicon& lexicon, std::vector<std::string>& sentenceWords) {
  // The words that hold more than a full stop or question mark, and where each stands.
  constexpr size_t kWordsRead = 6;
  std::vector<std::string> words;
  std::vector<size_t> at;
  words.reserve(kWordsRead);
  at.reserve(kWordsRead);
  for (size_t k = 0; k < sentenceWords.size() && words.size() < kWordsRead; ++k) {
    std::string word(WithoutEndMarks(sentenceWords[k]));
    if (word.empty()) continue;
    words.push_back(std::move(word));
    at.push_back(k);
  }
  if (words.size() < 5) return;
  const WordClassEntry* speaker = lexicon.Entry(words[0], WordClass::SubjectPronoun);
  if (!speaker || speaker->person != 1 || !lexicon.Is(words[1], WordClass::Copula, kPresentTense)) return;
  const AdjectiveFrame* row = lexicon.FrameOf(words[2], words[3]);
  if (!row || row->kind != AdjectiveFrameKind::Certainty) return;
  const size_t clause = words[3] == "that" ? 4 : 3;
  if (clause + 1 >= words.size() || !OpensAClause(lexicon, words[clause])) return;
  // The clause as the sentence writes it, from its first word on, after the row's adverb.
  std::vector<std::string> recast = WordsBetweenBlanks(row->sense);
  recast.insert(recast.end(), sentenceWords.begin() + static_cast<std::ptrdiff_t>(at[clause]),
                sentenceWords.end());
  sentenceWords = std::move(recast);
}

std::optional<FramedClause> FindAdjectiveFrame(const Lexicon& lexicon, const SentenceCall& call,
                                               const Constituents& parts,
                                               const std::vector<std::string>& sentenceWords, Mood mood) {
  // The copula opens the verb group, or the question before the subject.
  const bool asked = mood == Mood::AuxQuestion && !sentenceWords.empty() &&
                     lexicon.Is(sentenceWords.front(), WordClass::Copula);
  if ((mood != Mood::Statement && !asked) || !HasText(parts.Subject)) return std::nullopt;
  const PlacedWords subject = PlacedWithText(parts.Subject, parts.SubjectRows);
  const PlacedWords group = PlacedWithText(parts.VerbGroup, parts.VerbGroupRows);
  const std::string copula = asked ? sentenceWords.front() : (group.empty() ? "" : group[0]);
  const WordClassEntry* be = lexicon.Entry(copula, WordClass::Copula);
  if (!be || (be->tense != kPresentTense && be->tense != kPastTense)) return std::nullopt;
  size_t at = !group.empty() && group[0] == copula ? 1 : 0;
  const PlacedWords rest = PlacedWithText(parts.Rest, parts.RestRows);
  FramedClause clause;
  clause.question = asked;
  clause.tense = be->tense == kPastTense ? FrameTense::Past : FrameTense::Present;
  PlacedWords adverbs;
  for (; at < group.size(); ++at) {
    if (IsNegation(group[at]))
      clause.negated = true;
    else if (IsPlainAdverbAt(call, group.RowAt(at)))
      adverbs.Add(group[at], group.RowAt(at));
    else
      break;
  }
  if (at >= group.size()) return std::nullopt;
  // The words after the adjective: the rest of the group, then the rest of the clause.
  PlacedWords after = group.From(at + 1);
  after.Append(rest);
  const AdjectiveFrame* row = lexicon.FrameOf(group[at], after.empty() ? "" : after[0]);
  if (!row) return std::nullopt;
  clause.frame = FrameOfKind(row->kind);
  if (clause.frame == CaseFrame::None || !IsALivingSubject(lexicon, call, subject)) return std::nullopt;
  PlacedWords thing;
  if (row->preposition.empty()) {
    // hungry now; not tired of waiting, too tired to walk.
    if (!after.empty() && !LeavesTheAdjectiveAlone(lexicon, call, after)) return std::nullopt;
    // What the verb group holds after the adjective goes first (இப்போது மிகவும் பசிக்கிறது).
    thing = group.From(at + 1);
    thing.Append(adverbs);
  } else {
    // The complement runs to the end of the clause: used to the cold, fond of music. A verb is
    // no thing (used to go).
    if (after.size() < 2 || OpensAVerb(lexicon, call, after[1], after.RowAt(1))) return std::nullopt;
    thing = adverbs;
    thing.Append(after.From(1));
    clause.restWordsTaken = rest.size();
    // A person liked or known keeps the object case (எனக்கு அவளைப் பிடிக்கும்).
    if (clause.frame != CaseFrame::Experiencer && adverbs.empty() && after.size() == 2 &&
        lexicon.Is(after[1], WordClass::ObjectPronoun) &&
        lexicon.Entry(after[1], WordClass::ObjectPronoun)->rational)
      clause.personObject = true;
  }
  SetThing(clause, thing);
  SetVerbGroup(clause, group.Slice(0, at + 1));
  clause.adjective = *row;
  clause.fromAdjective = true;
  clause.thingNumber = NumberOfThing(lexicon, call, thing);
  return clause;
}

std::string ExperiencerPredicate(const FramedClause& clause) {
  const AdjectiveFrame& row = clause.adjective;
  const bool past = clause.tense == FrameTense::Past;
  const std::string& statement =
      clause.negated ? (past ? row.pastNegative : row.negative) : (past ? row.past : row.present);
  return clause.question ? AskedForm(statement) : statement;
}

void ChooseAdjectiveComplements(const Lexicon& lexicon, SentenceCall& call,
                                std::vector<std::string>& sentenceWords, const SentenceBuffers& buffers) {
  WordAttributeTable& attrs = call.WordAttributes;
  const int rows = std::min(call.WordRowCount, attrs.Rows());
  bool afterBe = false;
  for (int r = 0; r + 1 < rows; ++r) {
    const std::string& word = attrs.Text(r, kAttrWord);
    if (lexicon.Is(word, WordClass::Copula)) afterBe = true;
    if (!afterBe || !IsPlainAdjectiveRow(attrs, r)) continue;
    const std::string& next = attrs.Text(r + 1, kAttrWord);
    const std::string held = GetTempApp(buffers, word);
    const AdjectiveFrame* row = lexicon.FrameOf(held.empty() ? word : held, next);
    if (!row || row->kind != AdjectiveFrameKind::Complement || row->preposition != next) continue;
    // A mark's key (ohas) stands in the sentence as its marked word.
    const CaseMark mark = CaseMarkOfLookedUp(row->sense);
    const std::string sense = mark == CaseMark::None ? row->sense : MarkWord(mark);
    attrs.Set(r + 1, kAttrWord, sense);
    if (r + 1 < static_cast<int>(sentenceWords.size())) sentenceWords[static_cast<size_t>(r) + 1] = sense;
    if (row->reading.empty()) continue;
    const std::string reading = row->reading;
    attrs.Set(r, kAttrWord, reading);
    if (r < static_cast<int>(sentenceWords.size())) sentenceWords[static_cast<size_t>(r)] = reading;
  }
}

}  // namespace orunel
