#pragma once
// SearchWindow: the search window, a view over SearchController. Building it loads it;
// closing it unloads it. Its controls carry the controller's names as object names; the
// resizable ones are placed by LayOutSearchWindow.
#include <QWidget>
#include <string>

#include "search/search_controller.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeView;

namespace bq {

class SearchWindow : public QWidget {
  Q_OBJECT
 public:
  SearchWindow(SearchController& controller, QWidget* parent = nullptr);

  SearchController& controller() { return controller_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildCriteriaTab(int place);
  QWidget* buildPairTab();
  QWidget* buildStepsTab();
  QWidget* buildSearchTab();
  QWidget* bind(QWidget* widget, const std::string& name);
  QWidget* checkBox(const std::string& name, const char* caption, QWidget* parent);
  QWidget* textBox(const std::string& name, QWidget* parent);
  // A file button of the search tab with its tool tip and its handler.
  QWidget* fileButton(QPushButton* button, const std::string& name, const char* toolTip,
                      void (SearchController::*handler)());
  QWidget* option(const std::string& name, const char* caption, QWidget* parent);
  QWidget* arrows(const std::string& name, int minimum, int maximum, QWidget* parent);
  QWidget* buddyArrows(const std::string& name, const std::string& box, QWidget* parent);
  QComboBox* dropDown(const std::string& name, SearchController::ListId list, QWidget* parent);
  QTreeView* resultView(const std::string& name, ResultList& list, bool moons, QWidget* parent);
  void showControl(const QString& name);
  void showDropDown(int list);
  void showLists();
  void place(const char* name, int left, int top);
  void placeWidth(const char* name, int width);
  void placeHeight(const char* name, int height);

  SearchController& controller_;
  QTabWidget* tabs_ = nullptr;
  QWidget* listFrame_ = nullptr;
  QLabel* statusPanel_ = nullptr;
  QComboBox* dropDowns_[4] = {};
  bool closed_ = false;
};

}  // namespace bq
