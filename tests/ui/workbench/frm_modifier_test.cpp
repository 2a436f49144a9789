/*
 * Checks the suffix-modifier window. Ok joins the word in T1 and the suffix in T2, using the
 * object type typed in T3, and writes the result to T4. F2 copies the word's last unit into t5,
 * and Enter in t5 rewrites T4. The typing mode comes from the settings store, and ShowFrmModifier
 * reuses one window. The fixture hands the window a join lambda that forwards to SufAlter and
 * stores SufAlter's flag in caseSuffixFlag, so a test can read the flag after each press. The
 * shared KeyboardSession holds the typing mode that F3 and F4 change for every field.
 */
#include "ui/workbench/frm_modifier.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <string>

#include "morphology/case_suffix.h"
#include "platform/settings_store.h"
#include "tamil/keyboard_session.h"
#include "tamil/tam_literal.h"
#include "ui/common/rotated_banner.h"
#include "ui/common/tamil_text_field.h"

namespace orunel {
namespace {

// The base word for most of the joins below.
const std::string kMaram = tam({241, 243, 139});  // ma ra m

class FrmModifierTest : public ::testing::Test {
 protected:
  // The window must be shown and exposed before simulated clicks and keys can reach its fields.
  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // Command1 is the Ok button, as the Layout test checks by its text and default flag.
  void PressOk() { QTest::mouseClick(window.Command1, Qt::LeftButton); }

