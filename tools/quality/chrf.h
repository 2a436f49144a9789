#pragma once
// chrF: the character n-gram F-score of a translation against its reference (n = 1 to 6, beta 2,
// whitespace left out before the n-grams are taken). Counts add up over sentences, so a set of
// sentences is scored from the sum of its sentences' counts, as sacrebleu scores a corpus.
#include <array>
#include <string_view>

namespace orunel {

constexpr int kChrfOrder = 6;

struct ChrfCounts {
  // Per n-gram order (index n - 1): n-grams of the translation, of the reference, and shared.
  std::array<long long, kChrfOrder> hypothesis{};
  std::array<long long, kChrfOrder> reference{};
  std::array<long long, kChrfOrder> matched{};

  ChrfCounts& operator+=(const ChrfCounts& other);
};

// The counts of one translation against one reference, both UTF-8; characters are code points.
ChrfCounts CountChrf(std::string_view hypothesis, std::string_view reference);

// The score, 0 to 100: the mean over the orders that both sides reach of the per-order F-score
// with beta 2 (recall weighs more than precision). 0 when no order can be compared.
double ChrfScore(const ChrfCounts& counts);

}  // namespace orunel
