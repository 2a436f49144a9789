#include "ui/workbench/spell_check_command.h"

#include <QCheckBox>

#include "engine/sentence/spell_walk.h"
#include "ui/common/message_box.h"
#include "ui/common/modal_script.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/session.h"
#include "ui/workbench/frm_spell.h"

namespace orunel {
namespace {

class PaneSpellCheck final : public SpellCheckHost {
 public:
  PaneSpellCheck(RichTextBox& pane, Session& session, QWidget* owner)
      : pane_(pane), session_(session), owner_(owner) {}

  std::string PaneText() override { return pane_.Text(); }

  // The inserted word takes the look of the word it replaces.
  void ReplacePaneText(int start, int length, const std::string& text) override {
    pane_.SetSelStart(start);
    pane_.SetSelLength(length);
    pane_.SetSelText(text);
  }

  void SetCaret(int position) override { pane_.SetSelStart(position); }

  bool AskAbbreviation(const std::string& word) override {
    return MessageBox::Show(owner_, "Is the Word '" + word + "' Abbreviation.", MessageBox::Buttons::YesNo) ==
           MessageBox::Answer::Yes;
  }

  SpellAnswer AskSpelling(const std::vector<std::string>& words, size_t index,
                          const std::string& RetWrd) override {
    // A fresh dialog for every word, as each way out of it closes it.
    FrmSpell dialog(session_, owner_);
    dialog.ShowPhrase(words, index);
    dialog.SetWordUnderCheck(RetWrd);
    // "Suggest Alternative" stays as the user left it for the words after, within one check.
    dialog.SetSuggestAlternative(suggest_);
    ExecModal(dialog);
    suggest_ = dialog.ChkOSugCSpell->isChecked();
    return {dialog.RetWrd, dialog.SpellGoOn};
  }

 private:
  RichTextBox& pane_;
  Session& session_;
  QWidget* owner_;
  bool suggest_ = false;
};

}  // namespace

void MnuSpellChk_Click(RichTextBox& pane, Session& session, QWidget* owner) {
  PaneSpellCheck host(pane, session, owner);
  RunSpellCheck(session.Dict(), host);
}

}  // namespace orunel
