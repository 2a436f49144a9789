#include "engine/sentence/clauses/compound_links.h"

#include "engine/clause/marks.h"
#include "tamil/tam_table_word.h"

namespace orunel {
namespace {

// The Tamil this file writes.
constexpr TamTableWord kBlankAakaiyaalBlank{32, 221, 172, 232, 242, 163, 153, 32};  // " ஆகையால் "
constexpr TamTableWord kBlankAanaalBlank{32, 221, 249, 163, 153, 32};               // " ஆனால் "
constexpr TamTableWord kBlankAllatuBlank{32, 220, 153, 244, 182, 32};               // " அல்லது "
constexpr TamTableWord kBlankAppozhutuBlank{32, 220, 138, 170, 240, 163, 191, 182, 32};  // " அப்பொழுது "
constexpr TamTableWord kBlankAtanpinpeeBlank{32, 220, 238, 161, 72, 161, 171, 240, 32};  // " அதன்பின்பே "
constexpr TamTableWord kBlankAtanaalBlank{32, 220, 238, 249, 163, 153, 32};  // " அதனால் "
constexpr TamTableWord kBlankAtarrkuMunBlank{32, 220, 238, 159, 176, 32, 186, 161, 32};  // " அதற்கு முன் "
constexpr TamTableWord kBlankAtuVaraiBlank{32, 220, 182, 32, 245, 172, 243, 32};  // " அது வரை "
constexpr TamTableWord kBlankEenenrraalBlank{32, 227, 170, 249, 161, 248, 163, 153, 32};  // " ஏனென்றால் "
constexpr TamTableWord kBlankEnrruBlank{32, 226, 161, 193, 32};  // " என்று "
constexpr TamTableWord kBlankIllaiyenrraalBlank{32,  222, 153, 172, 244, 170,
                                                242, 161, 248, 163, 153, 32};  // " இல்லையென்றால் "
constexpr TamTableWord kBlankIllaiyenilBlank{32, 222, 153, 172, 244, 170, 242, 81, 153, 32};  // " இல்லையெனில் "
constexpr TamTableWord kBlankEnpatuBlank{32, 226, 161, 240, 182, 32};  // " என்பது "
constexpr TamTableWord kBlankPinBlank{32, 72, 161, 32};                // " பின் "
constexpr TamTableWord kBlankPinnarBlank{32, 72, 161, 249, 152, 32};   // " பின்னர் "

}  // namespace

namespace link_words {
std::string Appozhuthu() {
  return kBlankAppozhutuBlank.str();
}
std::string Enru() {
  return kBlankEnrruBlank.str();
}
std::string Enpathu() {
  return kBlankEnpatuBlank.str();
}
std::string AthuVarai() {
  return kBlankAtuVaraiBlank.str();
}
std::string Pin() {
  return kBlankPinBlank.str();
}
std::string AtharkuMun() {
  return kBlankAtarrkuMunBlank.str();
}
std::string Aanaal() {
  return kBlankAanaalBlank.str();
}
std::string Eenenraal() {
  return kBlankEenenrraalBlank.str();
}
std::string Aakaiyaal() {
  return kBlankAakaiyaalBlank.str();
}
std::string Allathu() {
  return kBlankAllatuBlank.str();
}
std::string Pinnar() {
  return kBlankPinnarBlank.str();
}
std::string Athanpinpe() {
  return kBlankAtanpinpeeBlank.str();
}
std::string Illaiyenil() {
  return kBlankIllaiyenilBlank.str();
}
std::string Athanaal() {
  return kBlankAtanaalBlank.str();
}
std::string Illaiyenraal() {
  return kBlankIllaiyenrraalBlank.str();
}
}  // namespace link_words

namespace {

std::string PlainBlank() {
  return " ";
}

// How a join kind of the connector rows joins: which half stands first, what opens the right half,
// and the Tamil between them. A condition's right half is opened by the word the clause analysis
// reads as a condition ("provided" too is read as "if").
struct KindJoin {
  JoinKind kind;
  bool rightFirst;
  const char* rightPrefix;
  std::string (*link)();
};
constexpr KindJoin kKindJoins[] = {
    {JoinKind::And, false, "", PlainBlank},
    {JoinKind::But, false, "", link_words::Aanaal},
    {JoinKind::Or, false, "", link_words::Allathu},
    {JoinKind::So, false, "", link_words::Athanaal},
    {JoinKind::Because, false, "", link_words::Eenenraal},
    {JoinKind::Then, false, "", link_words::Pinnar},
    {JoinKind::Otherwise, false, "", link_words::Illaiyenil},
    {JoinKind::Until, true, "", link_words::AthuVarai},
    {JoinKind::After, true, "", link_words::Pin},
    {JoinKind::Before, true, "", link_words::AtharkuMun},
    {JoinKind::While, true, "", link_words::Appozhuthu},
    {JoinKind::Condition, true, "if ", PlainBlank},
    {JoinKind::Unless, true, "unless ", PlainBlank},
    {JoinKind::ReportedThat, true, "", link_words::Enru},
    {JoinKind::WhenReported, true, "when ", link_words::Enru},
};

const KindJoin* KindJoinOf(JoinKind kind) {
  for (const KindJoin& join : kKindJoins)
    if (join.kind == kind) return &join;
  return nullptr;
}

// A connector told by its clause mark: the clause it opens says a purpose or a condition first
// met (after a link), or a concession (first, opened by its mark, which the clause analysis reads).
struct MarkedJoin {
  ClauseMark mark;
  std::string_view kind;
  bool rightFirst;
  std::string (*link)();
};
constexpr MarkedJoin kMarkedJoins[] = {
    {ClauseMark::SoThat, "so_that", false, link_words::Aakaiyaal},
    {ClauseMark::ThenOnly, "then_only", false, link_words::Athanpinpe},
    {ClauseMark::EvenIf, "even_if", true, PlainBlank},
};

CompoundLink ConnectorLink(const Lexicon& lexicon, const CompoundLinkQuery& query) {
  using namespace link_words;
  const ConnectorSplit& split = query.split;
  const std::string& w = split.Word;
  const JoinKind kind = lexicon.JoinOf(w);
  // "so tall that he can touch the roof": a "that" after a passed-over "so" says the result.
  if (kind == JoinKind::ReportedThat && split.ResultThat) return {"result_that", false, "", Athanaal()};
  // "i know when he came": the time clause rule left this "when" in place after a verb that a
  // question put inside the sentence follows; it asks the time (எப்போது வந்தான் என்று).
  if (kind == JoinKind::WhenReported && split.WhSplit)
    return query.whenAsked ? CompoundLink{"when_asked", true, w + " ", Enru()}
                           : CompoundLink{"when_time", true, "", Appozhuthu()};
  if (const KindJoin* join = KindJoinOf(kind))
    return {JoinKindName(kind), join->rightFirst, join->rightPrefix, join->link()};
  if (query.questionWord) return {"question_word", true, w + " ", Enru()};
  const ClauseMark mark = ClauseMarkOf(w);
  for (const MarkedJoin& join : kMarkedJoins)
    if (mark == join.mark)
      return {join.kind, join.rightFirst, join.rightFirst ? OpeningWith(mark) : "", join.link()};
  return {};
}

}  // namespace

CompoundLink FindCompoundLink(const Lexicon& lexicon, const CompoundLinkQuery& query) {
  CompoundLink link = ConnectorLink(lexicon, query);
  if (query.orAfterCommand) {
    link.kind = "or_after_command";
    link.link = link_words::Illaiyenraal();
  }
  if (query.soAfterAnd) {
    link.kind = "so_after_and";
    link.link = link_words::Athanaal();
  }
  if (query.soToo) {
    link.kind = "so_too";
    link.link = ", ";
  }
  return link;
}

std::string LinkInEnglishOrder(const Lexicon& lexicon, std::string_view word) {
  const KindJoin* join = KindJoinOf(lexicon.JoinOf(word));
  return join && !join->rightFirst ? join->link() : "";
}

}  // namespace orunel
