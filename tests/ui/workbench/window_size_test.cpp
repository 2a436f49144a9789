// Every window keeps one size: the same at every opening, on every tab and wizard page and whichever
// field has the focus, and it lies on the screen, every device pixel of it. The windows are checked on
// the test screen and again, by a run of this program of its own, on a 1280 x 1024 screen at 96 and at
// 144 dots per inch (a device pixel ratio of 1.5).
#include <QApplication>
#include <QFrame>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "morphology/case_suffix.h"
#include "quiet_post_editor_host.h"
#include "support/test_folder.h"
#include "support/widget_fit.h"
#include "ui/common/file_dialog.h"
#include "ui/common/frm_find.h"
#include "ui/common/keyboard_state.h"
#include "ui/common/window_placement.h"
#include "ui/maintenance/addverb.h"
#include "ui/maintenance/frm_cmean.h"
#include "ui/maintenance/frm_debug.h"
#include "ui/maintenance/frm_noun.h"
#include "ui/maintenance/frm_phrase.h"
#include "ui/maintenance/frm_verb.h"
#include "ui/maintenance/frm_verb_gen.h"
#include "ui/maintenance/frmtransfer.h"
#include "ui/maintenance/verb_add_model.h"
#include "ui/post_editor/post_editor_host.h"
#include "ui/post_editor/post_editor_window.h"
#include "ui/workbench/frm_amb.h"
#include "ui/workbench/frm_dialog.h"
#include "ui/workbench/frm_modifier.h"
#include "ui/workbench/frm_opt.h"
#include "ui/workbench/frm_spell.h"
#include "ui/workbench/frm_wrd_type.h"
#include "ui/workbench/frmdate.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

std::string SizeText(const QSize& size) {
  return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

// The device pixels a window covers, rounded as Qt rounds them.
QRect DevicePixels(const QRect& logical, qreal ratio) {
  return {static_cast<int>(std::lround(logical.x() * ratio)),
          static_cast<int>(std::lround(logical.y() * ratio)),
          static_cast<int>(std::lround(logical.width() * ratio)),
          static_cast<int>(std::lround(logical.height() * ratio))};
}

// The screen in device pixels: what a picture of all of it holds.
QSize ScreenDevicePixels(QScreen& screen) {
  return screen.grabWindow(0).size();
}

class WindowSizeTest : public WorkbenchTest {
 protected:
  using Opening = std::function<std::unique_ptr<QWidget>()>;

  // The window lies on its screen, in device-independent and in device pixels.
  void CheckOnScreen(const QWidget& window, const std::string& when) {
    std::vector<std::string> faults;
    testing::CheckOnScreen(window, faults);
    for (const std::string& fault : faults) faults_.push_back(fault + " " + when);
    QScreen* screen = window.screen();
    if (!screen) return;
    const QRect device = DevicePixels(window.frameGeometry(), screen->devicePixelRatio());
    if (!QRect(QPoint(0, 0), ScreenDevicePixels(*screen)).contains(device))
      faults_.push_back(WidgetName(window) + " covers device pixels " + RectText(device) + " " + when +
                        ", past the screen's " + SizeText(ScreenDevicePixels(*screen)));
  }

  void Compare(const QWidget& window, const QSize& first, const std::string& when) {
    QApplication::processEvents();
    CheckOnScreen(window, when);
    const QSize now = window.frameGeometry().size();
    if (now != first)
      faults_.push_back(WidgetName(window) + " is " + SizeText(now) + " " + when + ", " + SizeText(first) +
                        " as it first opened");
  }

  // Steps through the window's tab pages, its wizard pages and its fields, comparing its size.
  void Walk(QWidget& window, const QSize& first) {
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>())
      for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        Compare(window, first, "on tab \"" + tabs->tabText(page).toStdString() + "\"");
      }
    QList<QFrame*> pages;
    for (int page = 0;; ++page) {
      auto* frame = window.findChild<QFrame*>(QStringLiteral("FrameInt%1").arg(page));
      if (!frame) break;
      pages.push_back(frame);
    }
    for (QFrame* page : pages) {
      for (QFrame* other : pages) other->setVisible(other == page);
      Compare(window, first, "on page " + page->objectName().toStdString());
    }
    // Every field the user can reach with Tab, in the order Tab reaches them.
    std::vector<QWidget*> fields;
    for (QWidget* field = window.nextInFocusChain(); field && field != &window;
         field = field->nextInFocusChain())
      if ((field->focusPolicy() & Qt::TabFocus) && field->isVisibleTo(&window) && field->isEnabled())
        fields.push_back(field);
    for (QWidget* field : fields) {
      field->setFocus(Qt::TabFocusReason);
      Compare(window, first, "with the focus in " + field->objectName().toStdString());
    }
  }

  static void Show(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << window.objectName().toStdString();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << window.objectName().toStdString();
    QApplication::processEvents();
  }

  // Opens the window afresh several times, as the program does, and walks it each time.
  void CheckOpenings(const Opening& open) {
    QSize first;
    for (int opening = 1; opening <= 3; ++opening) {
      std::unique_ptr<QWidget> window = open();
      Show(*window);
      if (opening == 1) first = window->frameGeometry().size();
      Compare(*window, first, "at opening " + std::to_string(opening));
      Walk(*window, first);
      window->hide();
      // Shown again, the same window keeps its size too.
      Show(*window);
      Compare(*window, first, "shown again at opening " + std::to_string(opening));
      window->hide();
    }
  }

  template <typename Window, typename... Args>
  Opening Open(Args&... args) {
    return [&args...] { return std::unique_ptr<QWidget>(std::make_unique<Window>(args...)); };
  }

  std::vector<std::string> faults_;
};

