#include "engine/sentence/words/wish_clauses.h"

#include <algorithm>
#include <optional>

namespace orunel {
namespace {

// The longest phrase that names the one who is to act: a pronoun, or a noun with what opens it
// (the students, my father, her son).
constexpr size_t kLongestPerson = 3;

// A word of the phrase that names the person: an object pronoun, what opens a noun phrase, or a
// noun that is no verb's form here.
bool PersonWord(const Lexicon& lexicon, const std::string& word, const WishWords& dictionary) {
  if (word.empty() || lexicon.Is(word, WordClass::InfinitiveMarker)) return false;
  if (lexicon.Is(word, WordClass::ObjectPronoun) || lexicon.Is(word, WordClass::Article) ||
      lexicon.Is(word, WordClass::Determiner) || lexicon.Is(word, WordClass::Possessive))
    return true;
  return dictionary.namesANoun(word);
}

// Where the "to" after the person of the wish verb at verb stands; nothing when the words there are
// no person and "to" before a verb.
std::optional<size_t> ToAfterPerson(const Lexicon& lexicon, const std::vector<std::string>& words,
                                    size_t verb, const WishWords& dictionary) {
  for (size_t to = verb + 2; to <= verb + 1 + kLongestPerson && to + 1 < words.size(); ++to) {
    if (!PersonWord(lexicon, words[to - 1], dictionary)) return std::nullopt;
    if (!lexicon.Is(words[to], WordClass::InfinitiveMarker)) continue;
    if (!dictionary.namesAVerb(words[to + 1])) return std::nullopt;
    // A pronoun stands alone (want you to go), never before more person words.
    if (to - verb > 2 && lexicon.Is(words[verb + 1], WordClass::ObjectPronoun) &&
        !lexicon.Is(words[verb + 1], WordClass::Possessive))
      return std::nullopt;
    return to;
  }
  return std::nullopt;
}

// "would you like to": "do you want to".
bool RecastOfferedAct(const Lexicon& lexicon, std::vector<std::string>& words) {
  if (words.size() < 5 || words[0] != "would" || !lexicon.Is(words[1], WordClass::SubjectPronoun) ||
      words[2] != "like" || !lexicon.Is(words[3], WordClass::InfinitiveMarker))
    return false;
  words[0] = "do";
  words[2] = "want";
  return true;
}

}  // namespace

bool RecastWishClauses(const Lexicon& lexicon, std::vector<std::string>& words, const WishWords& dictionary) {
  if (RecastOfferedAct(lexicon, words)) return true;
  // The clause wished for has its "to" after the person, before a verb: a verb with no such "to"
  // after it is no wish verb here, and its traits are not looked up.
  std::vector<size_t> markers;
  for (size_t at = 2; at + 1 < words.size(); ++at)
    if (lexicon.Is(words[at], WordClass::InfinitiveMarker)) markers.push_back(at);
  if (markers.empty()) return false;
  auto markerAfterPerson = [&](size_t verb) {
    return std::any_of(markers.begin(), markers.end(),
                       [&](size_t at) { return at >= verb + 2 && at <= verb + 1 + kLongestPerson; });
  };
  for (size_t verb = 0; verb + 3 < words.size(); ++verb) {
    if (words[verb].empty() || !markerAfterPerson(verb) ||
        dictionary.traitsOf(words[verb]).complement != VerbTraits::Complement::Wish)
      continue;
    // "would like" is "want" (phrase matching): the wish of the verb group's "like".
    const std::optional<size_t> to = ToAfterPerson(lexicon, words, verb, dictionary);
    if (!to) continue;
    // The one who is to act is the subject of the clause wished for: "me" is "i".
    if (*to == verb + 2) {
      const WordClassEntry* pronoun = lexicon.Entry(words[verb + 1], WordClass::ObjectPronoun);
      if (pronoun && !pronoun->pronoun.empty()) words[verb + 1] = pronoun->pronoun;
    }
    words[*to] = "must";
    words.insert(words.begin() + static_cast<std::ptrdiff_t>(verb) + 1, "that");
    return true;
  }
  return false;
}

}  // namespace orunel
