#pragma once
// The bounds that keep a Translate run linear in its text: a sentence longer than any real one is
// given up at once, and progress is reckoned in a type that holds any piece count.
#include <string>

namespace orunel {

// Longer sentences are left out with a status message instead of being worked on for minutes.
inline constexpr int kMaxSentenceWords = 200;

// The number of blank-separated words.
long long WordCount(const std::string& sentence);

// What the status line says when a sentence was left out for its length.
std::string LongSentenceMessage();

// i of n as a whole percentage, 0-100, for any i and n (n > 0).
int ProgressPercent(long long i, long long n);

}  // namespace orunel
