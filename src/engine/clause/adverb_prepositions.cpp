/*
 * Maps a preposition that stands without an object to its Tamil adverb, held as TamTableWord codes
 * and turned into text by str(). The lookup is an exact, case-sensitive comparison over a fixed
 * list of seven entries.
 */
#include "engine/clause/adverb_prepositions.h"

#include <array>
#include <string_view>

#include "tamil/tam_table_word.h"

namespace orunel {
namespace {

struct AdverbUse {
  std::string_view preposition;
  TamTableWord adverb;
};

constexpr std::array<AdverbUse, 7> kAdverbUses = {{
    {"inside", {224, 156, 171, 247}},       // உள்ளே
    {"outside", {170, 245, 79, 171, 242}},  // வெளியே
    {"near", {220, 188, 65, 153}},          // அருகில்
    {"around", {178, 159, 80}},             // சுற்றி
    {"above", {171, 241, 171, 244}},        // மேலே
    {"below", {87, 171, 246}},              // கீழே
    {"before", {186, 161, 185}},            // முன்பு
}};

}  // namespace

std::optional<std::string> AdverbReading(const std::string& preposition) {
  // The first equal entry wins, and any preposition not on the list gives nullopt.
  for (const AdverbUse& use : kAdverbUses)
    if (use.preposition == preposition) return use.adverb.str();
  return std::nullopt;
}

}  // namespace orunel
