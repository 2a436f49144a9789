#include "engine/sentence/rows/implied_prepositions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "dictionary/word_codes.h"
#include "engine/clause/marks.h"
#include "engine/clause/recipient_pronoun.h"
#include "engine/sentence/shared/row_categories.h"
#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// The word id a wordid cell holds as written ("6", never " 6" or "06"); 0 for none.
long long WordIdOfCell(const std::string& cell) {
  long long id = 0;
  const auto parsed = std::from_chars(cell.data(), cell.data() + cell.size(), id);
  if (parsed.ec != std::errc() || parsed.ptr != cell.data() + cell.size() || std::to_string(id) != cell)
    return 0;
  return id;
}

class SlotScan {
 public:
  SlotScan(const Lexicon& lexicon, SentenceCall& call, std::vector<std::string>& words)
      : lexicon_(lexicon),
        call_(call),
        attrs_(call.WordAttributes),
        words_(words),
        filledRows_(call.WordRowCount) {
    for (int r = 0; r < attrs_.Rows(); ++r) rowClasses_.push_back(lexicon_.ClassesOf(W(r)));
  }

  void Run() {
    Scan();
    Insert();
  }

 private:
  struct Slot {
    int verb = 0;  // 0: none, or row 0 when the sentence opens with its verb
    bool doubleObject = false;
    bool objectSeen = false;
    bool afterClauseOpener = false;  // opened by a clause-opening word: row 0 is not its verb
  };

  // Rows past those the lookup filled (after an empty word or a time) hold no codes: they are
  // neither verbs nor objects nor plain rows here.
  bool Filled(int r) const { return r >= 0 && r < filledRows_; }
  const std::string& W(int r) const { return attrs_.Text(r, kAttrWord); }
  int N(int r, int column) const { return attrs_.Number(r, column); }
  bool Flagged(int r) const {
    return r >= 0 && r < static_cast<int>(call_.VerbNounFlags.size()) &&
           call_.VerbNounFlags[static_cast<size_t>(r)];
  }
  bool MainVerbRow(int r) const {
    return Filled(r) && !Flagged(r) && IsVerbOtherThanBe(attrs_, r) && N(r, kAttrEvid) == 0;
  }
  // A noun phrase that starts without an article: a noun (not "home", the goal of a motion
  // verb: take him home) or a possessive (show me your ticket).
  bool BareNounPhraseStart(int r) const {
    if (!Filled(r) || N(r, kAttrVid) != Vid::None || N(r, kAttrPid) != Pid::None) return false;
    if (ClassesAt(r).Has(WordClass::Possessive)) return true;
    return N(r, kAttrNid) > Nid::None && N(r, kAttrOid) == Oid::Other && W(r) != "home";
  }
  // A number with its noun or adjective after it ("two big houses", "two cups of tea" with the
  // measure an adjective) only opens the object: the words after it are no second object.
  bool NumberBeforeItsNoun(int r) const {
    if (!Filled(r - 1) || !Filled(r) || N(r - 1, kAttrTense) != RowTense::NumberWord) return false;
    if (N(r, kAttrVid) != Vid::None || N(r, kAttrPid) != Pid::None) return false;
    return N(r, kAttrNid) > Nid::None || N(r, kAttrOid) == Oid::Adjective;
  }
  bool PlainRow(int r) const {
    if (!Filled(r)) return false;
    return (N(r, kAttrVid) == Vid::None && N(r, kAttrNid) == Nid::None && N(r, kAttrEvid) == 0 &&
            N(r, kAttrPid) == Pid::None) ||
           N(r, kAttrOid) == Oid::Adjective;
  }
  Slot& Current() { return slots_.back(); }
  // A word that opens the next clause ("I like tea but she likes coffee", "met a man whose son
  // ..."): what follows it is no second object of the verb before it. "and" may join two objects
  // and is asked on its own; "that" opens a clause only as ThatOpensAClause says.
  static bool OpensAClause(WordClassSet classes, const std::string& word) {
    return !classes.Has(WordClass::AdditiveCoordinator) &&
           (classes.Has(WordClass::Coordinator) || classes.Has(WordClass::Subordinator) ||
            classes.Has(WordClass::ClauseAdverb) || (classes.Has(WordClass::Relative) && word != "that"));
  }
  // The scan asks several classes of every row's word: they are asked of the lexicon once, before
  // any row is inserted.
  WordClassSet ClassesAt(int r) const {
    return r >= 0 && r < static_cast<int>(rowClasses_.size()) ? rowClasses_[static_cast<size_t>(r)]
                                                              : lexicon_.ClassesOf(W(r));
  }
  bool IsAndAt(int r) const { return ClassesAt(r).Has(WordClass::AdditiveCoordinator); }
  bool OpensAClauseAt(int r) const { return OpensAClause(ClassesAt(r), W(r)); }
  // "that" before an article or a possessive is no determiner but the conjunction of a reported
  // clause ("knows that the bus left"): the clause's subject is no second object of the verb.
  bool ThatOpensAClause(int r) const {
    return W(r) == "that" && Filled(r + 1) &&
           (ClassesAt(r + 1).Has(WordClass::Article) || ClassesAt(r + 1).Has(WordClass::Possessive));
  }
  bool HasVerb(const Slot& slot) const { return slot.verb > 0 || (slot.verb == 0 && verbAtStart_); }
  // "show me what you bought": a person right after a verb of giving or telling, then a question
  // put inside the sentence, is whom the answer goes to, the first of two objects.
  bool AsksAfterRecipient(int r) const {
    return r > 1 && Filled(r) && ClassesAt(r).Has(WordClass::QuestionConnector) &&
           ClassesAt(r - 2).Has(WordClass::RecipientVerb) && IsRecipientPronoun(lexicon_, W(r - 1)) &&
           slots_.back().verb == r - 2 && HasVerb(slots_.back());
  }

