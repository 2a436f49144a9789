#pragma once
// Text whose stretches are either Tamil (TAM bytes) or English (Windows-1252 bytes), as the post
// editor holds it when English was typed between Tamil: the bytes alone cannot tell the two apart
// (English "a" is a Tamil glyph in TAM), so each run carries its script. An English letter that has
// no Windows-1252 form (a name such as Łódź kept by the translation) is spelled out in its run
// (platform/spelled_letters.h), so that it comes out again as itself.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orunel {

enum class Script { Tamil, English };

struct ScriptRun {
  std::string bytes;
  Script script = Script::Tamil;

  bool operator==(const ScriptRun&) const = default;
};

class ScriptText {
 public:
  ScriptText() = default;
  // Text all in one script.
  static ScriptText Tamil(std::string_view tamText);
  static ScriptText English(std::string_view bytes);

  // Appends bytes in script; an empty piece adds nothing, and a piece in the script of the last run
  // joins it, so that equal texts have equal runs.
  void Append(std::string_view bytes, Script script);
  void Append(const ScriptText& other);

  const std::vector<ScriptRun>& Runs() const { return runs_; }
  bool Empty() const { return runs_.empty(); }
  bool HasEnglish() const;
  // Every run's bytes one after the other: the single-byte form a TAM-only reader takes, with '?'
  // for an English letter spelled out.
  std::string Bytes() const;
  // UTF-8 for other programs: Tamil as Unicode Tamil, English as its characters (spelled letters as
  // the letters they spell).
  std::string ToUnicode() const;
  // The text with every run's bytes passed through change (line-break conversions and the like).
  ScriptText Mapped(const std::function<std::string(std::string_view)>& change) const;

  // A byte-exact form for the clipboard: per run "T" or "E", the byte count in decimal, ":", the bytes.
  std::string Serialized() const;
  // The text back from Serialized, or nothing when the form is damaged.
  static std::optional<ScriptText> FromSerialized(std::string_view form);

  bool operator==(const ScriptText&) const = default;

 private:
  std::vector<ScriptRun> runs_;
};

}  // namespace orunel
