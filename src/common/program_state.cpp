#include "common/program_state.h"

namespace bq {
ProgramState& programState() {
  static ProgramState state;
  return state;
}

// Each place's column: search off, end limit 0.0001, solar depression and altitude separation
// required (minima 5 and 8 degrees), the lit-fraction molad; the pair's limits 6, 6 and 24
// hours with every switch off; steps of 5, 30, 150 and 1 minutes.
SearchParamTable InitialSearchCriteria() {
  SearchParamTable table;
  for (int column = 0; column < 2; ++column) {
    double* p = &table.cells[11 * column];
    p[1] = 0.0001;
    p[2] = 1.0;
    p[3] = 1.0;
    p[6] = 5;
    p[7] = 8;
  }
  table.cells[23] = 6;
  table.cells[27] = 6;
  table.cells[28] = 24;
  table.cells[33] = 5;
  table.cells[34] = 30;
  table.cells[35] = 150;
  table.cells[36] = 1;
  return table;
}
}  // namespace bq
