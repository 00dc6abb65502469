/*
 * Sorts criteria-table cells by their number alone: option cells 10, 21 and 32 and step cells 33
 * to 36 are checked, and every other cell passes.
 */
#include "common/search_cell_checks.h"

namespace bq {
namespace {

bool IsStepCell(int cell) { return cell >= 33 && cell <= 36; }

}  // namespace

bool SearchCellAccepted(int cell, double value) {
  if (cell == 10 || cell == 21 || cell == 32) return value == 0 || value == 1 || value == 2;
  if (IsStepCell(cell)) return value >= kShortestSearchStep;
  return true;
}

bool UnrecordedSearchStep(int cell, double value) { return IsStepCell(cell) && value == 0; }

}  // namespace bq
