#pragma once
// A small dictionary for the sentence translator's tests, a translator whose clause phases are
// watched (they record what the lookup left them), and a test base that builds both.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/clause/translation_context.h"
#include "engine/sentence/sentence_translator.h"
#include "engine/support/scripted_host.h"
#include "support/fixture_dictionary.h"
#include "tamil/unicode_tamil.h"

namespace orunel::testing {

// Columns: eword tword vid nid evid pid oid tense altword wordid. "he", "what" and "who" carry
// oid 5, so they open the Oid5Words list.
inline const std::string kSentenceWords = std::string(kWordHeader) +
                                          "tree\tமரம்\t0\t8\t2\t0\t0\t0\ttrees\t1\n"
                                          "man\tமனிதன்\t0\t5\t0\t0\t0\t0\tmen\t2\n"
                                          "bus\tபேருந்து\t0\t8\t2\t0\t0\t0\tbuses\t3\n"
                                          "smith\tஸ்மித்\t0\t5\t0\t0\t0\t0\t\t4\n"
                                          "reason\tகாரணம்\t0\t8\t2\t0\t0\t0\treasons\t5\n"
                                          "fast\tவேகம்\t0\t8\t2\t0\t2\t0\t\t6\n"
                                          "slowly\tமெதுவாக\t0\t0\t0\t0\t3\t0\t\t7\n"
                                          "today\tஇன்று\t0\t0\t0\t0\t3\t0\t\t8\n"
                                          "tall\tஉயரமான\t0\t0\t0\t0\t2\t0\t\t9\n"
                                          "he\tஅவன்\t0\t5\t0\t0\t5\t0\t\t\n"
                                          "what\tஎன்ன\t0\t0\t0\t0\t5\t0\t\t\n"
                                          "who\tயார்\t0\t0\t0\t0\t5\t0\t\t\n"
                                          "which\tஎது\t0\t0\t0\t0\t5\t0\t\t\n"
                                          "you\tநீ\t0\t6\t0\t0\t1\t0\t\t\n"
                                          "i\tநான்\t0\t1\t0\t0\t1\t0\t\t\n"
                                          "me\tஎன்னை\t0\t1\t0\t0\t1\t0\t\t\n"
                                          "it\tஅது\t0\t8\t0\t0\t1\t0\t\t\n"
                                          "her\tஅவள்\t0\t4\t0\t0\t1\t0\t\t\n"
                                          "the\t\t0\t0\t0\t0\t0\t0\t\t\n"
                                          "a\t\t0\t0\t0\t0\t0\t0\t\t\n"
                                          "as\tஆக\t0\t0\t0\t0\t0\t0\t\t\n"
                                          "and\tமற்றும்\t0\t0\t0\t0\t0\t0\t\t\n"
                                          "not\tஇல்லை\t6\t0\t0\t0\t0\t0\t\t\n"
                                          "at\tஇல்\t0\t0\t0\t1\t0\t0\t\t\n"
                                          "for\tக்கு\t0\t0\t0\t1\t0\t0\t\t\n"
                                          "to\tக்கு\t0\t0\t0\t1\t0\t0\t\t\n"
                                          "oby\tஆல்\t0\t0\t0\t1\t0\t0\t\t\n"
                                          "is\tஇரு\t5\t0\t0\t0\t0\t0\t\t\n"
                                          "was\tஇரு\t5\t0\t0\t0\t0\t1\t\t\n"
                                          "swim\t \t1\t0\t0\t0\t0\t0\tswims\t10\n"
                                          "swimming\t \t2\t0\t0\t0\t0\t3\t\t10\n"
                                          "run\t \t1\t0\t0\t0\t0\t0\truns\t11\n"
                                          "run\t \t1\t0\t0\t0\t0\t2\t\t11\n"
                                          "came\t \t1\t0\t0\t0\t0\t1\t\t12\n"
                                          "went\t \t1\t0\t0\t0\t0\t1\t\t13\n"
                                          "met\t \t1\t0\t0\t0\t0\t1\t\t14\n"
                                          "looking\t \t2\t0\t0\t0\t0\t3\t\t15\n"
                                          "saw\t \t1\t0\t0\t0\t0\t1\t\t16\n"
                                          "play\t \t1\t0\t0\t0\t0\t0\tplays\t17\n"
                                          "carried\t \t1\t0\t0\t0\t0\t2\t\t18\n"
                                          "baby\tகுழந்தை\t0\t5\t0\t0\t0\t0\tbabies\t19\n"
                                          "by\tஆல்\t0\t0\t0\t1\t0\t0\t\t\n"
                                          "no\tஇல்லை\t0\t0\t0\t0\t0\t0\t\t\n"
                                          "wrd000005\tமுடியும்\t0\t0\t0\t0\t0\t0\t\t\n";

inline const std::string kSentenceVerbs =
    "Wordid\ttword\tNoOfformat\tIntrans\ttrans\n"
    "10\tநீந்து\t1\t\t0\n"
    "11\tஓடு\t1\t\t0\n"
    "17\tவிளையாடு\t1\t\t0\n";

inline const std::string kSentenceAmbigue = std::string(kAmbigueHeader) +
                                            "tree\tவிருட்சம்\t0\t8\t2\t0\t0\t0\t\t1\n"
                                            "play\tநாடகம்\t0\t8\t2\t0\t0\t0\tplays\t1\n";

inline const std::string kSentenceUser = std::string(kWordHeader) +
                                         "tree\tதரு\t0\t0\t0\t0\t2\t0\t\t\n"
                                         "zebra\tவரிக்குதிரை\t0\t8\t1\t0\t0\t0\t\t\n"
                                         "jog\tஓடு\t1\t0\t0\t0\t0\t0\t\t\n";

inline const std::string kSentencePhrases =
    "eword\tprepid\n"
    "in front\twrd000001\n"
    "in front of the house\twrd000002\n"
    "himself\twrd000003\n"
    "can\tBY is\n"
    "in order to\twrd000004\n"
    "able to\twrd000005\n"
    "asap\tin no time\n"
    "kick the bucket\t\n"
    "look after\twrd000006\n";

inline const std::string kSentenceAppint =
    "eword\ttword\n"
    "u\tயு\n"
    "s\tஎஸ்\n"
    "a\tஏ\n"
    "mr\tதிரு\n";

// TAM text of Unicode Tamil written in a test.
inline std::string Tam(const char* unicode) {
  return UnicodeToTam(unicode).value_or("?");
}

// A sentence translator whose clause phases record what the lookup left them.
class WatchedTranslator : public SentenceTranslator {
 public:
  using SentenceTranslator::SentenceTranslator;

