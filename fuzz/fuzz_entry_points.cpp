/*
 * Two fuzz entry points. TamilText runs the Tamil text operations on the input as a string, taking
 * its counts from the first twelve bytes, and checks that splitting agrees with counting and that
 * no cut returns more than the input. DictionarySource writes the input as a word.tsv source in a
 * folder of its own, compiles it, and checks that a compile that fails reports at least one error.
 * A broken property fails through Check.
 */
#include "fuzz_entry_points.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "dictionary_compiler.h"
#include "fuzz_check.h"
#include "tamil/tamil_text.h"
#include "tamil/unicode_tamil.h"

namespace orunel::fuzz {
namespace {

// Copies a native-endian int from the bytes at the given offset, or returns 0 when too few bytes
// remain. With a 4-byte int and 6 input bytes, offset 4 gives 0, because it would need 8. The copy
// also avoids a misaligned read.
int IntAt(const uint8_t* data, size_t size, size_t at) {
  int value = 0;
  if (size >= at + sizeof value) std::memcpy(&value, data + at, sizeof value);
  return value;
}

}  // namespace

void TamilText(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string s = text;
  const auto letters = SplitTamilLetters(s);
  // The count of letters must match the number of pieces the splitter returns.
  Check(static_cast<size_t>(TamilSplit(s)) == letters.size());
  std::string joined;
  for (const auto& letter : letters) joined += letter;
  Check(joined.size() <= s.size());
  int n = IntAt(data, size, 0);
  int start = IntAt(data, size, 4);
  int length = IntAt(data, size, 8);
  Check(TamilLeft(s, n).size() <= s.size());
  // n is read again before each call, so every cut starts from the count in the input.
  n = IntAt(data, size, 0);
  Check(TamilRight(s, n).size() <= s.size());
  n = IntAt(data, size, 0);
  TamilDropLeft(s, n);
  n = IntAt(data, size, 0);
  TamilDropRight(s, n);
  Check(TamilMid(s, start, length).size() <= s.size());
  // Only that the conversion returns on any bytes is exercised; its result is not checked.
  TamToUnicode(text);
}

void DictionarySource(const uint8_t* data, size_t size) {
  // In memory where the system offers it: the compiler syncs its database to disk, which would
  // make each input wait for the disk.
  const std::filesystem::path memory = "/dev/shm";
  std::error_code noMemoryFolder;
  const auto base =
      std::filesystem::is_directory(memory, noMemoryFolder) ? memory : std::filesystem::temp_directory_path();
  // The process id in the name keeps parallel fuzzing processes out of each other's files.
  const auto folder = base / ("orunel-fuzz-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "word.tsv", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const CompileResult result = CompileDictionary(folder, folder / "dict.dat");
  Check(result.ok || !result.errors.empty());
  std::error_code ignored;
  // The error_code overload keeps a failed clean-up from throwing.
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace orunel::fuzz
