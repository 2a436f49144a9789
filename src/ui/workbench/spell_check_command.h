#pragma once
// Utility > Spell Check (Shift+F7): checks the English pane against the dictionary, with FrmSpell
// as its dialog for the words it cannot accept.
class QWidget;

namespace orunel {

class RichTextBox;
class Session;

void MnuSpellChk_Click(RichTextBox& pane, Session& session, QWidget* owner);

}  // namespace orunel
