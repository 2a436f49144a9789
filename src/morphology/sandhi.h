#pragma once
// Sound changes at the seam of two Tamil forms.
#include <string>

namespace orunel {

// Joins FirstStr and SecStr with the sound changes of the seam. Both are trimmed of blanks in the
// caller's variables; when FirstStr ends in kaa ka and SecStr is u m, SecStr becomes vu m.
std::string Tamil_Concat(std::string& FirstStr, std::string& SecStr);

// Forms for arguments the caller does not keep.
inline std::string Tamil_Concat(std::string&& FirstStr, std::string& SecStr) {
  return Tamil_Concat(FirstStr, SecStr);
}
inline std::string Tamil_Concat(std::string& FirstStr, std::string&& SecStr) {
  return Tamil_Concat(FirstStr, SecStr);
}
inline std::string Tamil_Concat(std::string&& FirstStr, std::string&& SecStr) {
  return Tamil_Concat(FirstStr, SecStr);
}

// Doubling at the boundary of two separate output words: PreWrd takes the dead form of SufWrd's
// first consonant when that is k, c, t or p and PreWrd ends in a vowel or a dead y, r or zh.
// The result is also written back into PreWrd. SufWrd only decides (it may be trimmed).
std::string Santhi(std::string& PreWrd, std::string& SufWrd);

}  // namespace orunel
