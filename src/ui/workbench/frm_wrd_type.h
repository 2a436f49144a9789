#pragma once
// FrmWrdType: the modal word-type chooser. Its answer, NewWordType, is the chosen type (1 Verb ...
// 7 Idiom & Phrase) after OK, 0 after Cancel. OK with nothing chosen leaves it open. The arrow keys
// choose the next or previous type, as in a radio group.
#include <QDialog>
#include <array>

class QPushButton;
class QRadioButton;
class QGroupBox;

namespace orunel {

class RotatedBanner;

class FrmWrdType : public QDialog {
  Q_OBJECT

 public:
  explicit FrmWrdType(QWidget* parent = nullptr);

  RotatedBanner* picBorder;
  QGroupBox* Frame1;
  std::array<QRadioButton*, 7> OptType;
  QPushButton* CancelButton;
  QPushButton* OKButton;

  // The answer; unchanged (0 as created) when the window was closed another way.
  int NewWordType = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int ChosenType = 0;
};

// The chooser's answer for Conjunction, and what the user is told when choosing it: the dictionary
// has no form for conjunctions, so none opens.
inline constexpr int kConjunctionType = 6;
inline constexpr const char* kConjunctionNotAdded =
    "A conjunction cannot be added here: the dictionary has no form for conjunctions.";

// Shows the chooser modally and returns its answer; after Conjunction says that no form takes it.
int ChooseNewWordType(QWidget* parent);

}  // namespace orunel
