#pragma once
// Sound joining and suffix attachment of Tamil word forms.
#include "morphology/case_suffix.h"
#include "morphology/kutriyalukaram.h"
#include "morphology/pronoun_suffix_table.h"
#include "morphology/prosodic_units.h"
#include "morphology/sandhi.h"
#include "morphology/strong_stem.h"
