#pragma once
// Which control of the search window fills which cell of the criteria table, and how its
// text is read: Accept's reading (every box checked before any cell changes) and the loading
// of the table back into the controls. Controls are named by their object names.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/program_state.h"

namespace bq {

struct CriterionControl {
  enum class Kind {
    Switch,   // a check box: 1.0 when ticked (value 1), else 0.0
    Strict,   // a number box read strictly in the C locale
    Leading,  // a number box read as its leading number
    Step,     // a leading-number box of minutes, at least one second (SearchCellAccepted)
  };
  int cell;
  const char* name;     // the control's object name
  const char* caption;  // how a message names the box
  Kind kind;
};

// The controls that Accept reads, in the order of the cells they fill.
const std::vector<CriterionControl>& CriteriaControls();
// The same controls in the order in which the table is loaded back into them.
std::vector<CriterionControl> CriteriaLoadOrder();

// The option buttons of the molad quantity of each place (cells 10 and 21) and of the
// reference molad (cell 32): the object names for the values 0, 1 and 2.
struct CriterionOptions {
  int cell;
  const char* names[3];
};
const std::vector<CriterionOptions>& CriteriaOptions();

// The refusal of the first of the step `cells` of `table` that Accept would not take (one
// shorter than a second), in Accept's words; "" when it would take every one.
std::string StepRefusal(const SearchParamTable& table, const std::vector<int>& cells);

// Accept's reading: every cell from its control's text (`text` for boxes) or check state
// (`checkState`, 0..2, for check boxes) into a copy of `table`. Returns the new table, or the
// message that names the first box that is no number or a step shorter than a second.
struct CriteriaReading {
  std::optional<SearchParamTable> table;
  std::string refusal;
};
CriteriaReading ReadCriteria(const SearchParamTable& table,
                             const std::function<std::string(const char*)>& text,
                             const std::function<int(const char*)>& checkState);

}  // namespace bq
