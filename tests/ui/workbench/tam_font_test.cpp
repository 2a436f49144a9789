// The TAM font: every letter's glyphs come from TAM-Vazhan itself, none from a fallback face and none
// an empty box; a picture of the Tamil pane is kept for a look.
#include "ui/common/tam_font.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include "support/tam_codes.h"
#include "tamil/letter_codes.h"
#include "tamil/tam_literal.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/tam_qstring.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

// Every letter with a letter code (vowels, aytham, consonants with each vowel and dead), and the
// codes that stand for signs, shri and the Tamil99 symbols.
std::vector<std::string> TamLettersAndSigns() {
  std::vector<std::string> letters;
  for (int cons = 0; cons <= 23; ++cons) {
    for (int vowel = 0; vowel <= 12; ++vowel) {
      const std::string letter = CodeToLetter(MakeLetterCode(cons, vowel));
      if (letter != kInvalidLetterCode) letters.push_back(letter);
    }
  }
  for (int code : {162, 163, 164, 166, 167, 168, 170, 171, 172, 255, 115, 116, 117, 150, 151, 173, 208, 209})
    letters.push_back(tam({code}));
  return letters;
}

class TamFontTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(RegisterTamFont(ProgramDir())); }
};

TEST_F(TamFontTest, RegistersTheFamilyFromTheProgramFolder) {
  EXPECT_TRUE(QFontDatabase::families().contains(kTamFontFamily));
  EXPECT_TRUE(TamFontLoaded());
  EXPECT_TRUE(QFontDatabase::styles(kTamFontFamily).contains("Bold"));
  std::string error;
  EXPECT_TRUE(RegisterTamFont(ProgramDir(), &error)) << "registering again only reports";
}

TEST_F(TamFontTest, EveryLetterIsDrawnWithTheFontsOwnGlyphs) {
  const std::vector<std::string> letters = TamLettersAndSigns();
  ASSERT_GT(letters.size(), 300u);
  for (bool bold : {false, true}) {
    QFont font = TamFont(12.75);
    font.setBold(bold);
    for (const std::string& letter : letters) {
      SCOPED_TRACE(Codes(letter) + (bold ? " bold" : " regular"));
      QTextLayout layout(TamToQString(letter), font);
      layout.beginLayout();
      layout.createLine();
      layout.endLayout();
      const QList<QGlyphRun> runs = layout.glyphRuns();
      ASSERT_FALSE(runs.isEmpty());
      int glyphs = 0;
      for (const QGlyphRun& run : runs) {
        EXPECT_EQ(run.rawFont().familyName(), kTamFontFamily) << "no other face may step in";
        for (quint32 index : run.glyphIndexes()) {
          ++glyphs;
          EXPECT_NE(index, 0u) << "drawn as the empty box";
          EXPECT_FALSE(run.rawFont().pathForGlyph(index).isEmpty()) << "a glyph without ink";
        }
      }
      EXPECT_EQ(glyphs, static_cast<int>(letter.size())) << "one glyph per TAM code, nothing shaped";
    }
  }
}

TEST_F(TamFontTest, TamilPaneShowsReadableTamil) {
  RichTextBox pane;
  pane.setFont(TamFont(12.75));
  pane.SetTextKind(ByteTextKind::Tam);
  pane.resize(520, 90);
  // naan oru maanavan. (I am a student.) and koo, kau, shri, ju
  pane.SetText(tam({239, 163, 161, 32,  229, 188, 32,  241, 163, 237, 245, 161, 46, 13,
                    10,  171, 232, 163, 32,  170, 232, 247, 32,  255, 32,  252, 167}));
  pane.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
  const QImage picture = pane.grab().toImage();
  int ink = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) ink += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
  EXPECT_GT(ink, 200) << "the Tamil text draws";
  picture.save(QString::fromStdString((TestTmpDir("tam-font") / "tamil_pane.png").string()));
}

}  // namespace
}  // namespace orunel::testing
