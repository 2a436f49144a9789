#pragma once
// Whether the English and the Tamil pane hold text that changed since it was opened or saved. The main
// window's title names the English pane's file and ends in "*" once a pane changed ("Orunel*" for text
// that no file holds); before the window closes, each changed pane is offered to be saved.
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <string>

class QTextDocument;

namespace orunel {

class FrmtransPre;
class MainCommands;
class RichTextBox;

class UnsavedText : public QObject {
  Q_OBJECT

 public:
  // Follows the window's panes and its New, Close All, Open and Save commands (connected after the
  // commands themselves, so that it sees what they did).
  UnsavedText(FrmtransPre& window, MainCommands& commands);
  ~UnsavedText() override;

  // Whether the pane's text changed since it was opened, saved or emptied by New. An empty pane that
  // came from no file holds nothing to lose.
  bool Changed(const RichTextBox& pane) const;
  // The window's title: "Orunel", then " - " and the English pane's file name, then "*" when a pane
  // changed.
  QString Title() const;

  // Asks about each changed pane, English first, whether to save it: Save runs the pane's Save
  // command, Don't Save lets the text go, Cancel keeps the window. True when the window may close:
  // every changed pane was saved or let go; false on Cancel and when a save was cancelled or failed.
  bool MayClose();

 private:
  struct Pane {
    RichTextBox* box = nullptr;
    bool changed = false;
    // The file the text was last opened from or saved to, as the file dialog gives it; empty for none.
    std::string fileName;
  };

  Pane& Of(const RichTextBox& box);
  const Pane& Of(const RichTextBox& box) const;
  void Mark(RichTextBox& box, const std::string& fileName);
  void AfterOpen();
  void AfterNew();
  void ShowTitle();
  bool Offer(Pane& pane);

  FrmtransPre& window_;
  MainCommands& commands_;
  std::array<Pane, 2> panes_;  // English, Tamil
  // The English pane's document when it was last marked: Open shows a file by putting in a new one.
  QPointer<QTextDocument> englishDocument_;
};

}  // namespace orunel
