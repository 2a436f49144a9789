#pragma once
// The endings a verb form takes where a condition, a cause or a time opens its clause, as glyph
// codes: the verb generator gives them its own forms (ClauseFlags), and the engine gives them the
// forms it builds from stored stems and the fixed predicates of case frames, so that all say the
// same (வந்தால், வந்ததால், வந்தபோது, தேவை என்றால்).
#include <string>
#include <string_view>

namespace orunel {

// What a condition is: plain (if), a concession (although: -உம்) or "even if" (-உம் கூட).
enum class ConditionKind { Plain, Concession, EvenIf };

// The relative participle that the past neuter is without its -து (வந்தது -> வந்த), which takes
// போது or -ஆல். A form of no letters is left as it is.
std::string PastParticipleOfNeuter(const std::string& pastNeuter);
// The form ends in the neuter -து (வந்தது, தேவைப்பட்டது).
bool EndsInNeuterTu(const std::string& form);
// The form ends in -உம், as the neuter future does (வரும், தேவைப்படும்).
bool EndsInUm(const std::string& form);
// The word ends in -ஆக after a consonant (நன்றாக, அழகாக, ஆக is no such): an adverb, or the
// infinitive of ஆகு.
bool EndsInAaka(std::string_view word);
// The present in -க்கிறது said in the future, -க்கும் (பசிக்கிறது -> பசிக்கும்); "" for a form that
// does not end so.
std::string FutureOfKkirathu(const std::string& present);

// A participle with போது: the time (வந்தபோது, வரும்போது).
std::string WithPothu(const std::string& participle);
// A participle with -ஆல் of the cause (வந்த -> வந்ததால்).
std::string WithCauseTaal(const std::string& participle);
// A stem that ends in -அ with the condition's -ஆல் (வந்த -> வந்தால்); denied, the infinitive with
// -ஆவிட்டால் (வர -> வராவிட்டால்); a concession or "even if" adds -உம் or -உம் கூட. "" for a stem
// whose last letter is no consonant with -அ, which takes no such ending.
std::string ConditionOnStem(const std::string& stem, bool denied, ConditionKind kind);

// The link word after a clause that no verb of its own can mark: என்றால், என்றாலும், என்றாலும் கூட.
std::string ConditionLink(ConditionKind kind);
// The link word of a cause after such a clause: என்பதால்.
std::string CauseLink();

}  // namespace orunel
