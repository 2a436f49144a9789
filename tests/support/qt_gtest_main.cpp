// Runs a test program's GoogleTest cases inside one QApplication on the offscreen platform, with
// the answer queues of the dialogs checked and emptied after each test.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/answer_queue_check.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // GoogleTest owns its listeners and deletes them at exit.
  ::testing::UnitTest::GetInstance()->listeners().Append(new orunel::testing::AnswerQueueCheck);
  return RUN_ALL_TESTS();
}