  struct Reached {
    SentenceCall call;
    std::vector<std::string> words;
    std::string sentence;
  };
  std::vector<Reached> reached;
  // The clause phases' answer; none: the sentence is not translated.
  std::function<std::optional<std::string>(const std::string& sentence)> answer;

 protected:
  std::optional<std::string> TranslateClauses(SentenceCall& call, std::string& Sentence) override {
    reached.push_back({call, context_.Buffers.SentenceWords, Sentence});
    return answer ? answer(Sentence) : std::nullopt;
  }
};

class SentenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture_ = std::make_unique<FixtureDictionary>(
        "sentence", std::map<std::string, std::string>{{"word", kSentenceWords},
                                                       {"verb", kSentenceVerbs},
                                                       {"ambigue", kSentenceAmbigue},
                                                       {"user", kSentenceUser},
                                                       {"phrase", kSentencePhrases},
                                                       {"appint", kSentenceAppint}});
    engine_ = std::make_unique<WatchedTranslator>(context_, dictionary(), SentenceHosts{host_, host_, host_});
  }

  Dictionary& dictionary() { return fixture_->dictionary(); }

  // One call of the sentence translator as the text driver makes it.
  std::string Translate(std::string sentence, int lastPiece = -1) {
    engine_->Run().LastPiece = lastPiece;
    return engine_->TranslateSentence(sentence, 0, "", 0);
  }
  // The words the clause phases were given by the last call that reached them.
  std::vector<std::string> ReachedWords() const {
    return engine_->reached.empty() ? std::vector<std::string>{"<not reached>"}
                                    : engine_->reached.back().words;
  }
  const SentenceCall& ReachedCall() const { return engine_->reached.back().call; }

  TranslationContext context_;
  ScriptedHost host_;
  std::unique_ptr<FixtureDictionary> fixture_;
  std::unique_ptr<WatchedTranslator> engine_;
};

}  // namespace orunel::testing
