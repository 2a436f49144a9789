#include "closed_class_forms.h"

#include "dictionary/word_lookups.h"
#include "engine/sentence/output/compound_sentences.h"
#include "morphology/case_suffix.h"
#include "morphology/pronoun_suffix_table.h"
#include "morphology/sandhi.h"
#include "platform/byte_text.h"
#include "source_rows.h"
#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

constexpr std::string_view kVirama = "்";

// The clitics a closed-class form may take, and the stops sandhi doubles after it.
constexpr std::string_view kClitics[] = {"உம்", "ஏ", "ஆ", "ஓ", "தான்", "ஆவது"};
// A personal pronoun's nominative also takes the adverb of "by oneself" (நானாக, நீயாகவே, அவனாக).
constexpr std::string_view kByOneself[] = {"ஆக", "ஆகவே", "ஆகவும்"};
constexpr std::string_view kDoubledStops[] = {"க்", "ச்", "த்", "ப்"};

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The last code point of UTF-8 text ("" for empty text).
std::string_view LastCodePoint(std::string_view text) {
  size_t start = text.size();
  while (start > 0 && IsContinuationByte(text[start - 1])) --start;
  return start == 0 ? text : text.substr(start - 1);
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A Tamil vowel sign or the virama (U+0BBE to U+0BCD, U+0BD7).
bool IsSign(std::string_view codePoint) {
  if (codePoint.size() != 3 || static_cast<unsigned char>(codePoint[0]) != 0xE0) return false;
  const auto second = static_cast<unsigned char>(codePoint[1]);
  const auto third = static_cast<unsigned char>(codePoint[2]);
  return (second == 0xAE && third >= 0xBE) || (second == 0xAF && (third <= 0x8D || third == 0x97));
}

// Where a word's forms begin: the word without its final virama (நான் + ஐ would be நானை).
std::string Beginning(std::string_view word) {
  return std::string(EndsWith(word, kVirama) ? word.substr(0, word.size() - kVirama.size()) : word);
}

std::string ToTam(std::string_view unicode) {
  return UnicodeToTam(unicode).value_or("");
}

std::string FirstWord(const std::string& text) {
  return text.substr(0, text.find(' '));
}

// The Unicode Tamil of a word's default Tamil in the compiled dictionary; "" when it has none.
std::string TamilOf(Dictionary& dictionary, const std::string& english) {
  const WordSearch search = FindWordRow(dictionary, english);
  if (!search.row || !search.row->tword) return "";
  std::string tamil = TamToPlainUnicode(*search.row->tword);
  while (!tamil.empty() && tamil.back() == ' ') tamil.pop_back();
  return tamil.find(' ') == std::string::npos ? tamil : "";
}

std::string JoinedEnding(const std::string& stem, const std::string& ending) {
  std::string word = ToTam(stem);
  std::string suffix = ToTam(ending);
  int flag = 0;
  return TamToPlainUnicode(SufAlter(word, suffix, kObjectUsual, flag));
}

bool ReadTsvRows(const std::filesystem::path& file, std::vector<std::vector<std::string>>& rows,
                 std::string& error) {
  std::optional<std::vector<std::vector<std::string>>> read = ReadSourceRows(file);
  if (!read) {
    error = file.string() + ": cannot read the file";
    return false;
  }
  rows = std::move(*read);
  return true;
}

std::string Cell(const std::vector<std::string>& row, size_t column) {
  return column < row.size() ? row[column] : "";
}

// The Tamil words of a table's cells: runs of Tamil code points between blanks and punctuation.
void AddTamilWords(const std::vector<std::vector<std::string>>& rows, std::vector<std::string>& words) {
  for (const auto& row : rows)
    for (const std::string& cell : row) {
      if (cell.find('{') != std::string::npos) continue;
      for (const std::string& token : SplitAt(cell, ' ')) {
        std::string word;
        for (char c : token)
          if (static_cast<unsigned char>(c) >= 0x80) word += c;
        if (word.size() >= 3 && static_cast<unsigned char>(word[0]) == 0xE0) words.push_back(word);
      }
    }
}

}  // namespace