  KeyboardSession keyboard;
  // Written by SufAlter through the join lambda on each Ok press, so its value reflects only the
  // latest press.
  int caseSuffixFlag = 0;
  // Declared after keyboard and caseSuffixFlag because members are built in declaration order, and
  // the window takes keyboard by reference.
  FrmModifier window{keyboard, [this](std::string word, std::string suffix, std::int16_t objectType) {
                       return SufAlter(word, suffix, objectType, caseSuffixFlag);
                     }};
};

// T3 starts at "1", the object type Ok uses unless edited. picBorder is a five-character banner at
// the left edge that spans the window's full height.
TEST_F(FrmModifierTest, Layout) {
  EXPECT_EQ(window.windowTitle(), "Suf Modifier");
  EXPECT_EQ(window.Label1->text(), "+");
  EXPECT_EQ(window.Command1->text(), "Ok");
  EXPECT_TRUE(window.Command1->isDefault());
  EXPECT_EQ(window.T3->TamText(), "1");
  EXPECT_TRUE(window.T1->TamText().empty());
  EXPECT_EQ(window.picBorder->Text().size(), 5);
  EXPECT_EQ(window.picBorder->x(), 0);
  EXPECT_EQ(window.picBorder->height(), window.height());
}

// The first suffix sets the flag to -1 and the second resets it to 0. The leading blank in T1
// survives because the join receives copies.
TEST_F(FrmModifierTest, OkWritesTheSuffixJoin) {
  window.T1->SetTamText(" " + kMaram);
  window.T2->SetTamText(tam({228}));  // ai
  PressOk();
  EXPECT_EQ(window.T4->TamText(), tam({241, 243, 136, 172, 238}));  // ma ra t tai
  EXPECT_EQ(caseSuffixFlag, -1);
  // The join works on copies: the fields keep what was typed.
  EXPECT_EQ(window.T1->TamText(), " " + kMaram);

  window.T2->SetTamText(tam({221, 153}));  // aa l
  PressOk();
  EXPECT_EQ(caseSuffixFlag, 0);
}

// T3 is cleared and "2" is typed by key clicks, so the number comes through the field's input
// path; the join then differs from the type-1 result above.
TEST_F(FrmModifierTest, OkUsesTheTypedObjectType) {
  window.T1->SetTamText(tam({239, 163, 182}));  // ndaa tu
  window.T2->SetTamText(tam({228}));
  window.T3->SetTamText("");
  window.T3->setFocus();
  QTest::keyClicks(window.T3, "2");
  PressOk();
  EXPECT_EQ(window.T4->TamText(), tam({239, 163, 172, 238}));  // ndaa tai
}

// Return in T2 presses Ok because Command1 is the default button; an empty suffix leaves the word
// with a trailing blank.
TEST_F(FrmModifierTest, OkWithEmptySuffixWritesTheWordAndABlank) {
  window.T1->SetTamText(kMaram);
  window.T2->SetTamText("");
  window.T2->setFocus();
  QTest::keyClick(window.T2, Qt::Key_Return);  // the default button
  EXPECT_EQ(window.T4->TamText(), kMaram + " ");
}

// None of these values is a 16-bit integer: a letter, an empty field, 40000 (above 32767) and a
// fraction. T4 keeps "kept", so Ok returns before writing anything.
TEST_F(FrmModifierTest, OkDoesNothingWithoutASixteenBitNumber) {
  window.T1->SetTamText(kMaram);
  window.T2->SetTamText(tam({228}));
  for (const char* value : {"x", "", "40000", "1.5"}) {
    window.T4->SetTamText("kept");
    window.T3->SetTamText(value);
    PressOk();
    EXPECT_EQ(window.T4->TamText(), "kept") << value;
  }
}

// An empty word gives an empty t5 rather than stale text from the previous press.
TEST_F(FrmModifierTest, F2InTheWordShowsItsLastUnit) {
  window.T1->SetTamText(tam({240, 163, 182}));  // paa tu
  window.T1->setFocus();
  QTest::keyClick(window.T1, Qt::Key_F2);
  EXPECT_EQ(window.t5->TamText(), tam({182}));

  window.T1->SetTamText("");
  QTest::keyClick(window.T1, Qt::Key_F2);
  EXPECT_EQ(window.t5->TamText(), "");
}

// Ok first fills T4 with the join; Return in t5 then overwrites T4 with a result computed from
// t5's text.
TEST_F(FrmModifierTest, EnterInTheUnitFieldReplacesTheResult) {
  window.T1->SetTamText(kMaram);
  window.T2->SetTamText(tam({228}));
  PressOk();
  window.t5->SetTamText(tam({232, 244, 232, 139}));  // ka la ka m
  window.t5->setFocus();
  QTest::keyClick(window.t5, Qt::Key_Return);
  EXPECT_EQ(window.T4->TamText(), tam({232, 139}));  // ka m, and not the join again
}

// Every field types Tamil through the composer of the stored mode; F3 and F4 switch the mode (and
// save it), while F2 in the word field keeps showing the last prosodic unit.
TEST_F(FrmModifierTest, FieldsTypeTamilInTheStoredMode) {
  // An in-memory store, so saving the mode touches no real settings.
  MemorySettingsStore store;
  SaveKeyboardMode(store, "orunel", kTypewriterMode);
  window.UseKeyboardModeSetting(store, "orunel");
  EXPECT_EQ(keyboard.OTMode, kTypewriterMode);
  // All five fields share one composer: "fk" in typewriter mode must give the two Tamil letters
  // and a tooltip listing both mode keys.
  for (TamilLineEdit* field : {window.T1, window.T2, window.T3, window.T4, window.t5}) {
    SCOPED_TRACE(field->objectName().toStdString());
    field->SetTamText("");
    field->setFocus();
    QTest::keyClicks(field, "fk");
    EXPECT_EQ(field->TamText(), tam({232, 241})) << "ka ma, not the raw keys";
    EXPECT_TRUE(field->toolTip().contains("F3: Typewriter, F4: Tamil99"));
  }

  window.T2->SetTamText("");
  window.T2->setFocus();
  // F4 in T2 switches the shared session, saves the mode under "orunel", and updates T1's tooltip
  // as well.
  QTest::keyClick(window.T2, Qt::Key_F4);
  EXPECT_EQ(keyboard.OTMode, kTamil99Mode);
  EXPECT_EQ(ReadKeyboardMode(store, "orunel", 0), kTamil99Mode) << "the switch is saved";
  EXPECT_TRUE(window.T1->toolTip().startsWith("Typing Tamil99"));
  // The same kind of key pair now composes under Tamil99 and gives a single letter.
  QTest::keyClicks(window.T2, "hs");
  EXPECT_EQ(window.T2->TamText(), tam({65}));  // ki

  window.T1->SetTamText(tam({240, 163, 182}));  // paa tu
  window.T1->setFocus();
  QTest::keyClick(window.T1, Qt::Key_F2);
  EXPECT_EQ(window.t5->TamText(), tam({182}));
  EXPECT_EQ(keyboard.OTMode, kTamil99Mode) << "F2 is no mode key here";
  QTest::keyClick(window.T1, Qt::Key_F3);
  EXPECT_EQ(keyboard.OTMode, kTypewriterMode);
}

// A stored 0 matches no known mode, so typing falls back to typewriter.
TEST_F(FrmModifierTest, AnUnknownStoredModeTypesTypewriter) {
  MemorySettingsStore store;
  SaveKeyboardMode(store, "orunel", 0);
  window.UseKeyboardModeSetting(store, "orunel");
  EXPECT_EQ(keyboard.OTMode, kTypewriterMode);
}

// ShowFrmModifier keeps its window in the QPointer and returns that same window on a second call
// instead of building another.
TEST(FrmModifierInstance, OpeningAgainShowsTheSameWindow) {
  KeyboardSession keyboard;
  int flag = 0;
  QPointer<FrmModifier> instance;
  const CaseSuffixJoin join = [&flag](std::string word, std::string suffix, std::int16_t objectType) {
    return SufAlter(word, suffix, objectType, flag);
  };
  FrmModifier* first = ShowFrmModifier(instance, keyboard, join, nullptr);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(ShowFrmModifier(instance, keyboard, join, nullptr), first);
  first->close();
  // Closing leaves the deletion to a posted DeferredDelete event; delivering it here lets the test
  // see the QPointer turn null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(instance.isNull());
}

}  // namespace
}  // namespace orunel
