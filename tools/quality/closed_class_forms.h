#pragma once
// Every form the closed classes take in Tamil, made as the translator makes them: the pronouns,
// possessives, reflexives and demonstratives of data/dictionary/wordclass.tsv (with the question
// words, indefinites and quantifiers, whose forms are words too), each with every case ending and
// postposition the dictionary's prepositions give (prepending.tsv) and the morphology's own pronoun
// endings, each with the clitics -உம், -ஏ, -ஆ, -ஓ, -தான், -ஆவது, and each with the doubled stop of
// sandhi. A word that begins like a pronoun or demonstrative and is none of its forms (நானை, நீயின்,
// என்னாவிடம், அவனிடத்துக்கு, இந்தும்) is no Tamil word, unless a word of the dictionary's own Tamil
// begins it further (நான்கு, நீந்தினான், இந்தியா, நம்பிக்கை).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orunel {

class Dictionary;

// What the forms are built from, all Unicode Tamil (UTF-8).
struct ClosedClassWords {
  // A pronoun: the word that begins its forms, and the stem its case endings join (என் for நான்).
  struct Pronoun {
    std::string nominative;
    std::string stem;
  };
  std::vector<Pronoun> pronouns;            // their forms are checked: a word beginning like one must be one
  std::vector<std::string> demonstratives;  // இந்த, அந்த: no ending, no clitic
  std::vector<std::string> otherForms;      // reflexives, question words, indefinites: forms, not checked
  std::vector<std::string> otherStems;      // question words, indefinites, quantifiers: they take endings
  std::vector<std::string> endings;         // case endings and postpositions (a space: the first word counts)
  std::vector<std::string> dictionaryWords;  // the dictionary's Tamil words, all classes
};

class ClosedClassForms {
 public:
  explicit ClosedClassForms(const ClosedClassWords& words);

  // The words of data/dictionary/wordclass.tsv, prepending.tsv and the other tables of the source
  // folder, their Tamil as the compiled dictionary gives it; nothing, with the reason in error, when
  // a file cannot be read.
  static std::optional<ClosedClassWords> ReadWords(Dictionary& dictionary,
                                                   const std::filesystem::path& sourceFolder,
                                                   std::string& error);

  // The pronoun or demonstrative the word begins like when it is none of their forms (and no
  // dictionary word begins it further); "" otherwise.
  std::string MisusedBase(std::string_view word) const;

  bool IsForm(std::string_view word) const { return forms_.count(std::string(word)) > 0; }
  // One of the dictionary's Tamil words as written there (விளக்கு, கணக்கு).
  bool IsDictionaryWord(std::string_view word) const { return dictionaryWords_.count(std::string(word)) > 0; }

 private:
  void AddForms(const std::string& stem, const std::vector<std::string>& endings);
  void AddWithClitics(const std::string& form);
  void AddWithSandhi(const std::string& form);

  std::unordered_set<std::string> forms_;
  std::unordered_map<std::string, std::string> beginnings_;  // a pronoun's beginning: its nominative
  std::unordered_set<std::string> dictionaryWords_;
  std::unordered_set<std::string> dictionaryBeginnings_;  // a dictionary word without its last sign
};

}  // namespace orunel
