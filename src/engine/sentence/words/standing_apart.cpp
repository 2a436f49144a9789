#include "engine/sentence/words/standing_apart.h"

#include <algorithm>
#include <cstddef>

#include "engine/clause/marks.h"
#include "platform/byte_text.h"

namespace orunel {
namespace {

// An opener runs to three words (by the way); a vocative is one.
constexpr size_t kMaxOpenerWords = 3;
// A noun phrase that names the words before it (our teacher, a doctor) runs to four words.
constexpr size_t kMaxApposedWords = 4;

bool IsOnlyLetters(const std::string& word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return IsAsciiLetter(c); });
}

// The finite verb of a tag: is, can, did, have, will ...
bool IsTagVerb(const Lexicon& lexicon, const std::string& word) {
  return lexicon.Is(word, WordClass::Auxiliary) || lexicon.Is(word, WordClass::Modal) ||
         lexicon.Is(word, WordClass::Copula) || lexicon.Is(word, WordClass::DoAuxiliary) ||
         lexicon.Is(word, WordClass::PerfectAuxiliary);
}

// "sir, your car is ready": a subject's determiner after a person opens a clause, unless an "and"
// after it makes the person one of a list (john, his wife and his son came).
bool OpensASubjectAlone(const Lexicon& lexicon, const std::string& word,
                        const std::vector<std::string>& words) {
  return (lexicon.Is(word, WordClass::Possessive) || lexicon.Is(word, WordClass::Article) ||
          lexicon.Is(word, WordClass::Demonstrative)) &&
         std::none_of(words.begin(), words.end(), [&lexicon](const std::string& w) {
           return lexicon.Is(w, WordClass::AdditiveCoordinator);
         });
}

// A word that stands before its noun (a, my, this) or a preposition: no sentence opens with it
// alone before a comma.
bool OpensANounPhrase(const Lexicon& lexicon, const std::string& word) {
  return lexicon.Is(word, WordClass::Article) || lexicon.Is(word, WordClass::Possessive) ||
         lexicon.Is(word, WordClass::Demonstrative) || lexicon.EndingOf(word) != nullptr;
}

// The first word of what a noun phrase may name: a name or a noun, or the article or possessive
// before one (arun, my friend), not a conjunction's clause (when he came).
bool MayBeNamed(const Lexicon& lexicon, const std::string& word) {
  return !lexicon.InAnyClass(word) || lexicon.Is(word, WordClass::Article) ||
         lexicon.Is(word, WordClass::Possessive);
}

// A word that may open the clause after a vocative: a pronoun, a question word, an auxiliary, a
// command's verb, or an opener of its own (selvi, please close the window).
bool MayFollowVocative(const Lexicon& lexicon, const ApartQuestions& ask, const std::string& word) {
  return lexicon.Is(word, WordClass::SubjectPronoun) || lexicon.Is(word, WordClass::QuestionWord) ||
         IsTagVerb(lexicon, word) || lexicon.Is(word, WordClass::Opener) || ask.namesAVerb(word);
}

using WordIt = std::vector<std::string>::iterator;

// The first word of a clause of its own: its subject (a pronoun, an article, a possessive, a
// demonstrative, a quantifier, a question word, "there"), its verb (an auxiliary, a command's
// verb, "please"), or a time adverb before them (now we can start). A noun or a name is none: the
// comma before it joins a list (apples, oranges and bananas).
bool OpensAClause(const Lexicon& lexicon, const ApartQuestions& ask, const std::string& word) {
  for (WordClass opens :
       {WordClass::SubjectPronoun, WordClass::Article, WordClass::Possessive, WordClass::Demonstrative,
        WordClass::Quantifier, WordClass::QuestionWord, WordClass::PlaceDemonstrative, WordClass::TimeAdverb,
        WordClass::RequestMarker, WordClass::IndefinitePerson, WordClass::IndefiniteThing})
    if (lexicon.Is(word, opens)) return true;
  return IsTagVerb(lexicon, word) || ask.namesAVerb(word);
}

// A list's words before the verb hold its "and" or "or" (red, green and blue are colours): the
// comma there joins.
bool ListBeforeVerb(const Lexicon& lexicon, const ApartQuestions& ask, WordIt from, WordIt end) {
  for (WordIt it = from; it != end; ++it) {
    if (IsTagVerb(lexicon, *it) || ask.formsAVerb(*it)) return false;
    if (lexicon.Is(*it, WordClass::Coordinator)) return true;
  }
  return false;
}

