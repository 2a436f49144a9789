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

// A connector that always joins the same way: which half stands first, and the Tamil between them.
struct LinkedJoin {
  std::string_view word;
  std::string_view kind;
  bool rightFirst;
  std::string (*link)();
};
constexpr LinkedJoin kLinkedJoins[] = {
    {"until", "until", true, link_words::AthuVarai},
    {"till", "until", true, link_words::AthuVarai},
    {"after", "after", true, link_words::Pin},
    {"before", "before", true, link_words::AtharkuMun},
    {"but", "but", false, link_words::Aanaal},
    {"so", "so", false, link_words::Athanaal},
    {"hence", "so", false, link_words::Athanaal},
    {"because", "because", false, link_words::Eenenraal},
    {"since", "because", false, link_words::Eenenraal},
    {"therefore", "so", false, link_words::Athanaal},
    {"or", "or", false, link_words::Allathu},
    {"then", "then", false, link_words::Pinnar},
    {"else", "otherwise", false, link_words::Illaiyenil},
    {"otherwise", "otherwise", false, link_words::Illaiyenil},
};

// A condition: the right half, opened by the word the clause analysis reads as its condition,
// stands first. "provided" is read as "if".
struct ConditionJoin {
  std::string_view word;
  std::string_view kind;
  const char* prefix;
};
constexpr ConditionJoin kConditionJoins[] = {
    {"if", "condition", "if "}, {"provided", "condition", "if "}, {"unless", "unless", "unless "}};

// A connector told by its clause mark: the clause it opens says a purpose or a condition first
// met (after a link), or a concession (first, opened by its mark, which the clause analysis reads).
struct MarkedJoin {
  ClauseMark mark;
  std::string_view kind;
  bool rightFirst;
  std::string (*link)();
};
std::string PlainBlank() {
  return " ";
}
constexpr MarkedJoin kMarkedJoins[] = {
    {ClauseMark::SoThat, "so_that", false, link_words::Aakaiyaal},
    {ClauseMark::ThenOnly, "then_only", false, link_words::Athanpinpe},
    {ClauseMark::EvenIf, "even_if", true, PlainBlank},
};

CompoundLink ConnectorLink(const CompoundLinkQuery& query) {
  using namespace link_words;
  const ConnectorSplit& split = query.split;
  const std::string& w = split.Word;
  if (w == "while") return {"while", true, "", Appozhuthu()};
  if (w == "that")
    return split.ResultThat ? CompoundLink{"result_that", false, "", Athanaal()}
                            : CompoundLink{"reported_that", true, "", Enru()};
  // "i know when he came": the time clause rule left this "when" in place after a verb that a
  // question put inside the sentence follows; it asks the time (எப்போது வந்தான் என்று).
  if (w == "when" && split.WhSplit && query.whenAsked) return {"when_asked", true, "when ", Enru()};
  if (w == "when")
    return split.WhSplit ? CompoundLink{"when_time", true, "", Appozhuthu()}
                         : CompoundLink{"when_reported", true, "when ", Enru()};
  if (query.questionWord) return {"question_word", true, w + " ", Enru()};
  for (const LinkedJoin& join : kLinkedJoins)
    if (w == join.word) return {join.kind, join.rightFirst, "", join.link()};
  for (const ConditionJoin& join : kConditionJoins)
    if (w == join.word) return {join.kind, true, join.prefix, " "};
  const ClauseMark mark = ClauseMarkOf(w);
  for (const MarkedJoin& join : kMarkedJoins)
    if (mark == join.mark)
      return {join.kind, join.rightFirst, join.rightFirst ? OpeningWith(mark) : "", join.link()};
  return {};
}

}  // namespace

CompoundLink FindCompoundLink(const CompoundLinkQuery& query) {
  CompoundLink link = ConnectorLink(query);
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

std::string LinkInEnglishOrder(std::string_view word) {
  if (word == "and") return " ";
  for (const LinkedJoin& join : kLinkedJoins)
    if (word == join.word && !join.rightFirst) return join.link();
  return "";
}

}  // namespace orunel
