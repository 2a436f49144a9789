#pragma once
// Shows the post editor modally and returns when it has closed. A test queues a script beforehand:
// the next run then shows the window, hands it to the script (which types, clicks and closes it as a
// user would) and returns without entering a nested event loop.
#include <functional>

namespace orunel {

class PostEditorWindow;

class PostEditorScript {
 public:
  using Script = std::function<void(PostEditorWindow&)>;
  static void Queue(Script script);
};

void RunPostEditorModal(PostEditorWindow& editor);

}  // namespace orunel
