/*
 * Derives the search window's control positions, in twips, from its outer size by fixed
 * subtractions, each top taken from the one below it.
 */
#include "search/search_layout.h"

namespace bq {

std::optional<SearchLayout> LayOutSearchWindow(int width, int height) {
  if (height < kSearchLeastHeight) return std::nullopt;
  SearchLayout l;
  l.tabWidth = width - 145;
  l.listFrameWidth = l.tabWidth - 380;
  l.listWidth = l.listFrameWidth - 220;
  // For a 6000-twip height: status bar 5340, buttons 5040, progress frame and tab height 4545,
  // step-2 button 4135.
  l.statusBarTop = height - 660;
  l.listFrameHeight = height - kSearchSnapHeight + 1000;
  l.buttonRowTop = l.statusBarTop - kSearchButtonHeight;
  l.progressFrameTop = l.buttonRowTop - kSearchProgressFrameHeight;
  l.tabHeight = l.progressFrameTop;
  const int t = l.tabHeight - 410;
  l.moonsButtonTop = t;
  l.moonLabelsTop = t - 90;
  l.moonTextsTop = t - 20;
  l.moonArrowsTop = t - 15;
  l.listHeight = l.listFrameHeight - 300;
  l.moonFilesTop = t - 40;
  return l;
}

}  // namespace bq
