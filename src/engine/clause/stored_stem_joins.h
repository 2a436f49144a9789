#pragma once
// Future forms of a verb kept as ready stems where joining the person suffix to the future stem
// would not give what a reader writes. The neuter (gender 4) future and negative future come from
// the infinitive: atu joined to the future stem gives a verbal noun (vizhuvatu, "the falling"), not
// the finite form (vizhum, "it will fall").
#include <string>

namespace orunel {

// The infinitive's last letter takes u, then m follows: vizha -> vizhum, aaka -> aakum. An
// infinitive that does not end in a consonant with its inherent a gives "" (no such form).
std::string NeuterFutureFromInfinitive(const std::string& inf);
// The infinitive's last letter takes aa, then tu follows: vizha -> vizhaatu, aaka -> aakaatu.
std::string NeuterNegativeFromInfinitive(const std::string& inf);
// A future stem ending in the long aa or in u takes the glide v before a person suffix that begins
// with a vowel: aa + aall -> aavaall (not aaaall), patu + aall -> patuvaall (not the past-looking
// pattaall that the noun sandhi of a final tu makes). Gives "" when the glide does not apply.
std::string JoinFutureGlide(const std::string& stem, const std::string& suffix);

}  // namespace orunel