// A comma in a list or before a clause of its own joins, as "and" (", and" keeps one).
void JoinAsAnd(std::vector<std::string>& words, WordIt mark) {
  if (mark + 1 != words.end() && mark[1] == "and")
    words.erase(mark);
  else
    *mark = "and";
}

// A noun phrase opened by an article, a possessive or a determiner (our teacher, a doctor), not a
// name on its own.
bool Determined(const Lexicon& lexicon, const std::string& word) {
  return lexicon.Is(word, WordClass::Article) || lexicon.Is(word, WordClass::Possessive) ||
         lexicon.Is(word, WordClass::Determiner);
}

// "arun <,> our teacher <,> is kind": a noun phrase between the two marks before the verb names
// the words before it; the clause's subject is one phrase whose noun is the name, or the first
// phrase where neither is a name, and the other phrase stands before it with ஆன (எங்கள்
// ஆசிரியரான அருண், மருத்துவரான என் நண்பர்), its article left out.
bool NameApposed(const Lexicon& lexicon, const ApartQuestions& ask, std::vector<std::string>& words,
                 WordIt first) {
  const auto second = std::find(first + 1, words.end(), MarkWord(ClauseMark::Opening));
  if (second == words.end() || second + 1 == words.end() || first == words.begin()) return false;
  const std::string& verb = second[1];
  if (!(IsTagVerb(lexicon, verb) || ask.formsAVerb(verb))) return false;
  auto named = first + 1;
  if (named == second || !MayBeNamed(lexicon, *named)) return false;
  if (lexicon.Is(*named, WordClass::Article)) ++named;
  if (named == second) return false;
  std::vector<std::string> head(words.begin(), first);
  std::vector<std::string> apposed(named, second);
  // "our neighbour <,> sita <,> is a doctor": the name is the noun, our neighbour names her.
  if (Determined(lexicon, head.front()) && !Determined(lexicon, first[1])) {
    if (lexicon.Is(head.front(), WordClass::Article)) head.erase(head.begin());
    if (head.empty()) return false;
    std::swap(head, apposed);
  }
  std::vector<std::string> subject = std::move(head);
  subject.emplace_back(MarkWord(CaseMark::Being));
  subject.insert(subject.end(), apposed.begin(), apposed.end());
  subject.insert(subject.end(), second + 1, words.end());
  words = std::move(subject);
  return true;
}

}  // namespace

void MarkOpeningComma(const Lexicon& lexicon, std::string& sentence) {
  const size_t comma = sentence.find(',');
  if (comma == std::string::npos || sentence.find_first_not_of(' ', comma + 1) == std::string::npos) return;
  const std::vector<std::string> words = WordsBetweenBlanks(sentence.substr(0, comma));
  if (words.empty() || words.size() > kMaxOpenerWords) return;
  const bool opener = lexicon.Is(JoinWithBlanks(words), WordClass::Opener);
  // Any one word may open the sentence apart (great, sure, look): set_apart reads it by what
  // follows.
  const bool mayCall = words.size() == 1 && IsOnlyLetters(words[0]) && !OpensANounPhrase(lexicon, words[0]);
  // "arun, our teacher, is kind": a noun phrase between two commas may name the words before it.
  const size_t second = sentence.find(',', comma + 1);
  const size_t between = second == std::string::npos
                             ? 0
                             : WordsBetweenBlanks(sentence.substr(comma + 1, second - comma - 1)).size();
  const bool mayName = MayBeNamed(lexicon, words.front()) && between >= 1 && between <= kMaxApposedWords &&
                       sentence.find_first_not_of(' ', second + 1) != std::string::npos;
  if (!opener && !mayCall && !mayName) return;
  const std::string mark = std::string(" ") + MarkWord(ClauseMark::Opening) + " ";
  if (mayName && !opener) sentence.replace(second, 1, mark);
  sentence.replace(comma, 1, mark);
}

