#pragma once
// The post editor's text box and keyboard panel, laid out in twips from the window's outer size: the
// text box fills the width less 125 and the height less the bars and 750, less the panel's height
// while the panel is shown; the panel sits under the text box, centred on it (so at the minimum width
// it reaches past both of its edges).

namespace orunel {

inline constexpr int kPostEditorMinimumWidth = 7155;
inline constexpr int kText1Top = 480;

struct PostEditorLayoutInput {
  int windowWidth = 0;
  int windowHeight = 0;
  int statusBarHeight = 0;
  int toolBarHeight = 0;
  int panelHeight = 0;
  int panelWidth = 0;
  bool keyboardShown = false;
  int previousText1Height = 0;  // kept when the new height would be negative
};

struct PostEditorLayout {
  int text1Width = 0;
  int text1Height = 0;
  int panelTop = 0;  // meaningful while the panel is shown
  int panelLeft = 0;
};

PostEditorLayout LayOutPostEditor(const PostEditorLayoutInput& in);

}  // namespace orunel
