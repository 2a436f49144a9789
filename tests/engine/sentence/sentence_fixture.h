/*
 * Builds a six-table test dictionary and a sentence translator that stops where clause analysis
 * would begin, so tests can inspect what the per-word lookup produced. SetUp passes the six tables
 * through WithShippedLexicon, under the names word, verb, ambigue, user, phrase and appint, into a
 * FixtureDictionary. It then builds a WatchedTranslator on that dictionary, context_ and host_.
 * Each call that reaches the clause phases appends one Reached record and returns the test's
 * answer. The helpers below read the newest record, so SetUp must run first.
 */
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
#include "engine/support/shipped_lexicon.h"
#include "support/fixture_dictionary.h"
#include "support/word_rows.h"
#include "tamil/unicode_tamil.h"

namespace orunel::testing {

// "he", "what" and "who" carry oid 5, so they open the Oid5Words list.
inline const std::string kSentenceWords =
    WordRows()
        .Add(Entry("tree", "மரம்").Nid(8).Evid(2).Altword("trees").Id(1))
        .Add(Entry("man", "மனிதன்").Nid(5).Altword("men").Id(2))
        .Add(Entry("bus", "பேருந்து").Nid(8).Evid(2).Altword("buses").Id(3))
        .Add(Entry("smith", "ஸ்மித்").Nid(5).Id(4))
        .Add(Entry("reason", "காரணம்").Nid(8).Evid(2).Altword("reasons").Id(5))
        .Add(Entry("fast", "வேகம்").Nid(8).Evid(2).Oid(2).Id(6))
        .Add(Entry("slowly", "மெதுவாக").Oid(3).Id(7))
        .Add(Entry("today", "இன்று").Oid(3).Id(8))
        .Add(Entry("tall", "உயரமான").Oid(2).Id(9))
        .Add(Entry("he", "அவன்").Nid(5).Oid(5))
        .Add(Entry("what", "என்ன").Oid(5))
        .Add(Entry("who", "யார்").Oid(5))
        .Add(Entry("which", "எது").Oid(5))
        .Add(Entry("onone", "எது").Oid(5))  // the leading "no", a copy of "which"
        .Add(Entry("you", "நீ").Nid(6).Oid(1))
        .Add(Entry("i", "நான்").Nid(1).Oid(1))
        .Add(Entry("me", "என்னை").Nid(1).Oid(1))
        .Add(Entry("it", "அது").Nid(8).Oid(1))
        .Add(Entry("her", "அவள்").Nid(4).Oid(1))
        .Add(Entry("the", ""))
        .Add(Entry("a", ""))
        .Add(Entry("as", "ஆக"))
        .Add(Entry("and", "மற்றும்"))
        .Add(Entry("not", "இல்லை").Vid(6))
        .Add(Entry("at", "இல்").Pid(1))
        .Add(Entry("for", "க்கு").Pid(1))
        .Add(Entry("to", "க்கு").Pid(1))
        .Add(Entry("oby", "ஆல்").Pid(1))
        .Add(Entry("oable", "ஆல்").Pid(1))
        .Add(Entry("is", "இரு").Vid(5))
        .Add(Entry("was", "இரு").Vid(5).Tense(1))
        .Add(Entry("swim", " ").Vid(1).Altword("swims").Id(10))
        .Add(Entry("swimming", " ").Vid(2).Tense(3).Id(10))
        .Add(Entry("run", " ").Vid(1).Altword("runs").Id(11))
        .Add(Entry("run", " ").Vid(1).Tense(2).Id(11))
        .Add(Entry("came", " ").Vid(1).Tense(1).Id(12))
        .Add(Entry("went", " ").Vid(1).Tense(1).Id(13))
        .Add(Entry("met", " ").Vid(1).Tense(1).Id(14))
        .Add(Entry("looking", " ").Vid(2).Tense(3).Id(15))
        .Add(Entry("saw", " ").Vid(1).Tense(1).Id(16))
        .Add(Entry("play", " ").Vid(1).Altword("plays").Id(17))
        .Add(Entry("carried", " ").Vid(1).Tense(2).Id(18))
        .Add(Entry("baby", "குழந்தை").Nid(5).Altword("babies").Id(19))
        .Add(Entry("by", "ஆல்").Pid(1))
        .Add(Entry("no", "இல்லை"))
        .Add(Entry("wrd000005", "முடியும்"))
        .Tsv();

// Verb roots by wordid: 10, 11 and 17 match the Id of swim/swimming, run and play in the word
// table. Words with Id 12 to 16 or 18, such as "came", have no root here, and the listing test
// expects them to be left out.
inline const std::string kSentenceVerbs =
    "Wordid\ttword\tNoOfformat\tIntrans\ttrans\tframe\n"
    "10\tநீந்து\t1\t\t0\n"
    "11\tஓடு\t1\t\t0\n"
    "17\tவிளையாடு\t1\t\t0\n";

// Second senses: "tree" gets another noun and "play" a noun sense, which is why the lookup marks
// "play" and "plays" for the verb/noun pass.
inline const std::string kSentenceAmbigue =
    WordRows::Ambigue()
        .Add(Entry("tree", "விருட்சம்").Nid(8).Evid(2).Id(1))
        .Add(Entry("play", "நாடகம்").Nid(8).Evid(2).Altword("plays").Id(1))
        .Tsv();

// User rows: "tree" again as an adjective (Oid 2), which the listing shows after the word and
// ambigue meanings. "zebra" exists only here, so the lookup gives it nid 8 and evid 1, but the
// listing ignores it.
inline const std::string kSentenceUser = WordRows()
                                             .Add(Entry("tree", "தரு").Oid(2))
                                             .Add(Entry("zebra", "வரிக்குதிரை").Nid(8).Evid(1))
                                             .Add(Entry("jog", "ஓடு").Vid(1))
                                             .Tsv();

// English phrases mapped either to a wrd token or to other English ("can" to "oable is"); "kick
// the bucket" maps to nothing. "wrd000005" is also a row of the word table.
inline const std::string kSentencePhrases =
    "eword\tprepid\n"
    "in front\twrd000001\n"
    "in front of the house\twrd000002\n"
    "himself\twrd000003\n"
    "can\toable is\n"
    "in order to\twrd000004\n"
    "able to\twrd000005\n"
    "asap\tin no time\n"
    "kick the bucket\t\n"
    "look after\twrd000006\n"
    "wake up\twrd000007\n"
    "wake * up\twrd000008\n"
    "call back\twrd000009\n"
    "put on\toable is\n";

// Abbreviation letters and words; GetIntApp reads "mr." whole and "u.s.a." one letter at a time
// from these rows.
inline const std::string kSentenceAppint =
    "eword\ttword\n"
    "u\tயு\n"
    "s\tஎஸ்\n"
    "a\tஏ\n"
    "mr\tதிரு\n";

// TAM text of Unicode Tamil written in a test.
inline std::string Tam(const char* unicode) {
  // A failed conversion gives "?" instead of an empty optional, so an expectation built on it
  // fails visibly.
  return UnicodeToTam(unicode).value_or("?");
}

// A sentence translator whose clause phases record what the lookup left them.
class WatchedTranslator : public SentenceTranslator {
 public:
  using SentenceTranslator::SentenceTranslator;

