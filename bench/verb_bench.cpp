// Verb generation: word translation calls the generator for every verb of a sentence.
#include <benchmark/benchmark.h>

#include "dictionary/dictionary_db.h"
#include "morphology/participles.h"
#include "morphology/verb_generator.h"
#include "tamil/tam_literal.h"

namespace {

using orunel::tam;

// Members are initialized in declaration order, so the dictionary and flags exist before the
// generator's initializer is given them; each benchmark builds one Generator before its timing
// loop, so opening the dictionary is never timed.
struct Generator {
  orunel::Dictionary dictionary{ORUNEL_BENCH_PROGRAM_DIR};
  orunel::ClauseFlags flags;
  orunel::VerbGenerator generator{dictionary, flags};
};

void FinitePastOfRegularRoots(benchmark::State& state) {
  Generator g;
  const std::string roots[] = {tam({170, 234, 140}), tam({171, 240, 178}), tam({240, 163, 152}),
                               tam({239, 236})};
  size_t i = 0;
  for (auto _ : state) {
    // The arguments are rebuilt on every iteration, so each call starts from default VerbArgs with
    // only the fields set below.
    orunel::VerbArgs args;
    args.Tense = orunel::VerbTense::Past;
    args.Person = 3;
    // The counter cycles the four roots: iterations 0, 4 and 8 take the first root, iterations 1
    // and 5 the second, and so on.
    std::string root = roots[i++ % 4];
    benchmark::DoNotOptimize(orunel::Tamilverb(g.generator, root, args));
  }
}
BENCHMARK(FinitePastOfRegularRoots);

void ContinuousPresentOfStrongRoot(benchmark::State& state) {
  Generator g;
  for (auto _ : state) {
    orunel::VerbArgs args;
    args.Transitive = 1;
    args.Conti = 1;
    std::string root = tam({240, 174});
    benchmark::DoNotOptimize(orunel::Tamilverb(g.generator, root, args));
  }
}
BENCHMARK(ContinuousPresentOfStrongRoot);

void IrregularFuture(benchmark::State& state) {
  Generator g;
  for (auto _ : state) {
    orunel::VerbArgs args;
    args.Tense = orunel::VerbTense::Future;
    std::string root = tam({170, 234, 163, 153, 189});
    benchmark::DoNotOptimize(orunel::Tamilverb(g.generator, root, args));
  }
}
BENCHMARK(IrregularFuture);

void PoliteImperative(benchmark::State& state) {
  Generator g;
  for (auto _ : state) {
    std::string root = tam({170, 234, 140});
    // The designated initializer sets only Resp; every other VerbArgs field keeps its default.
    benchmark::DoNotOptimize(orunel::GetComm(g.generator, root, {.Resp = 1}));
  }
}
BENCHMARK(PoliteImperative);

}  // namespace