  void Scan();
  void RecordVerb(int r);
  void Objects(int r);
  void Insert();
  void InsertRowAfter(int v, const std::string& preposition, size_t slotIndex);

  const Lexicon& lexicon_;
  SentenceCall& call_;
  WordAttributeTable& attrs_;
  std::vector<std::string>& words_;
  const int filledRows_;
  std::vector<Slot> slots_{Slot{}};
  std::vector<WordClassSet> rowClasses_;
  int runAfterVerb_ = 0;
  bool verbAtStart_ = false;
};

void SlotScan::Scan() {
  const int last = static_cast<int>(words_.size()) - 1;
  for (int r = 0; r <= last; ++r) {
    // A word that opens the next clause (or "and") ends the verb's objects: what follows belongs
    // to the next clause ("she likes dogs but she is afraid of cats", "he lost his job and now he
    // ..." have no second object).
    if (AsksAfterRecipient(r)) Current().doubleObject = true;
    if (r > 0 && (OpensAClauseAt(r) || IsAndAt(r) || ThatOpensAClause(r))) {
      slots_.push_back(Slot{.afterClauseOpener = true});
      verbAtStart_ = false;
      runAfterVerb_ = 0;
    }
    if (MainVerbRow(r)) RecordVerb(r);
    if (r > 0) Objects(r);
    Slot& slot = Current();
    if (slot.verb < r && N(r, kAttrPid) < Pid::Preposition && HasVerb(slot)) {
      ++runAfterVerb_;
    } else {
      runAfterVerb_ = 0;
      if (N(r, kAttrPid) > Pid::None) slot.objectSeen = false;
    }
  }
  call_.WordRowCount = last + 1;
}

void SlotScan::RecordVerb(int r) {
  Slot& slot = Current();
  const int vid = N(r, kAttrVid);
  if (slot.objectSeen) {
    slot.objectSeen = false;
  } else if (vid != Vid::VerbForm && vid != Vid::PresentParticiple && vid != 3) {
    slot.verb = r;
  } else if (r > 0) {
    if (!ClassesAt(r - 1).Has(WordClass::Article)) slot.verb = r;
  } else if (vid == Vid::VerbForm &&
             (N(r, kAttrTense) == RowTense::Present || N(r, kAttrTense) == RowTense::Past)) {
    slot.verb = 0;
    verbAtStart_ = true;  // a command: the verb is row 0
  }
}

void SlotScan::Objects(int r) {
  if (!IsAndAt(r - 1) && !OpensAClauseAt(r - 1) && PlainRow(r - 1) && Current().objectSeen) {
    // A second object begins: the verb takes two, and a new slot starts.
    Current().doubleObject = true;
    Current().objectSeen = false;
    slots_.emplace_back();
    verbAtStart_ = false;
  }
  Slot& slot = Current();
  if (Filled(r - 1) && N(r - 1, kAttrNid) > Nid::None && runAfterVerb_ > 0 &&
      r - runAfterVerb_ - 1 == slot.verb && HasVerb(slot) && !slot.objectSeen) {
    if (IsAndAt(r) || N(r, kAttrPid) >= Pid::Preposition) {
      slots_.emplace_back();
    } else if (NumberBeforeItsNoun(r)) {
      return;
    } else {
      slot.objectSeen = true;
      runAfterVerb_ = 0;
      // "gave them food", "show me your ticket": the pronoun is the recipient, and the second
      // object begins right after it, as after an article.
      if (IsRecipientPronoun(lexicon_, W(r - 1)) && BareNounPhraseStart(r)) {
        slot.doubleObject = true;
        slot.objectSeen = false;
        slots_.emplace_back();
        verbAtStart_ = false;
      }
    }
  }
}

