/*
 * Hands each libFuzzer input, unchanged, to the text file check.
 */
#include "fuzz_entry_points.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  orunel::fuzz::TextFile(data, size);
  return 0;
}