std::optional<ClosedClassWords> ClosedClassForms::ReadWords(Dictionary& dictionary,
                                                            const std::filesystem::path& sourceFolder,
                                                            std::string& error) {
  const std::filesystem::path folder = sourceFolder / "data/dictionary";
  std::vector<std::vector<std::string>> classRows;
  std::vector<std::vector<std::string>> endingRows;
  if (!ReadTsvRows(folder / "wordclass.tsv", classRows, error) ||
      !ReadTsvRows(folder / "prepending.tsv", endingRows, error))
    return std::nullopt;

  ClosedClassWords words;
  for (const auto& row : classRows) {
    const std::string className = Cell(row, 1);
    const std::string tamil = TamilOf(dictionary, Cell(row, 0));
    if (tamil.empty()) continue;
    if (className == "subject-pronoun") {
      // The possessive tells the stem the endings join: என் (my) for நான், but அவனுடைய (his) is
      // அவன் with an ending.
      // The morphology gives நான் its endings on என் (என்னை), whose genitive is என் itself.
      const std::string possessive = TamilOf(dictionary, Cell(row, 7));
      const bool obliqueStem = !possessive.empty() && JoinedEnding(tamil, "ஐ").rfind(possessive, 0) == 0 &&
                               possessive.rfind(Beginning(tamil), 0) != 0;
      const bool ownStem = !possessive.empty() && possessive != tamil &&
                           (obliqueStem || (possessive != JoinedEnding(tamil, "இன்") &&
                                            possessive != JoinedEnding(tamil, "உடைய")));
      words.pronouns.push_back({tamil, ownStem ? possessive : tamil});
    } else if (className == "demonstrative") {
      words.demonstratives.push_back(tamil);
    } else if (className == "possessive" || className == "reflexive") {
      words.otherForms.push_back(tamil);
    } else if (className == "possessive-pronoun" || className == "question-word" ||
               className == "indefinite-person" || className == "indefinite-thing" ||
               className == "some-indefinite" || className == "quantifier" || className == "negative") {
      words.otherStems.push_back(tamil);
    }
  }
  // The pronouns whose forms the morphology keeps whole (அது, இவை, என், ...) are pronouns too.
  for (std::string_view pronoun : SuffixPronouns()) {
    const std::string tamil = TamToPlainUnicode(pronoun);
    words.pronouns.push_back({tamil, tamil});
  }
  for (std::string_view suffix : PronounSuffixes()) words.endings.push_back(TamToPlainUnicode(suffix));
  // The possessive pronoun is the stem with -உடையது (mine: என்னுடையது, was mine: என்னுடையதாக), its plural
  // -உடையவை; the sociative -ஓடு alternates with -உடன்; "between" is -இடையில் or -இடையே; a person's place takes
  // -இடம் before இருந்து and -இல்.
  words.endings.insert(words.endings.end(), {"உடையது", "உடையவை", "உடையதாக", "இடையில்", "இடையே", "ஓடு",
                                             "இடமிருந்து", "இடத்தில்", "இடத்திலிருந்து"});
  for (const auto& row : endingRows)
    for (size_t column = 1; column <= 5; ++column) {
      const std::string ending = Cell(row, column);
      if (!ending.empty() && ending != "-") words.endings.push_back(ending);
    }

  for (const char* table : {"word.tsv", "ambigue.tsv", "verb.tsv", "verbold.tsv", "verbnew.tsv", "phrase.tsv",
                            "appint.tsv", "natverb.tsv", "resverb.tsv"}) {
    std::vector<std::vector<std::string>> rows;
    if (!ReadTsvRows(folder / table, rows, error)) return std::nullopt;
    AddTamilWords(rows, words.dictionaryWords);
  }
  // The link words the translator writes between clauses are words of its own (என்று: that).
  using namespace link_words;
  for (const auto& link : {Appozhuthu, Enru, AthuVarai, Pin, AtharkuMun, Aanaal, Eenenraal, Aakaiyaal,
                           Allathu, Pinnar, Athanpinpe, Illaiyenil, Athanaal, Illaiyenraal, Enpathu})
    for (const std::string& word : SplitAtBlanks(TamToPlainUnicode(link())))
      if (!word.empty()) words.dictionaryWords.push_back(word);
  return words;
}

