#pragma once
// The desktop's icon theme for the toolbars' pictures, with Adwaita where the desktop names none
// (tools/setup-deps.sh installs it).
#include <QIcon>

namespace orunel {

// The theme Orunel falls back to when the desktop's theme lacks an icon.
inline constexpr const char* kFallbackIconTheme = "Adwaita";

// Makes QIcon::fromTheme find the desktop's icons also where the platform searches no system folder
// for themes (offscreen, a bare X server) and names no theme. Called before the first picture loads.
void UseDesktopIconTheme();

// The theme's icon of a freedesktop name, or drawn when the theme has none.
QIcon ThemeIconOr(const char* themeName, const QIcon& drawn);

}  // namespace orunel
