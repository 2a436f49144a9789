// dictc: builds dict.dat (from a folder of table sources) or verbvis.mdb (from verball.tsv).
//   dictc dictionary <sources folder> <output file>
//   dictc verblist <verball.tsv> <output file>
#include <iostream>
#include <string>

#include "dictionary_compiler.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: dictc dictionary <sources folder> <output>\n       dictc verblist <verball.tsv> "
                 "<output>\n";
    return 2;
  }
  const std::string kind = argv[1];
  orunel::CompileResult result;
  if (kind == "dictionary") {
    result = orunel::CompileDictionary(argv[2], argv[3]);
  } else if (kind == "verblist") {
    result = orunel::CompileVerbList(argv[2], argv[3]);
  } else {
    std::cerr << "dictc: unknown kind " << kind << "\n";
    return 2;
  }
  for (const auto& error : result.errors) std::cerr << "dictc: " << error << "\n";
  if (!result.ok) return 1;
  std::cout << "dictc: " << result.rows << " rows -> " << argv[3] << "\n";
  return 0;
}
