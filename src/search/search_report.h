#pragma once
// The summary of a moons list: old and new crescents counted by place and kind, and the
// text of the report box.
#include <cstdint>
#include <string>
#include <vector>

namespace bq {

inline constexpr const char* kSearchReportTitle = "BrellQuarnet Search Report";

// The two columns of a moons-list row that the count reads.
struct ReportRow {
  std::string moon;   // "Old ", "New ", empty on a difference row
  std::string place;  // the place column
};

struct MoonCounts {
  std::int32_t newAt[2] = {0, 0};
  std::int32_t oldAt[2] = {0, 0};
  std::int32_t totalNew = 0, totalOld = 0, total = 0;
};

// Counts the rows with a moon: to the first place when the place column holds `place1Name`
// (case-sensitive; an empty name is held by every non-empty column), else to the second when
// it holds `place2Name`; as new when the moon column, in lower case, holds "new", else as old
// when it holds "old". Other rows are not counted.
MoonCounts CountMoons(const std::vector<ReportRow>& rows, const std::string& place1Name,
                      const std::string& place2Name);

// The report box's twelve lines, each ended by CR LF.
std::string SearchReportText(const MoonCounts& counts, const std::string& place1Name,
                             const std::string& place2Name);

}  // namespace bq
