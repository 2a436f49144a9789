#pragma once
// The 14 translation preferences, each the index of the option chosen in the preferences dialog.
// They are stored under "User Option " + the member's name.
#include <array>
#include <utility>

namespace orunel {

struct UserOptions {
  int OFPer = 0;   // first person singular: 0 masculine, 1 feminine
  int OSPer = 0;   // second person singular: 0 masculine, 1 feminine
  int OFPerP = 0;  // "we": 0 inclusive, 1 exclusive
  int OHe = 0;     // 0 plain, 1 honorific
  int OShe = 0;    // 0 plain, 1 honorific
  int OThey = 0;   // 0 non-rational, 1 rational
  int OYou = 0;    // 0 informal, 1 polite
  int OSPCmd = 0;  // 0 a second-person simple present is an imperative, 1 a statement
  int OTense = 0;  // tense of a bare verb form: 0 present, 1 past, 2 that of the previous clause part
  int OInf = 0;    // verb of the rest constituent: 0 plain infinitive, 1 purposive form
  int OInfPos = 0;
  int OAmb = 0;  // 0 the system chooses among meanings, 1 the user is asked
  int OGAmb = 0;
  int OCan = 0;
};

// Each preference's setting name (after "User Option ") and its member, in the dialog's order.
inline constexpr std::array<std::pair<const char*, int UserOptions::*>, 14> kUserOptionFields{{
    {"OFPer", &UserOptions::OFPer},
    {"OSPer", &UserOptions::OSPer},
    {"OFPerP", &UserOptions::OFPerP},
    {"OHe", &UserOptions::OHe},
    {"OShe", &UserOptions::OShe},
    {"OThey", &UserOptions::OThey},
    {"OYou", &UserOptions::OYou},
    {"OSPCmd", &UserOptions::OSPCmd},
    {"OTense", &UserOptions::OTense},
    {"OInf", &UserOptions::OInf},
    {"OInfPos", &UserOptions::OInfPos},
    {"OAmb", &UserOptions::OAmb},
    {"OGAmb", &UserOptions::OGAmb},
    {"OCan", &UserOptions::OCan},
}};

}  // namespace orunel
