# cmake -P script: IN_A, IN_B (CSV with one header line) -> OUT (C++ arrays).
function(csv_rows file var)
  file(STRINGS ${file} lines)
  list(REMOVE_AT lines 0)
  set(body "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    string(APPEND body "    {${line}},\n")
  endforeach()
  set(${var} "${body}" PARENT_SCOPE)
endfunction()
csv_rows(${IN_A} rows_a)
csv_rows(${IN_B} rows_b)
file(WRITE ${OUT} "// Generated from data/moon_47A.csv and data/moon_47B.csv; do not edit.
#include \"engine/moon_series_47.h\"

namespace bq {
const std::array<MoonLRTerm, kMoonSeriesTerms> kMoonTable47A = {{
${rows_a}}};
const std::array<MoonBTerm, kMoonSeriesTerms> kMoonTable47B = {{
${rows_b}}};
}  // namespace bq
")
