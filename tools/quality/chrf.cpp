/*
 * Computes chrF. CountChrf removes whitespace, then counts each side's n-grams of orders 1 to 6
 * and their clipped matches. Operator += sums these counts across sentences. ChrfScore turns the
 * summed counts into a mean F-score scaled to 100.
 */
#include "chrf.h"

#include <map>
#include <string>

#include "platform/cp1252_codec.h"

namespace orunel {
namespace {

// Beta 2, so F = 5PR / (4P + R); for example P = 0.5 and R = 1 give 2.5 / 3 ≈ 0.833.
constexpr double kBetaSquared = 4.0;

std::u32string WithoutWhitespace(std::string_view utf8) {
  std::u32string letters;
  for (char32_t ch : DecodeUtf8(utf8)) {
    // Only these five code points count as whitespace.
    if (ch == U' ' || ch == U'\t' || ch == U'\n' || ch == U'\r' || ch == U'\u00A0') continue;
    letters.push_back(ch);
  }
  return letters;
}

std::map<std::u32string, long long> NGrams(const std::u32string& letters, size_t n) {
  std::map<std::u32string, long long> grams;
  // A text shorter than n yields an empty map, so that order adds nothing for this side.
  for (size_t i = 0; i + n <= letters.size(); ++i) ++grams[letters.substr(i, n)];
  return grams;
}

}  // namespace

ChrfCounts& ChrfCounts::operator+=(const ChrfCounts& other) {
  for (int i = 0; i < kChrfOrder; ++i) {
    hypothesis[i] += other.hypothesis[i];
    reference[i] += other.reference[i];
    matched[i] += other.matched[i];
  }
  return *this;
}

ChrfCounts CountChrf(std::string_view hypothesis, std::string_view reference) {
  const std::u32string hyp = WithoutWhitespace(hypothesis);
  const std::u32string ref = WithoutWhitespace(reference);
  ChrfCounts counts;
  for (int i = 0; i < kChrfOrder; ++i) {
    const auto hypGrams = NGrams(hyp, i + 1);
    const auto refGrams = NGrams(ref, i + 1);
    for (const auto& [gram, count] : hypGrams) {
      counts.hypothesis[i] += count;
      const auto found = refGrams.find(gram);
      // Matches are clipped: a gram that occurs three times in the hypothesis and once in the
      // reference matches once.
      if (found != refGrams.end()) counts.matched[i] += std::min(count, found->second);
    }
    for (const auto& [gram, count] : refGrams) counts.reference[i] += count;
  }
  return counts;
}

double ChrfScore(const ChrfCounts& counts) {
  double sum = 0;
  int orders = 0;
  for (int i = 0; i < kChrfOrder; ++i) {
    // An order that one side is too short to reach says nothing about the translation.
    if (counts.hypothesis[i] == 0 || counts.reference[i] == 0) continue;
    ++orders;
    const double precision = static_cast<double>(counts.matched[i]) / counts.hypothesis[i];
    const double recall = static_cast<double>(counts.matched[i]) / counts.reference[i];
    const double denominator = kBetaSquared * precision + recall;
    if (denominator > 0) sum += (1 + kBetaSquared) * precision * recall / denominator;
  }
  // Skipped orders are left out of the mean: if one side has only two letters, the score averages
  // orders 1 and 2 only.
  return orders == 0 ? 0.0 : 100.0 * sum / orders;
}

}  // namespace orunel