void SlotScan::Insert() {
  const size_t slotCount = slots_.size();
  for (size_t s = 0; s < slotCount; ++s) {
    const int v = slots_[s].verb;
    if (v == 0 && slots_[s].afterClauseOpener) continue;
    std::string preposition;
    std::string next;
    bool blocked = false;
    if (v < static_cast<int>(words_.size()) - 1) {
      next = W(v + 1);
      const WordClassSet nextClasses = lexicon_.ClassesOf(next);
      const std::string& oid = attrs_.Text(v + 1, kAttrOid);
      const std::string& evid = attrs_.Text(v + 1, kAttrEvid);
      // A written preposition, an adverb, a number or a word the lookup did not fill blocks it.
      // So does the end of the verb's clause ("come and help me").
      blocked = N(v + 1, kAttrPid) >= Pid::Preposition || oid.empty() || evid.empty() ||
                N(v + 1, kAttrOid) == Oid::Adverb || N(v + 1, kAttrEvid) == 3 ||
                N(v + 1, kAttrTense) == RowTense::NumberWord || OpensAClause(nextClasses, next) ||
                nextClasses.Has(WordClass::AdditiveCoordinator);
    }
    if (!blocked) preposition = ExpectedPreposition(lexicon_, attrs_.Text(v, kAttrWordid), next);
    // An adjective with no noun after it says how one goes or comes (came first), not where to.
    const bool loneAdjective =
        N(v + 1, kAttrOid) == Oid::Adjective && N(v + 1, kAttrNid) == Nid::None &&
        !(Filled(v + 2) && (N(v + 2, kAttrNid) > Nid::None || N(v + 2, kAttrOid) == Oid::Adjective));
    if (loneAdjective && preposition == "to") preposition.clear();
    if (slots_[s].doubleObject) preposition = MarkWord(CaseMark::To);
    if (!preposition.empty()) InsertRowAfter(v, preposition, s);
  }
}

void SlotScan::InsertRowAfter(int v, const std::string& preposition, size_t slotIndex) {
  InsertPrepositionRow(call_, words_, v + 1, preposition);
  for (size_t s = slotIndex + 1; s < slots_.size(); ++s)
    if (slots_[s].verb > 0) ++slots_[s].verb;
}

}  // namespace

void InsertPrepositionRow(SentenceCall& call, std::vector<std::string>& words, int at,
                          const std::string& preposition) {
  WordAttributeTable& attrs = call.WordAttributes;
  std::vector<WordAttributeTable::Row> rows;
  for (int r = 0; r < attrs.Rows(); ++r) rows.push_back(attrs.GetRow(r));
  WordAttributeTable::Row row;
  row.fill("0");
  row[kAttrWord] = preposition;
  row[kAttrPid] = "1";
  row[kAttrNoMeaning] = "";
  const size_t rowAt = std::min(static_cast<size_t>(at), rows.size());
  rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(rowAt), row);
  attrs.Reset(static_cast<int>(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r) attrs.SetRow(static_cast<int>(r), rows[r]);
  std::vector<bool>& flags = call.VerbNounFlags;
  if (flags.size() < rowAt) flags.resize(rowAt, false);
  flags.insert(flags.begin() + static_cast<std::ptrdiff_t>(rowAt), false);
  words.insert(words.begin() + static_cast<std::ptrdiff_t>(std::min(rowAt, words.size())), preposition);
  ++call.WordRowCount;
}

std::string ExpectedPreposition(const Lexicon& lexicon, const std::string& code,
                                const std::string& nextWord) {
  // A place word (go there, come here) is the goal itself: no preposition is implied before it.
  if (nextWord.empty() || lexicon.Is(nextWord, WordClass::PlaceDemonstrative)) return "";
  const long long wordid = WordIdOfCell(code);
  if (wordid <= 0) return "";
  std::string result = lexicon.TraitsOf(wordid).implied;
  // An implied "for" is the dative of the one waited or asked for, not the benefactive of a
  // written "for": it travels as a case mark.
  if (result == "for") result = MarkWord(CaseMark::For);
  if (result.empty() || LowerAscii(nextWord) == LowerAscii(result)) return "";
  return result;
}

void InsertImpliedPrepositions(const Lexicon& lexicon, SentenceCall& call,
                               std::vector<std::string>& sentenceWords) {
  SlotScan(lexicon, call, sentenceWords).Run();
}

}  // namespace orunel
