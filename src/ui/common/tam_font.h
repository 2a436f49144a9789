#pragma once
// TAM text in Qt: the TAM font the program ships in its folder, and the codec at the widget boundary.
//
// The font TAM-Vazhan holds one glyph per TAM byte at the Windows-1252 character of that byte, so TAM
// text reaches a widget as the Windows-1252 characters of its bytes and comes back the same way.
#include <QFont>
#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

namespace orunel {

inline constexpr const char* kTamFontFamily = "TAM-Vazhan";
// The face Tamil leaves the program in (saved RTF, print): Unicode Tamil that other programs show.
inline constexpr const char* kUnicodeTamilFontFamily = "Noto Sans Tamil";
// The font files that the build writes into the program folder.
inline constexpr const char* kTamFontFiles[] = {"TAM-Vazhan-Regular.ttf", "TAM-Vazhan-Bold.ttf"};

// Registers the TAM font files from the program folder with Qt (once per process; later calls only
// report). True when the family "TAM-Vazhan" is usable afterwards; otherwise error says why.
bool RegisterTamFont(const std::filesystem::path& programFolder, std::string* error = nullptr);

// True when the family is registered and draws TAM bytes with its own glyphs.
bool TamFontLoaded();

// The TAM font at a size in points (the Tamil pane uses 12.75).
QFont TamFont(double pointSize);

}  // namespace orunel
