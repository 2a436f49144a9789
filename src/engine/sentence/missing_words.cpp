// The words that no dictionary table holds: numbers, held tokens and abbreviations, times, the
// sign that a sentence was cut at an abbreviation's full stop, and words missing from the
// dictionary, which the user may add on the spot.
#include <algorithm>
#include <string>

#include "dictionary/word_codes.h"
#include "engine/clause/clock_times.h"
#include "engine/clause/numeric_text.h"
#include "engine/sentence/abbreviation_shape.h"
#include "engine/sentence/sentence_translator.h"
#include "engine/sentence/shared/held_parts.h"
#include "engine/sentence/shared/word_attributes.h"
#include "platform/byte_text.h"
#include "platform/spelled_letters.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

bool IsDayHalf(const std::string& word) {
  return word == "pm" || word == "am" || word == "AM" || word == "PM";
}

// The passage token's index among parts, as the sentence holds it or as a clause of it holds it
// again (a "tmp" token whose text is that passage token).
bool HoldsPassageOf(const SentenceBuffers& buffers, const std::string& word,
                    const std::vector<size_t>& parts) {
  std::string token = word;
  if (const std::optional<size_t> held = TokenNumber(word, kHeldTextPrefix))
    token = *held < buffers.HeldParts.size() ? buffers.HeldParts[*held] : "";
  const std::optional<size_t> index = TokenNumber(token, kPassagePrefix);
  return index && std::find(parts.begin(), parts.end(), *index) != parts.end();
}

// A passage token that holds a relative clause's Tamil.
bool HoldsRelativeClause(const SentenceBuffers& buffers, const std::string& word) {
  return HoldsPassageOf(buffers, word, buffers.RelativeParts);
}

}  // namespace

SentenceTranslator::SpecialEnd SentenceTranslator::SpecialWord(SentenceCall& call, int i, int r) {
  const auto& words = context_.Buffers.SentenceWords;
  const std::string word = context_.Buffers.CurrentWord;
  WordAttributeTable& table = call.WordAttributes;
  const int last = static_cast<int>(words.size()) - 1;

  if (IsNumberWord(word)) {
    const char* cells[] = {"0", "8", "3", "0", "0"};
    table.Set(r, kAttrWord, word);
    for (int column = kAttrVid; column <= kAttrOid; ++column) table.Set(r, column, cells[column - kAttrVid]);
    table.Set(r, kAttrTense, "2");
    call.WordRowCount = r + 1;
    return SpecialEnd::Next;
  }
  // A relative clause's Tamil stands before its noun as an adjective does: no case, no object.
  if (HoldsRelativeClause(context_.Buffers, word)) {
    HoldWord(call, i, r, IsToken(word, kHeldTextPrefix) ? "" : word);
    table.Set(r, kAttrNid, std::to_string(Nid::None));
    table.Set(r, kAttrOid, std::to_string(Oid::Adjective));
    return SpecialEnd::Next;
  }
  // A token held by the sentence around this clause stays held as it is.
  if (IsToken(word, kHeldTextPrefix) && *TokenIndex(word) < context_.Buffers.HeldParts.size()) {
    HoldWord(call, i, r, "");
    // A clock time or a length of time is an adverbial of time: no object case, no implied "to"
    // before it, and no second object after it.
    if (IsHeldTimeAdverbial(context_.Buffers.HeldParts[*TokenIndex(word)])) {
      table.Set(r, kAttrNid, std::to_string(Nid::None));
      table.Set(r, kAttrEvid, std::to_string(Evid::Unclassified));
      table.Set(r, kAttrOid, std::to_string(Oid::Adverb));
    }
    return SpecialEnd::Next;
  }

  // A word with letters that English does not write (café, Łódź, and letters without an 8-bit form,
  // which come spelled out) is a name: held as it is, never asked about or offered to the dictionary.
  if (std::any_of(word.begin(), word.end(), IsLetterOutsideEnglish) || HoldsSpelledLetter(word)) {
    HoldWord(call, i, r, word);
    return SpecialEnd::Next;
  }

  const bool IsMid = i < last;
  // A clock time is held as a time even where it ends the sentence: taken for an abbreviation
  // there, it made the sentence wait for a next piece and then asked about it. A last word that
  // cannot be an abbreviation is a missing word like any other.
  const bool passage = StartsWith(word, kPassagePrefix);
  if (IsApp(word, IsMid) && !IsClockTime(word) &&
      (IsMid || passage || IsAbbreviationShaped(dictionary_, word))) {
    if (i == last && run_.LastPiece == 0 && !passage) return SpecialEnd::Extension;
    if (EndsWith(word, ".") || passage) {
      HoldWord(call, i, r, word);
      return SpecialEnd::Next;
    }
    if (hosts_.NewWords.AskYesNo("Is the Word '" + word + "' Abbreviation.")) {
      HoldWord(call, i, r, word);
      return SpecialEnd::Next;
    }
    return NewWordDialogue();
  }
  if (word.find('.') != std::string::npos) {
    HoldWord(call, i, r, word);
    return SpecialEnd::Next;
  }
  if (word.find(':') != std::string::npos) {
    // A time, with the "am" or "pm" that follows it.
    if (i < last && IsDayHalf(words[static_cast<size_t>(i + 1)])) {
      HoldWord(call, i, r, word + " " + words[static_cast<size_t>(i + 1)]);
      // The held time reads its "pm": emptied, the word is not read a second time where the
      // clause's words are taken from the sentence.
      context_.Buffers.SentenceWords[static_cast<size_t>(i + 1)].clear();
      return SpecialEnd::SkipNext;
    }
    HoldWord(call, i, r, word);
    return SpecialEnd::Next;
  }
  hosts_.Clause.ShowMessage("'" + word + "'" +
                            " -word not found in dictionary can we transliterate this word");
  return NewWordDialogue();
}