TEST_F(WindowSizeTest, EveryWindowKeepsOneSizeOnTheScreen) {
  FrmtransPre& main = ShownMainWindow();
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  const QSize mainSize = main.frameGeometry().size();
  Compare(main, mainSize, "as it opened");
  Walk(main, mainSize);

  QWidget* owner = &main;
  Session& session = *session_;
  CheckOpenings(Open<FrmOpt>(session, owner));
  CheckOpenings(Open<FrmSpell>(session, owner));
  CheckOpenings(Open<FrmWrdType>(owner));
  std::string dateText;
  CheckOpenings(Open<FrmDate>(dateText, owner));
  int caseSuffix = 0;
  const CaseSuffixJoin join = [&caseSuffix](std::string word, std::string suffix, std::int16_t objectType) {
    return SufAlter(word, suffix, objectType, caseSuffix);
  };
  CheckOpenings([&] { return std::make_unique<FrmModifier>(session.Keyboard(), join, owner); });
  const std::filesystem::path dictionary = session.Dict().DictionaryFile();
  CheckOpenings([&] { return std::make_unique<FrmAmb>("fly", "", "", dictionary, owner); });
  MeaningExchange exchange;
  exchange.AmbWord = "fly";
  exchange.AmbRecord.eword = "fly";
  CheckOpenings(Open<FrmDialog>(exchange, dictionary, owner));
  for (const FindMode mode : {FindMode::Find, FindMode::FindReplace})
    CheckOpenings([&] {
      return std::make_unique<Frmfind>(session, *EnglishPane(main).Editor(), FindCaller::E, mode, owner);
    });
  CheckOpenings([&] { return std::make_unique<FrmCMean>(session, "run", owner); });
  // The noun form as the dictionary menu opens it, for a new noun and for a new adjective.
  for (const int type : {0, 2, 3}) {
    session.NewWordType = type;
    CheckOpenings([&] { return std::make_unique<FrmNoun>(session, nullptr, owner); });
  }
  for (const int type : {5, 7}) {
    session.NewWordType = type;
    CheckOpenings(Open<FrmPhrase>(session, owner));
  }
  session.NewWordType = 0;
  CheckOpenings(Open<FrmVerb>(session, owner));
  CheckOpenings(Open<FrmVerbGen>(session, owner));
  CheckOpenings(Open<FrmVerbAddModel>(session, owner));
  CheckOpenings(Open<addverb>(session, owner));
  FileDialog::QueueAnswer({dictionary.string(), 1});  // the past-form check asks once for its dictionary
  CheckOpenings(Open<FrmDebug>(session, owner));
  CheckOpenings(Open<Frmtransfer>(session, owner));

  KeyboardState keys;
  QuietPostEditorHost host;
  CheckOpenings([&] { return std::make_unique<PostEditorWindow>(session, keys, host); });

  for (const std::string& fault : faults_) ADD_FAILURE() << fault;
}

// A placement read back from the settings is fitted to the screen in whole device pixels: at a device
// pixel ratio of 1.5 the screen's 1024 rows are 682.67 device-independent pixels, and a window of the
// rounded 683 would be 1025 rows tall.
TEST_F(WindowSizeTest, AStoredPlacementIsFittedToTheScreensDevicePixels) {
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect fitted = FittedToScreen({-50, -50, 20000, 20000});
  const QRect device = DevicePixels(fitted, screen->devicePixelRatio());
  EXPECT_TRUE(QRect(QPoint(0, 0), ScreenDevicePixels(*screen)).contains(device))
      << RectText(device) << " on " << SizeText(ScreenDevicePixels(*screen));
  // No more than a device pixel's rounding is given up.
  EXPECT_GE(fitted.width() + 1, screen->availableGeometry().width());
  EXPECT_GE(fitted.height() + 1, screen->availableGeometry().height());
}

// The same checks, and the texts' fit, on a 1280 x 1024 screen at 96 and 144 dots per inch. A screen is
// the application's from its start, so each screen gets a run of this program of its own.
TEST(WindowSizeOnScreens, EveryWindowKeepsOneSizeOnA1280PixelScreenAt96And144Dpi) {
  if (qEnvironmentVariable("QT_QPA_PLATFORM").contains(QLatin1String("configfile")))
    GTEST_SKIP() << "this run is itself on a given screen";
  const std::filesystem::path folder = TestTmpDir("screens");
  for (const int dpi : {96, 144}) {
    const std::filesystem::path config = folder / ("screen" + std::to_string(dpi) + ".json");
    std::ofstream(config)
        << R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280, "height": 1024, )"
        << R"("logicalDpi": )" << dpi << R"(, "logicalBaseDpi": 96, "dpr": 1}]})";
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + QString::fromStdString(config.string()));
    // The run takes the tests its filter names, not a shard of them.
    environment.remove("GTEST_TOTAL_SHARDS");
    environment.remove("GTEST_SHARD_INDEX");
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=WindowSizeTest.*:WindowFitTest.EveryWindowShowsAllOfItsTexts"});
    ASSERT_TRUE(run.waitForFinished(280000)) << dpi << " dpi: the run did not end";
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << dpi << " dpi";
    EXPECT_EQ(run.exitCode(), 0) << dpi << " dpi:\n" << run.readAll().toStdString();
  }
}

}  // namespace
}  // namespace orunel::testing
