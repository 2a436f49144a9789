// The movie player of the splash and credits screens: the movie scripts, playing, focus, menu.
#include "ui/common/movie_player.h"

#include <QFile>
#include <QSignalSpy>

#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

// Movie scripts are read from data/movies under the source tree that ORUNEL_TEST_SOURCE_DIR names.
QString SourceMovie(const char* name) {
  return QString(ORUNEL_TEST_SOURCE_DIR) + "/data/movies/" + name;
}

// EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a value.
QString WriteMovie(const std::string& name, const QByteArray& content) {
  const QString path = QString::fromStdString((TestTmpDir("movies") / name).string());
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
  return path;
}

// Samples every third pixel in both directions; a 553x321 frame gives 185 by 107 samples, and a
// blank widget gives one colour.
int DistinctColours(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
  return static_cast<int>(colours.size());
}

class MoviePlayerTest : public ::testing::Test {
 protected:
  // Registers the TAM font found beside the program before each test, and fails the test if it
  // cannot.
  void SetUp() override { ASSERT_TRUE(RegisterTamFont(ProgramDir())); }
};

TEST_F(MoviePlayerTest, PlaysTheSplashAndCreditsMovies) {
  for (const char* name : {"splash.movie.json", "credits.movie.json"}) {
    SCOPED_TRACE(name);
    MoviePlayer player;
    player.resize(553, 321);
    ASSERT_TRUE(player.SetMovie(SourceMovie(name))) << player.LastError().toStdString();
    player.Play();
    EXPECT_TRUE(player.Playing());
    // The frame grabbed at 4000 ms must hold more than 20 sampled colours.
    player.Seek(4000);  // after the opening, everything is on the stage
    const QImage frame = player.grab().toImage();
    EXPECT_GT(DistinctColours(frame), 20) << "text and shapes over the background";
    player.Stop();
    EXPECT_FALSE(player.Playing());
  }
}

// Duration 1000 and loop_from 600: seeks past the end wrap into 600 to 999, so 1000 gives 600,
// 1399 gives 999 and 1400 gives 600, a loop of 400 ms.
TEST_F(MoviePlayerTest, LoopsBackToItsLoopPointAfterTheOpening) {
  MoviePlayer player;
  ASSERT_TRUE(player.SetMovie(WriteMovie(
      "loop.swf", R"({"format": "orunel-movie/1", "duration": 1000, "loop_from": 600, "items": []})")));
  const std::pair<int, int> cases[] = {{0, 0}, {999, 999}, {1000, 600}, {1399, 999}, {1400, 600}};
  for (const auto& [seek, position] : cases) {
    player.Seek(seek);
    EXPECT_EQ(player.Position(), position) << "seek " << seek;
  }
}

// Each bad input must fail SetMovie, leave no movie and an error text, keep Play from starting,
// and draw a single colour.
TEST_F(MoviePlayerTest, FilesThatAreNoMovieLeaveThePlayerBlank) {
  const std::pair<const char*, QByteArray> cases[] = {
      {"missing", QByteArray()},
      {"not-json", "FWS\x09 binary"},
      {"other-format", R"({"format": "something-else"})"},
      {"unknown-item", R"({"format": "orunel-movie/1", "items": [{"type": "video"}]})"},
      {"key-without-time",
       R"({"format": "orunel-movie/1", "items": [{"type": "ring", "keys": [{"opacity": 1}]}]})"},
      {"not-tam", R"({"format": "orunel-movie/1", "items": [{"type": "tamil", "text": "Ж"}]})"},
  };
  for (const auto& [name, content] : cases) {
    SCOPED_TRACE(name);
    const QString path = std::string(name) == "missing" ? QString("/nonexistent/splash.swf")
                                                        : WriteMovie(std::string(name) + ".swf", content);
    MoviePlayer player;
    player.resize(100, 60);
    EXPECT_FALSE(player.SetMovie(path));
    EXPECT_FALSE(player.HasMovie());
    EXPECT_FALSE(player.LastError().isEmpty());
    player.Play();
    EXPECT_FALSE(player.Playing());
    EXPECT_EQ(DistinctColours(player.grab().toImage()), 1) << "blank";
  }
}

// Only a click can give the player focus, and taking it emits FocusTaken once.
TEST_F(MoviePlayerTest, TellsWhenItTakesTheFocus) {
  QWidget window;
  auto* player = new MoviePlayer(&window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QSignalSpy focus(player, &MoviePlayer::FocusTaken);
  EXPECT_EQ(player->focusPolicy(), Qt::ClickFocus) << "only a click gives it the focus, never tabbing";
  player->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(focus.count(), 1);
  player->SetMenuEnabled(false);
  EXPECT_FALSE(player->MenuEnabled());
}

}  // namespace
}  // namespace orunel::testing
