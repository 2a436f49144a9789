#pragma once
// frmOpt ("User Preferance for Translation."): the translation preferences. It reads the settings
// store when it opens and writes "Ask for User Option" and the 14 "User Option ..." keys whenever it
// closes, by OK, Enter, Esc or the close box.
#include <QDialog>
#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace orunel {

class RotatedBanner;
class Session;

class FrmOpt : public QDialog {
  Q_OBJECT

 public:
  explicit FrmOpt(Session& session, QWidget* parent = nullptr);

  RotatedBanner* picBorder;
  QTabWidget* SSTab1;
  QCheckBox* chkAskUserOPT;
  QPushButton* cmdOK;

  // A button of an option group by its control name ("OptFPer", "OptGerAmb", "OptUInf", ...) and
  // index, or null.
  QRadioButton* Option(const std::string& group, int index) const;

  void done(int result) override;

 private:
  struct Group {
    std::string name;
    std::vector<QRadioButton*> buttons;
  };

  void BuildGeneralTab(QWidget& tab);
  void BuildSecondPersonTab(QWidget& tab);
  void BuildTenseTab(QWidget& tab);
  void BuildStructureTab(QWidget& tab);
  Group& AddGroup(const std::string& name);
  QRadioButton* AddButton(Group& group, QWidget* parent, const QString& caption, bool tamil, int x, int y,
                          int w = 1215);
  // Clicking the label selects the button.
  void SelectOnClick(QLabel* label, QRadioButton* button);

  void LoadOptions();
  void SaveOptions();
  static int Selected(const Group& group);
  static void Select(const Group& group, int index);
  const Group& Find(const std::string& name) const;

  Session& session_;
  std::vector<Group> groups_;
  bool saved_ = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

// Shows a fresh frmOpt modally over parent; it saves the preferences when it closes.
void ShowFrmOpt(Session& session, QWidget* parent);

}  // namespace orunel
