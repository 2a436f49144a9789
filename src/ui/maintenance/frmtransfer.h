#pragma once
// Frmtransfer: the developers' move of words from table `user` into table `word`. It steps through the
// `user` rows whose nid is above 0, in English-word order (Command3 back, Command2 on), and Transfer
// (Command4) moves the row shown.
#include <QDialog>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "dictionary/user_transfer.h"

class QLineEdit;
class QPushButton;

namespace orunel {

class Session;
class SqlDatabase;

class Frmtransfer : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kCaption = "to transver word for  word table to user";

  // Creating the window loads it: its own connection to dict.dat, the rows read, the first one shown.
  explicit Frmtransfer(Session& session, QWidget* parent = nullptr);
  ~Frmtransfer() override;

  // The rows stepped through, and the index of the one shown (-1 for none).
  const std::vector<UserRow>& Rows() const { return rows_; }
  int Shown() const { return shown_; }

 private:
  void ReadRows();
  void ShowRow(int index);
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();

  std::array<QLineEdit*, 3> Text1;  // Text1_0 eword, Text1_1 tword, Text1_2 nid
  QPushButton* Command3;            // previous
  QPushButton* Command2;            // next
  QPushButton* Command4;            // Transfer
  QPushButton* Command1;            // "connect": no action

  Session& session_;
  std::unique_ptr<SqlDatabase> db_;
  // Why the dictionary could not be opened (the reason the checked open gave), for every save.
  std::string whyNotOpen_;
  std::vector<UserRow> rows_;
  int shown_ = -1;
};

}  // namespace orunel
