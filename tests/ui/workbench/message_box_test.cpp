// Message boxes answered by a test: queued answers come back in order, questions are recorded.
#include "ui/common/message_box.h"

#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

// The queued answers Yes and Ok come back in that order. A box shown without a title records
// "Orunel" as its title, and TakeAsked empties the record, so a second call returns nothing.
TEST(MessageBoxTest, QueuedAnswersComeBackInOrderAndQuestionsAreRecorded) {
  MessageBox::QueueAnswer(MessageBox::Answer::Yes);
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  EXPECT_EQ(MessageBox::Show(nullptr, "Is 'etc.' an Abbreviation.", MessageBox::Buttons::YesNo),
            MessageBox::Answer::Yes);
  EXPECT_EQ(MessageBox::Show(nullptr, "Done", MessageBox::Buttons::Ok, "Singular/plural Conflict"),
            MessageBox::Answer::Ok);
  const auto asked = MessageBox::TakeAsked();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].text, "Is 'etc.' an Abbreviation.");
  EXPECT_EQ(asked[0].title, "Orunel");
  EXPECT_EQ(asked[0].buttons, MessageBox::Buttons::YesNo);
  EXPECT_EQ(asked[1].title, "Singular/plural Conflict");
  EXPECT_TRUE(MessageBox::TakeAsked().empty());
}

}  // namespace
}  // namespace orunel::testing
