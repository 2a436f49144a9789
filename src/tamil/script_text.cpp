/*
 * Holds text as a list of script runs and keeps neighbouring runs of one script merged: both
 * Append forms go through the byte Append, which skips empty pieces and joins a piece to a last
 * run of the same script. Each output form walks the runs in order. Bytes and ToUnicode convert
 * each run by its script. Mapped rebuilds through Append, so runs changed to empty vanish and
 * their neighbours merge again. Serialized and FromSerialized carry the runs as tagged,
 * length-prefixed pieces.
 */
#include "tamil/script_text.h"

#include <charconv>

#include "platform/spelled_letters.h"
#include "tamil/unicode_tamil.h"

namespace orunel {

ScriptText ScriptText::Tamil(std::string_view tamText) {
  ScriptText text;
  text.Append(tamText, Script::Tamil);
  return text;
}

ScriptText ScriptText::English(std::string_view bytes) {
  ScriptText text;
  text.Append(bytes, Script::English);
  return text;
}

void ScriptText::Append(std::string_view bytes, Script script) {
  if (bytes.empty()) return;
  if (!runs_.empty() && runs_.back().script == script) {
    runs_.back().bytes.append(bytes);
    return;
  }
  runs_.push_back({std::string(bytes), script});
}

void ScriptText::Append(const ScriptText& other) {
  for (const ScriptRun& run : other.runs_) Append(run.bytes, run.script);
}

bool ScriptText::HasEnglish() const {
  for (const ScriptRun& run : runs_)
    if (run.script == Script::English) return true;
  return false;
}

std::string ScriptText::Bytes() const {
  std::string bytes;
  for (const ScriptRun& run : runs_)
    bytes += run.script == Script::English ? SpelledLettersAsQuestionMarks(run.bytes) : run.bytes;
  return bytes;
}

std::string ScriptText::ToUnicode() const {
  std::string utf8;
  for (const ScriptRun& run : runs_)
    utf8 += run.script == Script::Tamil ? TamToPlainUnicode(run.bytes) : SpelledBytesToUtf8(run.bytes);
  return utf8;
}

ScriptText ScriptText::Mapped(const std::function<std::string(std::string_view)>& change) const {
  ScriptText text;
  for (const ScriptRun& run : runs_) text.Append(change(run.bytes), run.script);
  return text;
}

std::string ScriptText::Serialized() const {
  std::string form;
  for (const ScriptRun& run : runs_) {
    form += run.script == Script::Tamil ? 'T' : 'E';
    form += std::to_string(run.bytes.size());
    form += ':';
    form += run.bytes;
  }
  return form;
}

std::optional<ScriptText> ScriptText::FromSerialized(std::string_view form) {
  ScriptText text;
  while (!form.empty()) {
    const char tag = form.front();
    if (tag != 'T' && tag != 'E') return std::nullopt;
    form.remove_prefix(1);
    size_t count = 0;
    // The form is damaged when no digits follow the tag, the count overflows size_t, or the digits
    // are not followed by ':'.
    const auto [end, error] = std::from_chars(form.data(), form.data() + form.size(), count);
    if (error != std::errc() || end == form.data() + form.size() || *end != ':') return std::nullopt;
    form.remove_prefix(static_cast<size_t>(end - form.data()) + 1);
    // Example: "T3:abcE1:x" reads the Tamil run "abc", then the English "x". A count past the
    // bytes left is damage.
    if (count > form.size()) return std::nullopt;
    // Append merges and skips, so "T1:aT1:b" reads back as one run "ab" and "T0:" adds no run.
    text.Append(form.substr(0, count), tag == 'T' ? Script::Tamil : Script::English);
    form.remove_prefix(count);
  }
  return text;
}

}  // namespace orunel
