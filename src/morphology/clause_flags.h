#pragma once
// The flags that carry a conditional, "when", "because" or relative clause from the sentence translator to
// the verb generator. The translation context owns one set; the generator reads and resets it.
namespace orunel {

// People: the persons a plural head names (those who came: வந்தவர்கள்).
enum class ParticipialNoun : unsigned char { None, Person, Thing, PersonObject, ThingObject, People };

struct ClauseFlags {
  // -1 while a clause beginning with "if", "unless", "evenif" or "othough" waits for its verb.
  int ConditionalClause = 0;
  // -1 when that condition is negative ("unless", or "if ... not").
  int NegatedCondition = 0;
  // -1 when the clause began with "evenif".
  int EvenIfClause = 0;
  // -1 when the clause is a concession put before its main clause ("although"): the condition
  // form takes உம் (இருந்தாலும்).
  int ConcessionClause = 0;
  // -1 while a statement's opening "when" clause waits for its verb, which becomes the
  // participle with போது (மழை நின்றபோது).
  int WhenClause = 0;
  // -1 while a "because" clause, put before its main clause, waits for its verb, which becomes
  // the verbal noun with ஆல் (மழை பெய்ததால், வராததால்).
  int CauseClause = 0;
  // -1 while a relative clause waits for its verb, which becomes the relative participle before
  // the noun the clause describes (வென்ற பெண், வசிக்கும் பையன், படிக்காத மாணவர்கள்).
  int RelativeClause = 0;
  // With RelativeClause, a clause that stands for its noun (whoever comes, whatever you want): the
  // verb becomes the participial noun, of a person (வருபவர், வந்தவர்) or a thing (விரும்புவது),
  // as the subject or, with the accusative, the object (வருபவரை, விரும்புவதை).
  ParticipialNoun Participial = ParticipialNoun::None;
};

}  // namespace orunel
