#pragma once
// Words after which Tamil doubles a following க, ச, த or ப, told by their Tamil form: the
// demonstratives and the manner words made from them (இந்தக் கடிதம், எப்படிப் போனாய்), the
// postposition பற்றி (அதைப் பற்றிப் பேசினான்), and the quantifiers that take the doubling
// (எல்லாக் குழந்தைகளும், அனைத்துப் பள்ளிகளும்) as against those that never do (சில, பல, ஒவ்வொரு).
#include <string>

namespace orunel {

// இந்த, அந்த, எந்த, இப்படி, அப்படி, எப்படி.
bool IsDemonstrativeDeterminer(const std::string& tword);
// The word ends in the postposition பற்றி, alone or joined (விபத்தைப் பற்றி, அதைப்பற்றி).
bool EndsInParrri(const std::string& tword);
// A quantifier that doubles the stop of its noun: it ends in a long vowel (எல்லா) or in a
// doubled hard stop with its short u (அனைத்து). சில, பல, ஒவ்வொரு, சிறிது, ஏதாவது do not.
bool QuantifierDoublesStop(const std::string& tword);

}  // namespace orunel
