#pragma once
// Turns typed keys into TAM text in the field of one host: Tamil99 (adjust2) builds syllables from
// consonant and vowel keys, Tamil Typewriter (adjust) types glyphs with dead keys for the vowel signs.
// A composer is a short-lived view: the state lives in the session and in the host.
#include "tamil/composer_field.h"
#include "tamil/keyboard_session.h"

namespace orunel {

class KeystrokeComposer {
 public:
  KeystrokeComposer(KeyboardSession& session, HostComposerState& host, ComposerField& field)
      : session_(session), state_(session.Composer), host_(host), field_(field) {}

  // Hands a typed character (32 or more) to the composer of OTMode: 1 adjust, 3 adjust2, and sets
  // KeyAscii to 0. With another mode KeyAscii stays as it was. A key typed into another field than
  // the previous one (or the first after that one went) first ends the composition and a waiting "^",
  // so nothing typed into one field carries into the next.
  void ComposeTyped(int& KeyAscii);

  // Tamil Typewriter composer.
  void adjust(int& KeyAscii);
  // Tamil99 composer; does nothing unless OTMode is 3.
  void adjust2(int& KeyAscii);

  // Inserts the glyph key, or while SeriesMode is set replaces the glyph before the caret by a
  // pattern of key, kf and oldk (1: kf key, 2: key, 3: key kf, above 3: kf key oldk).
  void tex(int key, int oldk, int kf);
  // Replaces the selection by the glyph code (0: by nothing), then code2 when both are above 0.
  void InsertPlain(int code, int code2 = 0);

 private:
  void StartInThisField();
  bool Tamil99VowelAfterConsonant(int& key);
  void Tamil99LookupAndInsert(int key);

  KeyboardSession& session_;
  ComposerState& state_;
  HostComposerState& host_;
  ComposerField& field_;
};

// What a host does when the caret may have moved or a glyph was deleted: ResetComposition, and the
// host's own sequences end too, so that "&" or a following ll key never rewrites a glyph they did not type.
void EndComposition(KeyboardSession& session, HostComposerState& host);

// What a field's going away ends: the composition and a waiting "^" typed into it.
void EndFieldComposition(KeyboardSession& session);

}  // namespace orunel
