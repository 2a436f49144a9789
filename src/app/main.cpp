// Orunel: opens the dictionary beside the program and reports what it holds.
#include <iostream>

#include "dictionary/dictionary_db.h"
#include "platform/program_folder.h"

int main() {
  orunel::Dictionary dictionary(orunel::ProgramFolder());
  dictionary.OpenDictionary();
  if (dictionary.DictOpened == 0) {
    std::cerr << "Orunel: the dictionary could not be opened: " << dictionary.LastOpenError() << "\n";
    return 1;
  }
  const auto words = dictionary.DictDb->Scalar("select count(*) from word").AsInt();
  std::cout << "Orunel: dictionary " << dictionary.DictionaryFile().string() << " holds " << words
            << " words; question words:" << dictionary.Oid5Words << "\n";
  return 0;
}
