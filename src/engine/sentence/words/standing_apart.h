#pragma once
// What stands apart from a sentence's clause: an opener (well, actually, of course) or a vocative
// (john, mother) before the sentence's opening comma, and a tag that asks at its end (isn't it,
// did he). The clause is translated without them; their Tamil stands before and after it, each
// behind a comma (ஜான், இங்கே வா; இன்று குளிராக இருக்கிறது, இல்லையா).
#include <functional>
#include <string>
#include <vector>

#include "dictionary/lexicon.h"
#include "engine/sentence/sentence_call.h"

namespace orunel {

// text rule: the comma after the sentence's first one to three words is the Opening mark, not
// "and", when those words are an opener or one word of no closed class (a name, a noun), and so
// is the next comma when one to four words stand between the two (a noun phrase that may name
// them): the word rule below settles which. sentence is lower-case English.
void MarkOpeningComma(const Lexicon& lexicon, std::string& sentence);

// text rule, after the contractions: ", is not it", ", can you", ", did he" ... at the sentence's
// end becomes the tag's mark (TagNot after a negative tag, TagSo after a positive one).
void MarkQuestionTag(const Lexicon& lexicon, std::string& sentence);

// What the word rule asks the dictionary.
struct ApartQuestions {
  // The word names a person (mother, children, john).
  std::function<bool(const std::string&)> namesAPerson;
  // The word is a verb's plain form (come, sit, close).
  std::function<bool(const std::string&)> namesAVerb;
  // The word is a verb's form of its own or its -s form (lives, came).
  std::function<bool(const std::string&)> formsAVerb;
  // The word names many (friends, children).
  std::function<bool(const std::string&)> namesMany;
};

// word rule: the words before the Opening mark go to call.Opening when they are an opener, or a
// person's name or noun before a clause's first word (a pronoun, a question word, an auxiliary, a
// verb), and a noun that names many calls them all (call.OpeningCallsMany: நண்பர்களே); a noun
// phrase between two marks before a verb and the words before it are one subject, the name its
// noun and the other phrase before it with the Being mark (நம் அண்டை வீட்டாரான சீதா); else each
// mark is the "and" it was. A tag's mark at the end goes to call.Tag.
void SetApartOpeningAndTag(const Lexicon& lexicon, const ApartQuestions& ask, std::vector<std::string>& words,
                           SentenceCall& call);

}  // namespace orunel
