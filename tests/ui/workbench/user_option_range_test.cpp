// Preferences read from the settings file hold only the values their buttons can choose.
#include "engine/clause/user_option_range.h"

#include "ui/workbench/main_window_host.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

// Each case stores one option as text, loads all options into a fresh struct and reads back the
// field with that name: the out-of-range value gives 0 and is named in the note, while a kept
// value or a non-number is not named.
class UserOptionRangeTest : public WorkbenchTest {};

TEST_F(UserOptionRangeTest, OutOfRangeValuesGiveTheDefaultAndAreNamed) {
  struct Case {
    const char* name;
    const char* stored;
    int loaded;
    bool named;
  };
  // "2147483647" and "99999999999" both give 0. "99999999999" is past the int range. "2" is kept
  // only for OTense, the one preference that also takes 2. "x" is not a number, so OHe keeps its
  // preset 1.
  const Case cases[] = {
      {"OTense", "2147483647", 0, true},
      {"OTense", "99999999999", 0, true},
      {"OTense", "2", 2, false},
      {"OAmb", "-5", 0, true},
      {"OAmb", "1", 1, false},
      {"OCan", "2", 0, true},
      {"OHe", "x", 1, false},  // not a number: the field stays as it was
  };
  for (const auto& c : cases) {
    MakeWorkbench(ProgramDir());
    const std::string key = std::string("User Option ") + c.name;
    session_->Settings().SaveSetting(session_->AppName(), "Options", key, c.stored);
    UserOptions options;
    // The preset of 1 lets the "x" case show that the field is left as it was rather than reset to
    // 0.
    options.OHe = 1;
    const std::string note = LoadUserOptionsFromStore(*session_, options);
    int value = -1;
    // The field is found by name through the member pointers in kUserOptionFields. A name missing
    // from that list leaves value at -1, which fails the check below.
    for (const auto& [name, member] : kUserOptionFields)
      if (std::string_view(name) == c.name) value = options.*member;
    EXPECT_EQ(value, c.loaded) << key << "=" << c.stored;
    // The note must hold "User Option <name>=<stored>" exactly when the stored value was refused.
    EXPECT_EQ(note.find(key + "=" + c.stored) != std::string::npos, c.named) << note;
  }
}

TEST(UserOptionRange, EveryPreferenceHasItsButtons) {
  for (const auto& [name, member] : kUserOptionFields) {
    EXPECT_TRUE(InUserOptionRange(name, 0)) << name;
    EXPECT_TRUE(InUserOptionRange(name, 1)) << name;
    // OTense is the only option for which 2 is in range.
    EXPECT_EQ(InUserOptionRange(name, 2), std::string_view(name) == "OTense") << name;
    EXPECT_FALSE(InUserOptionRange(name, -1)) << name;
  }
}

}  // namespace
}  // namespace orunel::testing