// Holds the text in HeldParts and writes the held-token row; an empty text keeps the current word,
// which is a token already.
void SentenceTranslator::HoldWord(SentenceCall& call, int i, int r, const std::string& text) {
  std::string& CurrentWord = context_.Buffers.CurrentWord;
  if (!text.empty()) CurrentWord = GetAppIdx(text, false);
  WordAttributeTable& table = call.WordAttributes;
  table.Set(r, kAttrWord, CurrentWord);
  // Held text is a thing, but people named by a clause take a plural person's verb (வந்தவர்கள்
  // பெற்றார்கள்).
  const bool people = HoldsPassageOf(context_.Buffers, CurrentWord, context_.Buffers.PeopleParts);
  const char* cells[] = {"0", people ? "7" : "8", people ? "1" : "0", "0", "0"};
  for (int column = kAttrVid; column <= kAttrOid; ++column) table.Set(r, column, cells[column - kAttrVid]);
  table.Set(r, kAttrTense, "0");
  if (people) table.Set(r, kAttrByAltword, "1");  // a plural, as "students" is
  auto& words = context_.Buffers.SentenceWords;
  if (i >= 0 && i < static_cast<int>(words.size())) words[static_cast<size_t>(i)] = CurrentWord;
  call.WordRowCount = r + 1;
}

// The user picks the word's type and fills in the matching dictionary form; a saved word is looked
// up again (after a saved phrase, the sentence's words are matched against the phrases first),
// anything else gives the sentence up.
SentenceTranslator::SpecialEnd SentenceTranslator::NewWordDialogue() {
  const std::string word = context_.Buffers.CurrentWord;
  NewWordHost& dialogs = hosts_.NewWords;
  const WordType type = dialogs.ChooseWordType();
  bool saved = false;
  switch (type) {
    case WordType::Verb:
      saved = dialogs.AddVerb(word, type);
      break;
    case WordType::Noun:
    case WordType::Adjective:
    case WordType::Adverb:
      saved = dialogs.AddNoun(word, type);
      break;
    case WordType::Preposition:
    case WordType::IdiomPhrase:
      // A saved phrase may stand for words around this one: they are matched again.
      if (dialogs.AddPhrase(word, type)) return SpecialEnd::PhraseAdded;
      break;
    default:  // cancelled, a conjunction, or no type the chooser offers: no form opens
      break;
  }
  return saved ? SpecialEnd::Again : SpecialEnd::GivenUp;
}

}  // namespace orunel
