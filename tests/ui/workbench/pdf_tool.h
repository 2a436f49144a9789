#pragma once
// What one of poppler's tools (pdftotext, pdfinfo, pdffonts) prints for a PDF, "" when it fails: the
// printed file is checked as another program reads it.
#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <string>

namespace orunel::testing {

inline std::string PdfOutput(const char* tool, const std::filesystem::path& pdf) {
  QProcess process;
  QStringList arguments{QString::fromStdString(pdf.string())};
  if (std::string(tool) == "pdftotext") arguments << "-";
  process.start(tool, arguments);
  if (!process.waitForFinished(-1) || process.exitCode() != 0) return "";
  return process.readAllStandardOutput().toStdString();
}

}  // namespace orunel::testing
