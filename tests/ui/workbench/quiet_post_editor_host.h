#pragma once
// A post editor host that answers every call and does nothing, for tests that only open the post
// editor to look at it.
#include <QRect>

#include "ui/post_editor/post_editor_host.h"

namespace orunel::testing {

class QuietPostEditorHost final : public PostEditorHost {
 public:
  QRect MainWindowGeometry() const override { return {10, 20, 760, 560}; }
  bool HandBack(const ScriptText&) override { return true; }
  void CloseOtherWindows(QWidget*) override {}
  void ShowCredits(QWidget*) override {}
};

}  // namespace orunel::testing
