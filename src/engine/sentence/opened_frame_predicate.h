#pragma once
// The fixed predicate of a framed clause (case_frames.h) that a condition, a concession, a cause
// or a time opens. Such a clause leaves its mark in ClauseFlags for the verb generator, which
// gives the clause's verb its form (வந்தால், வந்ததால், வந்தபோது); a frame's predicate is fixed
// Tamil that no generator makes, so the mark would wait for the next clause's verb (உனக்குப் பணம்
// தேவை அவன் கேட்டால்). The predicate takes the link itself (உனக்குப் பணம் தேவை என்றால், அவனுக்குப்
// பணம் தேவைப்பட்டதால், உனக்குப் பணம் தேவைப்படும்போது) and the mark is spent.
#include <string>

#include "dictionary/lexicon.h"
#include "engine/sentence/frame/case_frames.h"
#include "morphology/clause_flags.h"

namespace orunel {

// The frame's predicate (TAM text) with the link of the clause mark that waits in flags, which
// are reset; the plain predicate (FramePredicate, or an experiencer's ExperiencerPredicate) when no
// mark waits.
std::string OpenedFramePredicate(const Lexicon& lexicon, FramedClause clause, ClauseFlags& flags);

}  // namespace orunel
