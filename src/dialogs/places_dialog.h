#pragma once
// PlacesDialog, the "Location" window: a view over PlacesController.
#include <QDialog>
#include <array>

#include "dialogs/places_controller.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QWidget;

namespace bq {

class PlacesDialog : public QDialog {
  Q_OBJECT
 public:
  explicit PlacesDialog(DialogServices& services = dialogServices(), QWidget* parent = nullptr);
  // The name boxes lose the keyboard while the window goes: nothing of it is left to take a name.
  ~PlacesDialog() override;

  PlacesController& controller() { return controller_; }
  // Shows the controller's state again (after the world map or the main window changed it).
  void refresh();
  // The split-screen command switches the second place's group while the window is open.
  void setSecondPlaceEnabled(bool enabled);
  // The place list was read again under the open window: its rows and choices follow it.
  void followReloadedList();
  // The GPS receiver gained or lost its fix under the open window: the GPS buttons follow it,
  // and nothing else of the window changes under the user's typing.
  void followGpsFix();

  QComboBox* nameBox(int place) const { return columns_[place].name; }
  QLineEdit* box(int place, PlacesController::Box box) const { return columns_[place].boxes[box]; }
  QPushButton* appendButton(int place) const { return columns_[place].append; }
  QPushButton* mapButton(int place) const { return columns_[place].map; }
  QPushButton* gpsButton(int place) const { return columns_[place].gps; }
  QPushButton* acceptButton() const { return accept_; }
  QPushButton* acceptRecordButton() const { return acceptRecord_; }

  // Every way of closing (a button, the close box, Escape) ends here: unload.
  void done(int result) override;

 protected:
  // F1 opens the window's help topic.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct ColumnWidgets {
    QFrame* frame = nullptr;
    QComboBox* name = nullptr;
    std::array<QLineEdit*, 4> boxes{};
    QPushButton *append = nullptr, *map = nullptr, *gps = nullptr;
    std::vector<QWidget*> group;  // enabled and disabled with the split screen
  };
  // One place's framed column of name box, number boxes and buttons.
  QFrame* makeColumn(int place);
  // Append, out of the topmost band while it asks; an open orrery brings both back.
  void appendPlace(int place);
  // A name typed into a name box is taken when the user confirms it: the record whose name the
  // box shows, found as the box matches names, is chosen; else the name stands as shown.
  void confirmTypedName(int place);
  void confirmTypedNames();
  void enableGpsButtons();

  DialogServices& services_;
  PlacesController controller_;
  std::array<ColumnWidgets, 2> columns_;
  QPushButton* accept_ = nullptr;
  QPushButton* acceptRecord_ = nullptr;
  bool refreshing_ = false;
};

}  // namespace bq
