#pragma once
// Whether the characters of a file's UTF-8 reading read as text. TAM text of the older form is often
// valid UTF-8 by chance (ஆம் is the bytes DD 8B, one Syriac letter): such a reading gives words whose
// letters jump between scripts, or letters of a script standing alone, which no writer produces. The
// file's words vote: the reading is text unless more of its words beyond Latin are like that than not.
#include <cstddef>

namespace orunel {

class Utf8Readability {
 public:
  // Adds the next character of the reading.
  void Add(char32_t ch);
  // True unless the words read as no text outnumber those that do.
  bool ReadsAsText() const;

 private:
  void EndWord();

  // The word being read: its script (0 none yet), its letters, whether they kept to one script.
  int script_ = 0;
  size_t letters_ = 0;
  bool oneScript_ = true;
  bool accented_ = false;  // a Latin letter beyond ASCII
  size_t readable_ = 0;
  size_t unreadable_ = 0;
  // Words of one ideograph or syllable, and whether the text has words of several.
  size_t loneCjk_ = 0;
  bool hasCjkText_ = false;
};

}  // namespace orunel
