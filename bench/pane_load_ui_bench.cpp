// File > Open into a pane: generated files of about 1, 5 and 10 MB opened into the English and the Tamil
// pane of a shown window on Qt's offscreen platform, timed until the pane has painted its first
// page (the rest is laid out in the background, a step at a time). The kinds of file:
// - plain: lines of everyday words (Unicode Tamil in UTF-8 for the Tamil pane);
// - runs: RTF as Save writes it, with a change of format at every word;
// - long words: words of the longest length Open loads, in paragraphs of the longest length it
//   loads, the slowest text the pane accepts;
// - long paragraphs: paragraphs of everyday words of the longest length Open loads.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/rtf_document.h"
#include "tamil/unicode_tamil.h"
#include "ui/common/file_dialog.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/tam_font.h"
#include "ui/workbench/pane_files.h"

namespace {

namespace fs = std::filesystem;

enum class Kind { Plain, Runs, LongWords, LongParagraphs };

constexpr size_t kMegabyte = 1024 * 1024;

// A word of the kind's alphabet: English letters, or TAM glyph bytes for the Tamil pane.
std::string Word(size_t index, size_t length, bool tamil) {
  static const std::string english = "abcdefghijklmnopqrstuvwxyz";
  // Glyph codes of நான் ஒரு and their neighbours.
  static const std::string tam = "\xEF\xA3\xA1\xE5\xBC\xE0\xE1\xE2\xE3\xE4";
  const std::string& letters = tamil ? tam : english;
  std::string word;
  for (size_t k = 0; k < length; ++k) word.push_back(letters[(index * 7 + k) % letters.size()]);
  return word;
}

// The pane's text of the file: paragraphs ending "\r\n".
orunel::RtfDocument Document(Kind kind, size_t bytes, bool tamil) {
  // Unicode Tamil comes back as TAM bytes of about its length: a tenth is left for the difference.
  const size_t longest = tamil ? orunel::kLongestLoadedWord * 9 / 10 : orunel::kLongestLoadedWord;
  const size_t wordLength = kind == Kind::LongWords ? longest - 4 : 3;
  const size_t paragraph =
      kind == Kind::LongWords || kind == Kind::LongParagraphs
          ? (tamil ? orunel::kLongestLoadedParagraph * 9 / 10 : orunel::kLongestLoadedParagraph) - longest - 2
          : 70;
  orunel::RtfDocument document;
  orunel::RtfFormat plain;
  plain.tam = tamil;
  size_t size = 0;
  size_t inParagraph = 0;
  for (size_t index = 0; size < bytes; ++index) {
    orunel::RtfFormat format = plain;
    if (kind == Kind::Runs) {
      format.bold = index % 3 == 1;
      format.italic = index % 3 == 2;
    }
    const std::string word = Word(index, wordLength + index % 5, tamil) + " ";
    if (tamil)
      document.AppendWithUnicode(word, orunel::TamToPlainUnicode(word), format);
    else
      document.Append(word, format);
    size += word.size();
    inParagraph += word.size();
    if (inParagraph >= paragraph) {
      document.Append("\r\n", orunel::RtfFormat());
      size += 2;
      inParagraph = 0;
    }
  }
  return document;
}

// The file as Save would write it: UTF-8 plain text, or RTF.
std::string FileBytes(Kind kind, const orunel::RtfDocument& document, bool tamil) {
  if (kind == Kind::Runs) return orunel::WriteRtf(document);
  const std::string text = document.Text();
  return tamil ? orunel::TamToPlainUnicode(text) : text;
}

void OpenInPane(benchmark::State& state, Kind kind, bool tamil) {
  const fs::path folder(ORUNEL_BENCH_PROGRAM_DIR);
  if (!orunel::RegisterTamFont(folder)) {
    state.SkipWithError("the TAM font did not load");
    return;
  }
  // RTF and Unicode Tamil take more bytes than the text they hold: the text is cut to the file's size.
  const size_t sample = 64 * 1024;
  const double bytesPerLetter =
      static_cast<double>(FileBytes(kind, Document(kind, sample, tamil), tamil).size()) / sample;
  const size_t bytes = static_cast<size_t>(state.range(0)) * kMegabyte;
  const orunel::RtfDocument document = Document(kind, static_cast<size_t>(bytes / bytesPerLetter), tamil);
  const fs::path file =
      fs::path(ORUNEL_BENCH_BINARY_DIR) / (kind == Kind::Runs ? "pane_load.rtf" : "pane_load.txt");
  std::ofstream(file, std::ios::binary) << FileBytes(kind, document, tamil);

  QWidget window;
  window.resize(800, 600);
  orunel::RichTextBox pane(&window);
  pane.setGeometry(0, 0, 800, 600);
  if (tamil) {
    pane.SetTextKind(orunel::ByteTextKind::Tam);
    pane.setFont(orunel::TamFont(12));
  }
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    state.SkipWithError("the window was not shown");
    return;
  }
  orunel::PaneFiles files(window);
  for (auto _ : state) {
    state.PauseTiming();
    pane.SetText("");
    QCoreApplication::processEvents();
    orunel::FileDialog::QueueAnswer({file.string(), 1});
    state.ResumeTiming();
    files.Open(pane);
    QCoreApplication::processEvents();
  }
  // English comes back byte for byte; Unicode Tamil as TAM bytes of about the length it left as.
  const std::string text = pane.Text();
  if (tamil ? text.size() < document.Text().size() / 2 : text != document.Text())
    state.SkipWithError("the pane does not hold the file's text");
  state.counters["MB"] = static_cast<double>(state.range(0));
  fs::remove(file);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->Arg(1)->Arg(5)->Arg(10)->Iterations(1);
}

BENCHMARK_CAPTURE(OpenInPane, plain_english, Kind::Plain, false)->Apply(Sizes);
BENCHMARK_CAPTURE(OpenInPane, plain_tamil, Kind::Plain, true)->Apply(Sizes);
BENCHMARK_CAPTURE(OpenInPane, runs_english, Kind::Runs, false)->Apply(Sizes);
BENCHMARK_CAPTURE(OpenInPane, runs_tamil, Kind::Runs, true)->Apply(Sizes);
BENCHMARK_CAPTURE(OpenInPane, long_words_english, Kind::LongWords, false)->Apply(Sizes);
BENCHMARK_CAPTURE(OpenInPane, long_words_tamil, Kind::LongWords, true)->Apply(Sizes);
BENCHMARK_CAPTURE(OpenInPane, long_paragraphs_english, Kind::LongParagraphs, false)->Apply(Sizes);
BENCHMARK_CAPTURE(OpenInPane, long_paragraphs_tamil, Kind::LongParagraphs, true)->Apply(Sizes);

}  // namespace
