#pragma once
// What the dictionary forms share: the Tamil box's hint with its mode line, and the keyboard mode a
// form starts in.
#include <QString>

namespace orunel {

class Session;

// "Enter the Relavant Word in Tamil  " and, on the next line, the current mode and how to switch.
QString TamilBoxHint(int OTMode, const char* firstLine = "Enter the Relavant Word in Tamil  ");

// The keyboard mode a form loads with: the stored "User Option OTMode", else Tamil Typewriter, the
// mode the hint then names. Loads that layout into the session's keyboard.
void LoadFormKeyboardMode(Session& session);

}  // namespace orunel
