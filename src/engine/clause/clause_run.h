#pragma once
// Working values of one conbase call, shared by its phases and dropped when it returns.
#include <string>
#include <vector>

#include "engine/clause/attribute_table.h"

namespace orunel {

// One flag per position (1 set, 0 clear).
using PositionMarks = std::vector<char>;

// Whether position p is marked; a position outside the marks is not.
inline bool Mark(const PositionMarks& marks, int p) {
  return p >= 0 && p < static_cast<int>(marks.size()) && marks[static_cast<size_t>(p)] != 0;
}

struct ClauseRun {
  int sentcnt = 0;
  bool NullBoo = false;

  // Filled positions after the lookup, and the last position of the clause part being analysed.
  int m = 0;
  int n = -1;

  // A verb form re-classed as a noun that moves behind the next noun; belongs to the position.
  PositionMarks MoveMark;
  // A verb form re-classed as a noun; travels with its word.
  PositionMarks ReclassedMark;
  // A position that received a word shifted left by the participle move; travels with its word.
  PositionMarks ReorderMap;

  // The clause part as it stood before the cut, for the head analysed second.
  struct Head {
    AttributeTable attributes;
    PositionMarks reclassed;
    PositionMarks reorder;
  } SavedHead;
  int CutStart = -1;
  bool ClauseCut = false;

  // Output position at which an infinitive "to" was left out; 0 when none.
  int InfinitivePos = 0;

  // ResVerb's answer for a clause part that kept one verb; carries over to the second part.
  bool resverb = false;
  std::string result;
};

}  // namespace orunel
