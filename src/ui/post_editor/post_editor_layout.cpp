#include "ui/post_editor/post_editor_layout.h"

namespace orunel {

PostEditorLayout LayOutPostEditor(const PostEditorLayoutInput& in) {
  PostEditorLayout out;
  out.text1Width = in.windowWidth - 125;
  int height = in.windowHeight - in.statusBarHeight - in.toolBarHeight - 750;
  if (in.keyboardShown) height -= in.panelHeight;
  // A window too low for the bars (or the panel) leaves the text box as high as it was.
  out.text1Height = height < 0 ? in.previousText1Height : height;
  out.panelTop = kText1Top + out.text1Height;
  out.panelLeft = (out.text1Width - in.panelWidth) / 2;
  return out;
}

}  // namespace orunel
