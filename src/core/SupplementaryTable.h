// The table of the ideographs above U+FFFF, built into the program from
// data/chartable-supplementary.txt: one line per character that Unihan gives a
// stroke count, in code-point order, in the main table's line format. A key is
// the character's two UTF-16 code units (its surrogate pair) and the readings
// field may be empty ("") where Unihan has no reading.
//
// Only lookups of whole characters read it (a CharLookup over it finds a
// two-unit query); lookups of single code units keep to BuiltinCharTable().
// It lives in its own library, quorravel_supplementary_table, so a program
// that never calls it does not carry its ~1 MB of text.
#pragma once

#include "CharTable.h"

namespace quorravel {

const CharTable& BuiltinSupplementaryTable();

// Builds a fresh table over the built-in lines; BuiltinSupplementaryTable() does this once.
CharTable LoadBuiltinSupplementaryTable();

}  // namespace quorravel
