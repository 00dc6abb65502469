/*
 * Maps each control of the search window to a cell of the criteria table and says how that
 * control's value is read. CriteriaControls holds the mapping in cell order, and CriteriaLoadOrder
 * returns the same entries in loading order. ReadCriteria fills a copy of the table control by
 * control and stops at the first box it refuses. For step boxes it uses StepRefusal to do the
 * refusing.
 */
#include "search/criteria_table.h"

#include <utility>

#include "common/errors.h"
#include "common/search_cell_checks.h"
#include "common/text_numbers.h"

namespace bq {
namespace {

using K = CriterionControl::Kind;

}  // namespace

const std::vector<CriterionControl>& CriteriaControls() {
  // Cells 10, 21 and 32 are filled by the option buttons of CriteriaOptions, and cells 29 to 31 by
  // none of these controls. Only Strict and Step entries carry a caption, since only those kinds
  // can be refused and the refusal quotes it.
  static const std::vector<CriterionControl> controls{
      {0, "firstPlaceSearchBox", "", K::Switch},
      {1, "firstEndLimitText", "The 1st place's search limit", K::Strict},
      {2, "firstSolarDepressionBox", "", K::Switch},
      {3, "firstAltitudeSeparationBox", "", K::Switch},
      {4, "firstAzimuthSeparationBox", "", K::Switch},
      {5, "firstElongationBox", "", K::Switch},
      {6, "firstSolarDepressionText", "", K::Leading},
      {7, "firstAltitudeSeparationText", "", K::Leading},
      {8, "firstAzimuthSeparationText", "", K::Leading},
      {9, "firstElongationText", "", K::Leading},
      {11, "secondPlaceSearchBox", "", K::Switch},
      {12, "secondEndLimitText", "The 2nd place's search limit", K::Strict},
      {13, "secondSolarDepressionBox", "", K::Switch},
      {14, "secondAltitudeSeparationBox", "", K::Switch},
      {15, "secondAzimuthSeparationBox", "", K::Switch},
      {16, "secondElongationBox", "", K::Switch},
      {17, "secondSolarDepressionText", "", K::Leading},
      {18, "secondAltitudeSeparationText", "", K::Leading},
      {19, "secondAzimuthSeparationText", "", K::Leading},
      {20, "secondElongationText", "", K::Leading},
      {22, "pairCriteriaBox", "", K::Switch},
      {23, "oldSeparationText", "The separation of old moons from the molad", K::Strict},
      {24, "oldSeparationBox", "", K::Switch},
      {25, "newSeparationBox", "", K::Switch},
      {26, "oldNewSeparationBox", "", K::Switch},
      {27, "newSeparationText", "The separation of new moons from the molad", K::Strict},
      {28, "oldNewSeparationText", "The separation between old and new moons", K::Strict},
      {33, "nearStepText", "The time constant near the molad", K::Step},
      {34, "mediumStepText", "The medium time constant", K::Step},
      {35, "farStepText", "The time constant far from the molad", K::Step},
      {36, "moonStepText", "The time constant near sunrise/sunset", K::Step},
  };
  return controls;
}

std::vector<CriterionControl> CriteriaLoadOrder() {
  // The 31 cells here match the 31 controls one for one. The order is both place switches, both
  // end limits, the four steps, the first place's boxes then texts, the second's, and the pair
  // switches before their texts.
  static const int kOrder[] = {0,  11, 1,  12, 33, 34, 35, 36, 2,  3,  4,  5,  6,  7,  8, 9,
                               13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 25, 26, 23, 27, 28};
  std::vector<CriterionControl> ordered;
  // A cell listed here without a control would be skipped silently, and one with two controls
  // would appear twice.
  for (int cell : kOrder)
    for (const CriterionControl& control : CriteriaControls())
      if (control.cell == cell) ordered.push_back(control);
  return ordered;
}

const std::vector<CriterionOptions>& CriteriaOptions() {
  static const std::vector<CriterionOptions> options{
      {10, {"firstLitFractionOption", "firstLongitudeOption", "firstElongationOption"}},
      {21, {"secondLitFractionOption", "secondLongitudeOption", "secondElongationOption"}},
      {32, {"eitherMoladOption", "moladAmitiOption", "moladEmsoyeeOption"}},
  };
  return options;
}

std::string StepRefusal(const SearchParamTable& table, const std::vector<int>& cells) {
  for (int cell : cells) {
    // The value is tested as it stands in `table`. A failing cell that has no control entry yields
    // no message, and the loop moves on to the next cell.
    if (SearchCellAccepted(cell, table.cells[std::size_t(cell)])) continue;
    for (const CriterionControl& control : CriteriaControls())
      if (control.cell == cell)
        return std::string(control.caption) +
               " must be a number of minutes, at least 1/60 (one second).";
  }
  return {};
}

CriteriaReading ReadCriteria(const SearchParamTable& table,
                             const std::function<std::string(const char*)>& text,
                             const std::function<int(const char*)>& checkState) {
  // Work on a copy so that a refusal leaves the caller's table exactly as it was.
  SearchParamTable read = table;
  for (const CriterionControl& control : CriteriaControls()) {
    double& cell = read.cells[std::size_t(control.cell)];
    switch (control.kind) {
      case K::Switch:
        // Only check state 1 counts as ticked; states 0 and 2 both give 0.0.
        cell = checkState(control.name) == 1 ? 1.0 : 0.0;
        break;
      case K::Strict:
        try {
          cell = ParseStrictNumber(text(control.name));
        } catch (const ProgramError&) {
          // Returning here, in cell order, leaves every later control unread. A bad first end
          // limit (cell 1) is reported before anything about cell 12.
          return {std::nullopt, std::string(control.caption) + " must be a number."};
        }
        break;
      case K::Leading:
        // Leading boxes never refuse; the cell takes whatever LeadingNumber makes of the text.
        cell = LeadingNumber(text(control.name));
        break;
      case K::Step: {
        cell = LeadingNumber(text(control.name));
        // `read` already holds this box's new value, so StepRefusal judges what was just typed,
        // not the old table.
        std::string refusal = StepRefusal(read, {control.cell});
        if (!refusal.empty()) return {std::nullopt, std::move(refusal)};
        break;
      }
    }
  }
  return {read, {}};
}

}  // namespace bq
