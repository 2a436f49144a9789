#pragma once
// Expected TAM text written in Unicode Tamil in a test, so that the test reads as Tamil does.
#include <string>

#include "tamil/unicode_tamil.h"

namespace orunel::testing {

// The TAM text of a Unicode Tamil literal; empty when the literal holds a letter TAM cannot write.
inline std::string Tam(const char* unicode) { return UnicodeToTam(unicode).value_or(""); }

}  // namespace orunel::testing
