#pragma once
// Tests for a word that ends in the shortened u (kutriyalukaram) and the doubled hard-consonant
// form such a word takes before an ending.
//
// Every operation trims the blanks around its word in the caller's variable (through the letter
// operations). PureState 1 selects the strict reading; any other value the loose one.
#include <string>

namespace orunel {

// The word ends in a kutriyalukaram.
bool IsKutriyalukaram(std::string& inwrd, int PureState = 0);
// ... after a dead soft (nasal) consonant.
bool IsMenKutri(std::string& inwrd, int PureState = 0);
// ... after a dead hard consonant or l, ll, zh.
bool IsVanKutri(std::string& inwrd, int PureState = 0);
// ... after a vowel-bearing letter.
bool IsUirKutri(std::string& inwrd, int PureState = 0);

// The doubled hard-consonant form: pa nd tu -> pa t tu, aa tu -> aa t tu; "" when the letter
// before the last is some other dead consonant or aytham.
std::string GetVanKutri(std::string& inwrd);

}  // namespace orunel