ClosedClassForms::ClosedClassForms(const ClosedClassWords& words) {
  for (const auto& pronoun : words.pronouns) {
    beginnings_.emplace(Beginning(pronoun.nominative), pronoun.nominative);
    beginnings_.emplace(Beginning(pronoun.stem), pronoun.nominative);
    AddWithClitics(pronoun.nominative);
    for (std::string_view adverb : kByOneself) {
      std::string tamForm = ToTam(pronoun.nominative);
      std::string tamAdverb = ToTam(adverb);
      AddWithSandhi(TamToPlainUnicode(Tamil_Concat(tamForm, tamAdverb)));
    }
    AddForms(pronoun.stem, words.endings);
  }
  for (const std::string& demonstrative : words.demonstratives) {
    beginnings_.emplace(demonstrative, demonstrative);
    AddWithSandhi(demonstrative);
  }
  for (const std::string& form : words.otherForms) AddWithClitics(form);
  for (const std::string& stem : words.otherStems) AddForms(stem, words.endings);

  for (const std::string& word : words.dictionaryWords) {
    if (IsForm(word)) continue;
    dictionaryWords_.insert(word);
    // Endings replace a final vowel sign or follow a final consonant (நான்கு: நான்கை, நீந்து:
    // நீந்தினான்); a noun in -அம் drops its ம் (அதிகம்: அதிகத்தை).
    dictionaryBeginnings_.insert(word);
    if (IsSign(LastCodePoint(word))) dictionaryBeginnings_.insert(word.substr(0, word.size() - 3));
    if (EndsWith(word, "ம்")) dictionaryBeginnings_.insert(word.substr(0, word.size() - 6));
  }
}

void ClosedClassForms::AddForms(const std::string& stem, const std::vector<std::string>& endings) {
  AddWithClitics(stem);
  for (const std::string& ending : endings) AddWithClitics(FirstWord(JoinedEnding(stem, ending)));
}

void ClosedClassForms::AddWithClitics(const std::string& form) {
  if (form.empty()) return;
  AddWithSandhi(form);
  for (std::string_view clitic : kClitics) {
    std::string tamForm = ToTam(form);
    std::string tamClitic = ToTam(clitic);
    AddWithSandhi(TamToPlainUnicode(Tamil_Concat(tamForm, tamClitic)));
  }
}

void ClosedClassForms::AddWithSandhi(const std::string& form) {
  if (form.empty()) return;
  forms_.insert(form);
  if (EndsWith(form, kVirama)) return;
  for (std::string_view stop : kDoubledStops) forms_.insert(form + std::string(stop));
}

std::string ClosedClassForms::MisusedBase(std::string_view word) const {
  if (IsForm(word)) return "";
  // The longest pronoun or demonstrative the word begins like.
  std::string base;
  size_t baseLength = 0;
  for (size_t length = 1; length <= word.size(); ++length) {
    if (length < word.size() && IsContinuationByte(word[length])) continue;
    const auto found = beginnings_.find(std::string(word.substr(0, length)));
    if (found == beginnings_.end()) continue;
    base = found->second;
    baseLength = length;
  }
  if (base.empty() || dictionaryWords_.count(std::string(word))) return "";
  for (size_t length = baseLength + 1; length <= word.size(); ++length) {
    if (length < word.size() && IsContinuationByte(word[length])) continue;
    if (dictionaryBeginnings_.count(std::string(word.substr(0, length)))) return "";
  }
  return base;
}

}  // namespace orunel
