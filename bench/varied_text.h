#pragma once
// A long text of distinct sentences for the benchmarks, made deterministically from sentence frames:
// subjects (pronouns, and nouns after a possessive or article) times verbs with their objects times
// tenses, moods and negations, in the vocabulary of the everyday list. The repeated everyday list
// lets memory answer nearly every lookup after its first copy; this text keeps asking the dictionary
// new questions all the way through. The benchmarks check that every sentence translates without a
// question to the user before they time anything.
#include <cstddef>
#include <numeric>
#include <string>
#include <vector>

namespace orunel::bench {

namespace varied {

enum class Person { First, Second, Third, Plural };

struct Subject {
  std::string text;
  Person person;
};

struct Verb {
  const char* base;
  const char* third;       // he ...
  const char* past;        // he ...
  const char* ing;         // he is ...
  const char* participle;  // he has ...
  std::vector<const char*> objects;
};

inline std::vector<Subject> Subjects() {
  std::vector<Subject> subjects{{"i", Person::First},   {"you", Person::Second}, {"he", Person::Third},
                                {"she", Person::Third}, {"we", Person::Plural},  {"they", Person::Plural}};
  for (const char* owner : {"my", "his", "her", "your", "our", "their", "the"})
    for (const char* noun : {"friend", "mother", "father", "brother", "sister", "teacher", "son"})
      subjects.push_back({std::string(owner) + " " + noun, Person::Third});
  return subjects;
}

inline std::vector<Verb> Verbs() {
  return {
      {"eat", "eats", "ate", "eating", "eaten", {"rice", "meat", "the rice", "my rice", "his meat"}},
      {"drink", "drinks", "drank", "drinking", "drunk", {"water", "milk", "tea", "the milk", "her tea"}},
      {"read",
       "reads",
       "read",
       "reading",
       "read",
       {"a book", "the book", "my book", "the letter", "his letter"}},
      {"write", "writes", "wrote", "writing", "written", {"a letter", "the letter", "a story", "her letter"}},
      {"buy", "buys", "bought", "buying", "bought", {"a pen", "a car", "the house", "a book", "a chair"}},
      {"open", "opens", "opened", "opening", "opened", {"the door", "the window", "my door", "his window"}},
      {"close", "closes", "closed", "closing", "closed", {"the door", "the window", "her door"}},
      {"sing", "sings", "sang", "singing", "sung", {"a song", "the song", "his song"}},
      {"sell", "sells", "sold", "selling", "sold", {"the house", "a car", "the table", "my pen"}},
  };
}

// One sentence of the frame: the subject, the verb and its object in one of the tenses.
inline std::string Sentence(const Subject& s, const Verb& v, const char* object, int tense) {
  const bool third = s.person == Person::Third;
  const char* be = s.person == Person::First ? "am" : third ? "is" : "are";
  const char* was = s.person == Person::First || third ? "was" : "were";
  const char* have = third ? "has" : "have";
  const std::string o = std::string(" ") + object;
  const std::string& S = s.text;
  switch (tense) {
    case 0:
      return S + " " + (third ? v.third : v.base) + o;
    case 1:
      return S + " " + v.past + o;
    case 2:
      return S + " " + be + " " + v.ing + o;
    case 3:
      return S + " " + was + " " + v.ing + o;
    case 4:
      return S + " will " + v.base + o;
    case 5:
      return S + " did not " + v.base + o;
    case 6:
      return S + " will not " + v.base + o;
    case 7:
      return S + " " + be + " not " + v.ing + o;
    case 8:
      return S + " " + have + " " + v.participle + o;
    case 9:
      return S + " can " + v.base + o;
    case 10:
      return S + " must " + v.base + o;
    case 11:
      return S + " should " + v.base + o;
    case 12:
      return S + " may " + v.base + o;
    case 13:
      return std::string("did ") + S + " " + v.base + o;
    case 14:
      return std::string("will ") + S + " " + v.base + o;
    default:
      return std::string(third ? "does " : "do ") + S + " " + v.base + o;
  }
}

inline constexpr int kTenses = 16;

}  // namespace varied

// Every sentence of the frames once, in an order that mixes subjects, verbs and tenses; the same
// list on every call.
inline std::vector<std::string> VariedSentences() {
  const std::vector<varied::Subject> subjects = varied::Subjects();
  const std::vector<varied::Verb> verbs = varied::Verbs();
  std::vector<std::string> sentences;
  for (int tense = 0; tense < varied::kTenses; ++tense)
    for (const varied::Verb& verb : verbs)
      for (const char* object : verb.objects)
        for (const varied::Subject& subject : subjects)
          sentences.push_back(varied::Sentence(subject, verb, object, tense));
  // A fixed stride prime to the count visits every sentence once, far from its neighbours.
  std::vector<std::string> mixed;
  mixed.reserve(sentences.size());
  size_t stride = 7919;
  while (std::gcd(stride, sentences.size()) != 1) stride += 2;
  for (size_t k = 0, at = 0; k < sentences.size(); ++k, at = (at + stride) % sentences.size())
    mixed.push_back(sentences[at]);
  return mixed;
}

// The first count varied sentences as one text, as the user would type it.
inline std::string VariedText(size_t count) {
  const std::vector<std::string> sentences = VariedSentences();
  std::string text;
  for (size_t k = 0; k < count && k < sentences.size(); ++k) text += sentences[k] + ". ";
  return text;
}

}  // namespace orunel::bench
