/*
 * Loads the embedded supplementary table; BuiltinSupplementaryTable keeps a single copy through a
 * function-local static.
 */
#include "SupplementaryTable.h"

#include "CharTableData.h"

namespace quorravel {

CharTable LoadBuiltinSupplementaryTable() { return detail::LoadEmbeddedTable(detail::kSupplementaryTable); }

const CharTable& BuiltinSupplementaryTable() {
  static const CharTable table = LoadBuiltinSupplementaryTable();
  return table;
}

}  // namespace quorravel
