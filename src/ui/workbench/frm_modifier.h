#pragma once
// FrmModifier ("Suf Modifier"): a small window for trying case-suffix attachment and prosodic units by
// hand. Ok writes SufAlter(T1, T2, T3) into T4; F2 in T1 puts the last prosodic unit of T1 into t5;
// Enter in t5 puts the last prosodic unit of t5 into T4.
#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace orunel {

class KeyboardSession;
class SettingsStore;
class RotatedBanner;
class TamilLineEdit;

// A case suffix joined to a word with the object type, as SufAlter joins it (TAM text).
using CaseSuffixJoin =
    std::function<std::string(std::string word, std::string suffix, std::int16_t objectType)>;

class FrmModifier : public QDialog {
  Q_OBJECT

 public:
  // join makes each suffix join; the window's joins go through the translator's word context, as
  // the translator's own joins do.
  FrmModifier(KeyboardSession& keyboard, CaseSuffixJoin join, QWidget* parent = nullptr);

  RotatedBanner* picBorder;
  TamilLineEdit* T1;
  QLabel* Label1;
  TamilLineEdit* T2;
  TamilLineEdit* T3;
  TamilLineEdit* T4;
  QPushButton* Command1;
  TamilLineEdit* t5;

  // Window load's keyboard: the five fields compose in the stored mode (Tamil99 for 3, Tamil
  // Typewriter otherwise); F4 switches to Tamil99 and F3 to Typewriter and saves the choice, since F2
  // in T1 shows the last prosodic unit. Each field's tooltip names the mode and the keys.
  void UseKeyboardModeSetting(SettingsStore& store, const std::string& appName);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Command1_Click();
  void T1_F2();
  void t5_Enter();
  void ShowKeyboardMode(int OTMode);

  KeyboardSession& keyboard_;
  CaseSuffixJoin join_;
};

// Shows the one FrmModifier (modeless), creating it on first use; opening it again brings the same
// window to the front. The window is deleted when closed and instance then becomes null.
FrmModifier* ShowFrmModifier(QPointer<FrmModifier>& instance, KeyboardSession& keyboard, CaseSuffixJoin join,
                             QWidget* parent);

}  // namespace orunel
