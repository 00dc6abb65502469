#pragma once
// SearchWindow: the search window, a view over SearchController. Building it loads it;
// closing it unloads it. Its controls carry the controller's names as object names; the
// resizable ones are placed by LayOutSearchWindow, the rest at their design places, each
// grown to its text where the design width would cut it.
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "search/search_controller.h"
#include "search/search_layout.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace bq {

class ResultView;

class SearchWindow : public QWidget {
  Q_OBJECT
 public:
  SearchWindow(SearchController& controller, QWidget* parent = nullptr);

  SearchController& controller() { return controller_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A control of a row at its design place (twips; `top` from the row's top).
  struct Slot {
    const char* name;
    int left, top, width, height;
  };
  // Where a placed row ends, in pixels.
  struct RowExtent {
    int right = 0, bottom = 0;
  };

  QWidget* buildCriteriaTab(int place);
  QWidget* buildPairTab();
  QWidget* buildStepsTab();
  QWidget* buildSearchTab();
  QWidget* buildProgressFrame();
  void buildButtonRow();
  QWidget* bind(QWidget* widget, const std::string& name);
  QWidget* checkBox(const std::string& name, const char* caption, QWidget* parent);
  QWidget* textBox(const std::string& name, QWidget* parent);
  QWidget* label(const std::string& name, const char* text, QWidget* parent);
  // A button with its tool tip (none when empty) and its handler.
  QPushButton* button(const std::string& name, const QString& caption, const char* toolTip,
                      QWidget* parent);
  QWidget* option(const std::string& name, const char* caption, const QString& toolTip,
                  QWidget* parent);
  // Arrows bound to the box `box`: each click steps its number within the range.
  QWidget* arrows(const std::string& name, const std::string& box, double minimum,
                  double maximum, QWidget* parent, double stepSize = 1);
  QComboBox* dropDown(const std::string& name, SearchController::ListId list, QWidget* parent);
  ResultView* resultView(const std::string& name, ResultList& list, bool moons, QWidget* parent);
  void choosePageSetup();
  void showControl(const QString& name);
  void showDropDown(int list);
  void showLists();
  void showStatus();
  // Places a row's controls from `top` (pixels): each at its design left unless the one before
  // reaches past it, each grown to its size hint.
  RowExtent placeRow(const std::vector<Slot>& row, int top);
  // The search page's controls for the last layout, measured inside the page.
  void layOutSearchPage();
  // How much wider and higher the window must be for every control to lie inside its page
  // and the window, and for the tab bar to show every caption whole.
  QSize shortfall() const;

  SearchController& controller_;
  QTabWidget* tabs_ = nullptr;
  QWidget* searchPage_ = nullptr;
  QWidget* listFrame_ = nullptr;
  QLabel* statusPanel_ = nullptr;
  QComboBox* dropDowns_[4] = {};
  std::optional<SearchLayout> layout_;
  QSize searchPageNeed_;  // what the search page's controls take, in pixels
  int windowRowsRight_ = 0;  // the right of the button row and the progress frame's controls
  bool grown_ = false;
  bool closed_ = false;
};

}  // namespace bq
