#include "engine/sentence/text/rewrite_ladder.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <string_view>

#include "engine/clause/marks.h"
#include "platform/byte_text.h"

namespace orunel {
namespace {

// Letters (also those of the Windows-1252 upper half), digits and the apostrophe belong to a word.
bool IsWordChar(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '\'' ||
         byte >= 192;
}

// Where a rewrite may apply.
enum class Edge : unsigned char {
  Anywhere,
  WordStart,    // the match begins a word
  WordEnd,      // the match ends a word
  WholeWord,    // both
  NotInNumber,  // not between two digits (the thousands comma)
};

struct Rewrite {
  const char* find;
  const char* replacement;
  Edge edge;
  bool ignoreCase;
};

// The comma before a passage token compares exactly.
constexpr Rewrite kPassageComma = {",  \x01SSB", " the \x01SSB", Edge::Anywhere, false};

// "by" as a word becomes the agent mark.
Rewrite ByRule() {
  return {"by", MarkWord(CaseMark::Agent), Edge::WholeWord, true};
}

// A clause translated again after its ability phrase was read (a half of a compound sentence:
// "i can swim and she can dance") holds the ability's mark: its doer is the agent (அவளால்).
Rewrite AbilityAsAgentRule() {
  return {MarkWord(PhraseMark::Ability), MarkWord(CaseMark::Agent), Edge::WholeWord, false};
}

constexpr std::array<Rewrite, 53> kContractions = {{
    // Before "been" "'s" is "has": "he's been ill" is a perfect, which "he is been" never reads as.
    {"he's been", "he has been", Edge::WholeWord, true},
    {"she's been", "she has been", Edge::WholeWord, true},
    {"it's been", "it has been", Edge::WholeWord, true},
    {"that's been", "that has been", Edge::WholeWord, true},
    {"there's been", "there has been", Edge::WholeWord, true},
    {"it's", "it is", Edge::WholeWord, true},
    // "let's" is "let us" (நாம் போகலாம்), not the possessive of "let".
    {"let's", "let us", Edge::WholeWord, true},
    {"that's", "that is", Edge::WholeWord, true},
    {"\"ve", " have", Edge::WordEnd, true},
    // 'm, 're and 'll reach the ladder as 've does (the apostrophe a double quote); left alone,
    // the double quote opened a passage and "i'm happy" lost its words.
    {"\"m", " am", Edge::WordEnd, true},
    {"\"re", " are", Edge::WordEnd, true},
    {"\"ll", " will", Edge::WordEnd, true},
    // After a pronoun or a question word "'s" is "is", not the possessive.
    {"he's", "he is", Edge::WholeWord, true},
    {"she's", "she is", Edge::WholeWord, true},
    {"what's", "what is", Edge::WholeWord, true},
    {"where's", "where is", Edge::WholeWord, true},
    {"who's", "who is", Edge::WholeWord, true},
    {"how's", "how is", Edge::WholeWord, true},
    {"when's", "when is", Edge::WholeWord, true},
    {"why's", "why is", Edge::WholeWord, true},
    {"there's", "there is", Edge::WholeWord, true},
    {"here's", "here is", Edge::WholeWord, true},
    {"'s", " s", Edge::WordEnd, true},
    // "'d" before a verb is "would" (i'd like); it reaches the ladder as "d after a double quote.
    {"\"d", " would", Edge::WordEnd, true},
    {"ain't", "am not", Edge::WholeWord, true},
    {"wasnt", "was  not", Edge::WholeWord, true},
    {"werent", "were not", Edge::WholeWord, true},
    {"isnt", "is not", Edge::WholeWord, true},
    {"arent", "are not", Edge::WholeWord, true},
    {"cannt", "can not", Edge::WholeWord, true},
    {"can't", "can not", Edge::WholeWord, true},
    {"cant", "can not", Edge::WholeWord, true},
    {"cannot", "can not", Edge::WholeWord, true},
    {"couldnt", "could not", Edge::WholeWord, true},
    {"willnt", "will not", Edge::WholeWord, true},
    {"won't", "will not", Edge::WholeWord, true},
    {"wont", "will not", Edge::WholeWord, true},
    {"wouldnt", "would not", Edge::WholeWord, true},
    {"shallnt", "shall not", Edge::WholeWord, true},
    {"shan't", "shall not", Edge::WholeWord, true},
    {"maynt", "may not", Edge::WholeWord, true},
    {"mightnt", "might not", Edge::WholeWord, true},
    {"mustnt", "must not", Edge::WholeWord, true},
    {"doesnt", "does not", Edge::WholeWord, true},
    {"didnt", "did not", Edge::WholeWord, true},
    {"havent", "have not", Edge::WholeWord, true},
    {"hasnt", "has not", Edge::WholeWord, true},
    {"hadnt", " had not", Edge::WholeWord, true},
    {"oughtnt ", "ought not ", Edge::WordStart, true},
    {"shouldnt", "should not", Edge::WholeWord, true},
    {"usednt", "used not", Edge::WholeWord, true},
    {"n't", " not", Edge::WordEnd, true},
    {"hon'ble", "honourable", Edge::WholeWord, true},
}};

// "never" is an adverb (oru poo tu m) that also negates: the negation mark before it makes the
// clause negative, as Tamil says it (he never came: a va n oru poo tu m va ra vi l lai).
Rewrite NeverRule() {
  static const std::string replacement = std::string(NegationMark()) + " never";
  return {"never", replacement.c_str(), Edge::WholeWord, true};
}

constexpr Rewrite kComma = {",", " and ", Edge::NotInNumber, true};

bool EdgeHolds(const std::string& text, size_t at, size_t length, Edge edge) {
  const bool wordBefore = at > 0 && IsWordChar(text[at - 1]);
  const bool wordAfter = at + length < text.size() && IsWordChar(text[at + length]);
  switch (edge) {
    case Edge::Anywhere:
      return true;
    case Edge::WordStart:
      return !wordBefore;
    case Edge::WordEnd:
      return !wordAfter;
    case Edge::WholeWord:
      return !wordBefore && !wordAfter;
    case Edge::NotInNumber:
      return !(at > 0 && IsDigit(text[at - 1]) && at + length < text.size() && IsDigit(text[at + length]));
  }
  return true;
}

bool RuleMatchesAt(const std::string& text, size_t at, const Rewrite& rule) {
  const std::string_view find = rule.find;
  return TextMatchesAt(text, at, find, rule.ignoreCase) && EdgeHolds(text, at, find.size(), rule.edge);
}

// The first place from at on where the rule matches, or the text's size. Every rule is tried on
// every sentence and most find nothing: only the places that hold the rule's first character (in
// either case where case is ignored) are tried.
size_t NextMatch(const std::string& text, size_t at, const Rewrite& rule) {
  const char first = rule.ignoreCase ? LowerAscii(rule.find[0]) : rule.find[0];
  const char other = rule.ignoreCase && IsAsciiLetter(first) ? static_cast<char>(first - 'a' + 'A') : first;
  const char* begin = text.data();
  const size_t size = text.size();
  while (at < size) {
    const void* found = std::memchr(begin + at, first, size - at);
    size_t place = found ? static_cast<size_t>(static_cast<const char*>(found) - begin) : size;
    if (other != first)
      if (const void* upper = std::memchr(begin + at, other, place - at))
        place = static_cast<size_t>(static_cast<const char*>(upper) - begin);
    if (place >= size || RuleMatchesAt(text, place, rule)) return place;
    at = place + 1;
  }
  return size;
}

// Matches are found in the text as it was, left to right, without overlapping. Most rules find
// nothing in a sentence, which is then left as it is. True when the rule rewrote something.
bool Apply(std::string& text, const Rewrite& rule) {
  size_t at = NextMatch(text, 0, rule);
  if (at >= text.size()) return false;
  const size_t findSize = std::string_view(rule.find).size();
  std::string result(text, 0, at);
  while (at < text.size()) {
    result += rule.replacement;
    const size_t next = NextMatch(text, at + findSize, rule);
    result.append(text, at + findSize, next - (at + findSize));
    at = next;
  }
  text = std::move(result);
  return true;
}

// "by" becomes the preposition token only when it (or the ability's mark) stands as a word after
// a blank somewhere.
bool HasByAfterBlank(const std::string& text) {
  for (size_t at = FindNoCase(text, " by"); at != std::string::npos; at = FindNoCase(text, " by", at + 1))
    if (EdgeHolds(text, at + 1, 2, Edge::WordEnd)) return true;
  const std::string ability = MarkWord(PhraseMark::Ability);
  for (size_t at = text.find(" " + ability); at != std::string::npos; at = text.find(" " + ability, at + 1))
    if (EdgeHolds(text, at + 1, ability.size(), Edge::WordEnd)) return true;
  return false;
}

// ", and" became "and and": one "and" joins the clauses (the second one left the first clause
// with an "and" of its own, and its last noun took உம்).
void CollapseDoubledAnd(std::string& text) {
  for (size_t at = FindNoCase(text, "and "); at != std::string::npos; at = FindNoCase(text, "and ", at + 1)) {
    if (!EdgeHolds(text, at, 3, Edge::WholeWord)) continue;
    const size_t next = text.find_first_not_of(' ', at + 3);
    if (next == std::string::npos || !TextMatchesAt(text, next, "and", true) ||
        !EdgeHolds(text, next, 3, Edge::WholeWord))
      continue;
    text.erase(at + 3, next + 3 - (at + 3));
  }
}

// The negative pronouns that are no determiner (nobody, no one, nothing, nowhere) negate their
// clause as "never" does: the negation mark goes before them (i saw nothing: naa n e tai yu m
// paa r kka vi l lai). After "of" or "from" the word is where something comes from (out of
// nowhere), a phrase that asks no negation: a source-preposition. A person or thing that opens the sentence
// or a clause (after a comma or a conjunction) is its subject, which the subject's reading negates already
// (nobody came, so far nobody has called, he knocked but nobody answered).
void MarkNegativePronouns(const Lexicon& lexicon, std::string& text) {
  static const std::string marked = std::string(NegationMark()) + " ";
  // A negative of two words (no one) is one word of the lexicon: its words are read together.
  std::vector<std::string_view> twoWordNegatives;
  for (const std::string& negative : lexicon.Members(WordClass::Negative))
    if (negative.find(' ') != std::string::npos) twoWordNegatives.push_back(negative);
  std::string previous;
  size_t at = 0;
  while (at < text.size()) {
    if (!IsWordChar(text[at])) {
      // After a comma (so far, nobody has called) a clause opens.
      if (text[at] != ' ') previous.clear();
      ++at;
      continue;
    }
    size_t end = at;
    while (end < text.size() && IsWordChar(text[end])) ++end;
    for (const std::string_view negative : twoWordNegatives)
      if (negative.find(' ') == end - at && TextMatchesAt(text, at, negative, true) &&
          EdgeHolds(text, at, negative.size(), Edge::WholeWord)) {
        end = at + negative.size();
        break;
      }
    std::string word = LowerAscii(text.substr(at, end - at));
    if (lexicon.Is(word, WordClass::Negative) && !lexicon.Is(word, WordClass::Determiner) &&
        !lexicon.Is(previous, WordClass::SourcePreposition)) {
      const bool opensClause = previous.empty() || lexicon.Is(previous, WordClass::Conjunction);
      const bool subjectOpening = opensClause && (lexicon.Is(word, WordClass::IndefinitePerson) ||
                                                  lexicon.Is(word, WordClass::IndefiniteThing));
      if (!subjectOpening) {
        text.insert(at, marked);
        end += marked.size();
      }
    }
    previous = std::move(word);
    at = end;
  }
}

// The bytes a text holds, upper-case letters as lower case.
using ByteSet = std::bitset<256>;
ByteSet FoldedBytesOf(const std::string& text) {
  ByteSet bytes;
  for (const char c : text) bytes.set(static_cast<unsigned char>(LowerAscii(c)));
  return bytes;
}

// A rule matches only where the text holds every byte of what it finds.
bool MayMatch(const ByteSet& bytes, const Rewrite& rule) {
  for (const char* c = rule.find; *c != '\0'; ++c)
    if (!bytes.test(static_cast<unsigned char>(LowerAscii(*c)))) return false;
  return true;
}

// Most sentences hold no contraction: the rules whose bytes the sentence lacks are not scanned for.
void ApplyContractions(std::string& text) {
  ByteSet bytes = FoldedBytesOf(text);
  for (const Rewrite& rule : kContractions)
    if (MayMatch(bytes, rule) && Apply(text, rule)) bytes = FoldedBytesOf(text);
}

}  // namespace

void RewritePassageComma(std::string& sentence) {
  Apply(sentence, kPassageComma);
}

void MarkAgentBy(std::string& sentence) {
  if (!HasByAfterBlank(sentence)) return;
  Apply(sentence, ByRule());
  Apply(sentence, AbilityAsAgentRule());
}

void RewriteContractions(const Lexicon& lexicon, std::string& sentence) {
  ApplyContractions(sentence);
  Apply(sentence, NeverRule());
  MarkNegativePronouns(lexicon, sentence);
}

void RewriteCommasAsAnd(std::string& sentence) {
  Apply(sentence, kComma);
}

void JoinDoubledAnd(std::string& sentence) {
  CollapseDoubledAnd(sentence);
}

std::string ExpandContractions(std::string& Text) {
  ApplyContractions(Text);
  return Text;
}

void CompactWords(std::vector<std::string>& words) {
  const auto kept = std::remove(words.begin(), words.end(), std::string());
  // A list of empty items only is left as it is.
  if (kept == words.begin()) return;
  words.erase(kept, words.end());
}

}  // namespace orunel
