// The person and number a verb agrees with when the subject is a question word or a possessive
// pronoun, through the Translate command with the shipped dictionary.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using AgreementMendsTest = ShippedSentenceTest;

// "what" as the subject is a thing: the verb takes the neuter singular, never the second person
// of a command. "who" keeps its own agreement.
TEST_F(AgreementMendsTest, WhatAsTheSubjectIsAThing) {
  const ExpectedTamil cases[] = {
      {"What happened?", "என்ன நடந்தது?"},
      {"What happened to him?", "அவனுக்கு என்ன நடந்தது?"},
      {"What happened to the car?", "காருக்கு என்ன நடந்தது?"},
      // A time adverb goes before it, as before any question word.
      {"What happened yesterday?", "நேற்று என்ன நடந்தது?"},
      // "from" before the question word is no "that came from" (வந்த).
      {"What fell from the tree?", "மரத்தில் இருந்து என்ன விழுந்தது?"},
      {"What is happening to him?", "அவனுக்கு என்ன நடந்துகொண்டு இருக்கிறது?"},
      {"Who came?", "வந்தது யார்?"},
  };
  ExpectEachTranslated(cases);
}

// A possessive pronoun standing as the subject names a thing: the neuter singular, whoever owns it.
TEST_F(AgreementMendsTest, APossessivePronounSubjectIsAThing) {
  const ExpectedTamil cases[] = {
      {"Mine is red.", "என்னுடையது சிவப்பாக இருக்கிறது."},
      {"Yours is on the table.", "உன்னுடையது மேசையில் இருக்கிறது."},
      {"Ours is in the box.", "நம்முடையது பெட்டியில் இருக்கிறது."},
      {"Hers is in the bag.", "அவளுடையது பையில் இருக்கிறது."},
      {"Theirs is on the chair.", "அவற்றினுடையது நாற்காலியில் இருக்கிறது."},
      {"His is on the chair.", "அவனுடையது நாற்காலியில் இருக்கிறது."},
  };
  ExpectEachTranslated(cases);
}

}  // namespace
}  // namespace orunel::testing
