#pragma once
// The program's help: one HTML page per topic number in the shipped folder "help"
// ("1070.html" for topic 1070), and "index.html" for the contents (topic 0). Pages open in
// the desktop's browser.
#include <QString>

namespace bq {

inline constexpr int kHelpContents = 0;

// The page of a topic number, whether it exists or not.
QString HelpPagePath(int topic);

// Opens the page of `topic` in the desktop's browser. A missing page, or a page that no
// browser opens, gets a message naming its file. Returns whether the page was opened.
bool ShowHelpTopic(int topic);

}  // namespace bq