  // One record per call: a copy of the SentenceCall, the lookup's word list at that moment, and
  // the sentence text as handed to the phases.
  struct Reached {
    SentenceCall call;
    std::vector<std::string> words;
    std::string sentence;
  };
  // Grows by one for every call that reaches the phases, including nested passage translations;
  // tests clear it between cases.
  std::vector<Reached> reached;
  // The clause phases' answer; none: the sentence is not translated.
  std::function<std::optional<std::string>(const std::string& sentence)> answer;

 protected:
  // Records before answering, so a call counts as reached even when no answer is set.
  std::optional<std::string> TranslateClauses(SentenceCall& call, std::string& Sentence) override {
    reached.push_back({call, context_.Buffers.SentenceWords, Sentence});
    // With no answer set, the sentence counts as untranslated, which is why the frame tests expect
    // Translate to return "".
    return answer ? answer(Sentence) : std::nullopt;
  }
};

class SentenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dictionary is built before the engine because the engine's constructor is given
    // dictionary().
    fixture_ =
        std::make_unique<FixtureDictionary>("sentence", WithShippedLexicon({{"word", kSentenceWords},
                                                                            {"verb", kSentenceVerbs},
                                                                            {"ambigue", kSentenceAmbigue},
                                                                            {"user", kSentenceUser},
                                                                            {"phrase", kSentencePhrases},
                                                                            {"appint", kSentenceAppint}}));
    // One ScriptedHost fills all four host slots, so every question, pane and status panel is
    // recorded in the same place.
    engine_ = std::make_unique<WatchedTranslator>(context_, dictionary(),
                                                  SentenceHosts{host_, host_, host_, host_});
  }

  Dictionary& dictionary() { return fixture_->dictionary(); }

  // One call of the sentence translator as the text driver makes it.
  std::string Translate(std::string sentence, int lastPiece = -1) {
    // LastPiece is set before every call so that one test's value does not leak into the next
    // call.
    engine_->Run().LastPiece = lastPiece;
    // The sentence is taken by value here, so the caller's string stays as it was; tests that need
    // to see the rewritten sentence call TranslateSentence directly.
    return engine_->TranslateSentence(sentence, 0, "", 0);
  }
  // The words the clause phases were given by the last call that reached them.
  std::vector<std::string> ReachedWords() const {
    // The placeholder makes "never reached" differ from a reached call that had no words.
    return engine_->reached.empty() ? std::vector<std::string>{"<not reached>"}
                                    : engine_->reached.back().words;
  }
  // Requires at least one record; back() on an empty vector is undefined.
  const SentenceCall& ReachedCall() const { return engine_->reached.back().call; }

  TranslationContext context_;
  ScriptedHost host_;
  std::unique_ptr<FixtureDictionary> fixture_;
  // Members are destroyed in reverse order, so engine_ goes before fixture_, host_ and context_,
  // which it was built on.
  std::unique_ptr<WatchedTranslator> engine_;
};

}  // namespace orunel::testing
