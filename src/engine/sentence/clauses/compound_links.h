#pragma once
// How the two halves of a compound sentence join: which half stands first, what opens the right
// half, and the Tamil link between them. The connector's row in the lexicon names its join kind
// (wordclass.tsv, column joins); one table here gives each kind its Tamil link, and the kind's
// name is the row the register (rule compound_links) says chose the link.
#include <string>
#include <string_view>

#include "dictionary/lexicon.h"
#include "engine/sentence/clauses/clause_connectors.h"

namespace orunel {

// The Tamil link words, TAM text with a blank on either side.
namespace link_words {
std::string Appozhuthu();    // while, when
std::string Enru();          // that, question words
std::string AthuVarai();     // until, till
std::string Pin();           // after
std::string AtharkuMun();    // before
std::string Aanaal();        // but
std::string Eenenraal();     // because, since
std::string Aakaiyaal();     // sothat
std::string Allathu();       // or
std::string Pinnar();        // then
std::string Athanpinpe();    // thenonly
std::string Illaiyenil();    // else, otherwise
std::string Athanaal();      // so, hence, therefore, "so ... that"
std::string Illaiyenraal();  // or after a command
std::string Enpathu();       // a question put inside the sentence, named as its subject
}  // namespace link_words

struct CompoundLink {
  // The join kind that chose the link (the plain join's when none did).
  std::string_view kind = JoinKindName(JoinKind::And);
  bool rightFirst = false;  // the right half is translated first and stands first
  std::string rightPrefix;  // put before the right half ("if ", "when ", the question word)
  std::string link = " ";   // TAM text with a blank on either side, or " " for a plain blank
};

// What the link of a compound sentence is chosen from.
struct CompoundLinkQuery {
  const ConnectorSplit& split;
  // The connector asks (IsQuestionWordConnector).
  bool questionWord = false;
  // "close the door, or the cat will come in": after a command "or" says what follows when it is
  // not kept.
  bool orAfterCommand = false;
  // "it rained, so we stayed": the comma before "so" became "and"; "so" is the link.
  bool soAfterAnd = false;
  // The "when" follows a verb that puts a question inside the sentence (know, wonder, ask).
  bool whenAsked = false;
  // "she was tired, and so was i": "so", an auxiliary and a subject pronoun end the sentence; the
  // right half says that one is the same (நானும் அப்படியே), after a comma.
  bool soToo = false;
};

// The link of the connector's join kind that fits the query; the plain join when none does.
CompoundLink FindCompoundLink(const Lexicon& lexicon, const CompoundLinkQuery& query);

// The link before a clause that the connector joins in English order (but, so, because, or, then,
// otherwise; a blank for "and"); "" for a word that joins no clause so.
std::string LinkInEnglishOrder(const Lexicon& lexicon, std::string_view word);

}  // namespace orunel