void MarkQuestionTag(const Lexicon& lexicon, std::string& sentence) {
  // The tag's comma, or the mark the opening comma rule made of it (ravi, you are tall, are not you).
  const std::string opening = MarkWord(ClauseMark::Opening);
  const size_t mark = sentence.rfind(opening);
  size_t comma = sentence.rfind(',');
  size_t after = comma + 1;
  if (mark != std::string::npos && (comma == std::string::npos || mark > comma)) {
    comma = mark;
    after = mark + opening.size();
  }
  if (comma == std::string::npos || sentence.find_first_not_of(' ') >= comma) return;
  const std::vector<std::string> tag = WordsBetweenBlanks(sentence.substr(after));
  const bool negative = tag.size() == 3 && IsNegation(tag[1]);
  if (tag.size() != 2 && !negative) return;
  const std::string& pronoun = tag.back();
  if (!IsTagVerb(lexicon, tag.front()) ||
      !(lexicon.Is(pronoun, WordClass::SubjectPronoun) || pronoun == "there"))
    return;
  std::string clause = sentence.substr(0, comma);
  while (!clause.empty() && clause.back() == ' ') clause.pop_back();
  sentence = clause + " " + MarkWord(negative ? ClauseMark::TagNot : ClauseMark::TagSo);
}

void SetApartOpeningAndTag(const Lexicon& lexicon, const ApartQuestions& ask, std::vector<std::string>& words,
                           SentenceCall& call) {
  if (!words.empty()) {
    const ClauseMark tag = ClauseMarkOf(words.back());
    if (tag == ClauseMark::TagNot || tag == ClauseMark::TagSo) {
      call.Tag = tag;
      words.pop_back();
    }
  }
  const auto mark = std::find(words.begin(), words.end(), MarkWord(ClauseMark::Opening));
  if (mark == words.end()) return;
  std::vector<std::string> opening;
  std::copy_if(words.begin(), mark, std::back_inserter(opening),
               [](const std::string& w) { return !w.empty(); });
  const auto next = std::find_if(mark + 1, words.end(), [](const std::string& w) { return !w.empty(); });
  if (next != words.end() && !opening.empty()) {
    const std::string joined = JoinWithBlanks(opening);
    // "john, who lives here, is ..." opens a clause about john, not a question to him.
    const bool relative = lexicon.Is(*next, WordClass::Relative) &&
                          std::find(mark + 1, words.end(), MarkWord(ClauseMark::Opening)) != words.end();
    const bool person = opening.size() == 1 && ask.namesAPerson(joined) && !relative;
    if (opening.size() == 1 && lexicon.Is(joined, WordClass::TimeAdverb) &&
        !lexicon.Is(*next, WordClass::TimeAdverb)) {
      // "yesterday, i met him": the time stays in its clause, where Tamil says it too.
      words.erase(mark);
    } else if (lexicon.Is(joined, WordClass::Opener) || (person && MayFollowVocative(lexicon, ask, *next))) {
      call.Opening = joined;
      call.OpeningCallsMany = person && ask.namesMany(joined);
      words.erase(words.begin(), mark + 1);
    } else if (NameApposed(lexicon, ask, words, mark)) {
      // the noun phrase names the subject: one constituent
    } else if (person && OpensASubjectAlone(lexicon, *next, words)) {
      call.Opening = joined;
      call.OpeningCallsMany = ask.namesMany(joined);
      words.erase(words.begin(), mark + 1);
    } else if (opening.size() == 1 && !person && !relative && OpensAClause(lexicon, ask, *next) &&
               !ListBeforeVerb(lexicon, ask, next, words.end()) && !lexicon.EndingOf(joined) &&
               !(ask.namesAVerb(joined) && (IsTagVerb(lexicon, *next) || ask.namesAVerb(*next)))) {
      // Any one word before a clause of its own opens the sentence by its place, whatever its
      // class (great, now we can start: அருமை, இப்போது நாம் தொடங்கலாம்); not a preposition,
      // whose ending would stand alone, nor a command before another (walk, don't run).
      call.Opening = joined;
      words.erase(words.begin(), mark + 1);
    } else {
      JoinAsAnd(words, mark);
    }
  } else {
    JoinAsAnd(words, mark);
  }
  // A second mark that names nothing joins too.
  const auto second = std::find(words.begin(), words.end(), MarkWord(ClauseMark::Opening));
  if (second != words.end()) JoinAsAnd(words, second);
}

}  // namespace orunel
