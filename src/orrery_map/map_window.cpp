/*
 * Builds the map window's widgets at fixed pixel positions, wires them to a MapController, and
 * mirrors the controller's state back into them through showControls. The controller's changed
 * hook calls showControls, and it is set before load so that changes made while loading are shown.
 * User edits and clicks go to the controller. Setting widgets from showControls does not loop
 * back, because textEdited and clicked fire only for user actions and the check boxes' signals are
 * blocked. Closing clears the hook and unloads the controller just once.
 */
#include "orrery_map/map_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/call_hook.h"
#include "orrery_map/canvas_view.h"

namespace bq {
namespace {

// Both coordinate boxes sit at y 400 and are 130 by 28 pixels.
QLineEdit* CoordinateBox(QWidget* parent, const char* name, const char* tip, int x) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setToolTip(tip);
  box->setAlignment(Qt::AlignCenter);
  QFont font("Arial", 13);
  // The constructor takes only a whole point size; 13.5 is set after it.
  font.setPointSizeF(13.5);
  font.setBold(true);
  box->setFont(font);
  box->setGeometry(x, 400, 130, 28);
  return box;
}

QLabel* Caption(QWidget* parent, const char* name, const char* text, int x) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(x, 400, 70, 28);
  return label;
}

}  // namespace

MapWindow::MapWindow(QWidget* parent)
    // A dialog of the main window, not a tool window: a tool window shares the main window's
    // shortcuts, whose menu access keys would win over this window's own.
    : QWidget(parent, Qt::Dialog) {
  setObjectName("BrellMapfm");
  // Qt deletes the window after it closes, so the controller and widgets go with it.
  setAttribute(Qt::WA_DeleteOnClose);
  setCursor(Qt::CrossCursor);

  // The view draws the controller's canvas. Mouse tracking makes moved fire with no button held.
  map_ = new CanvasView(controller_.canvas(), this);
  map_->setObjectName("picMap");
  map_->setMouseTracking(true);

  Caption(this, "longitudeCaption", "Longitude:", 90);
  longitudeBox_ = CoordinateBox(this, "Text1", "East longitude > 0", 160);
  Caption(this, "longitudeUnit", "deg.", 294);
  Caption(this, "latitudeCaption", "Latitude:", 340);
  latitudeBox_ = CoordinateBox(this, "Text2", "North latitude > 0", 405);
  Caption(this, "latitudeUnit", "deg.", 539);
  // The I-beam cursor replaces the window's crosshair over the text boxes.
  for (QLineEdit* box : {longitudeBox_, latitudeBox_}) box->setCursor(Qt::IBeamCursor);

  auto* lines = new QFrame(this);
  lines->setObjectName("frmLines");
  lines->setGeometry(620, 393, 155, 56);
  auto* boxes = new QVBoxLayout(lines);
  boxes->setContentsMargins(2, 0, 2, 0);
  boxes->setSpacing(0);
  QFont small("Arial");
  small.setPointSizeF(6.75);
  // The lambda captures lines, boxes and small by reference, so it is used only inside this
  // constructor.
  const auto check = [&](const char* name, const char* caption, const char* tip) {
    auto* box = new QCheckBox(caption, lines);
    box->setObjectName(name);
    box->setToolTip(tip);
    box->setFont(small);
    box->setCursor(Qt::ArrowCursor);
    boxes->addWidget(box);
    return box;
  };
  chkLatLine_ = check("chkLatLine", "Lines of latitude", "Show line of latitude");
  chkLonLine_ = check("chkLonLine", "Lines of longitude", "Show line of longitude");
  chkTerminator_ = check("chkTerminator", "Day/Night Terminator", "Display day-night line");

  statusBar_ = new QLabel(this);
  statusBar_->setObjectName("statusBar");
  statusBar_->setFrameShape(QFrame::Panel);
  statusBar_->setFrameShadow(QFrame::Sunken);
  statusBar_->setTextFormat(Qt::PlainText);
  statusBar_->setGeometry(0, 452, 779, 23);
  // The fixed size matches the status bar: 779 wide and 452 + 23 = 475 high.
  setFixedSize(779, 475);

  connect(map_, &CanvasView::moved, this,
          [this](double x, double y) { controller_.mouseMove(x, y); });
  connect(map_, &CanvasView::released, this,
          [this](Qt::MouseButton button, double, double) { released(button); });
  // textEdited fires only for typing, not for setText in showControls, so shown text does not go
  // back to the controller.
  connect(longitudeBox_, &QLineEdit::textEdited, this,
          [this](const QString& text) { controller_.typeLongitude(text.toStdString()); });
  connect(latitudeBox_, &QLineEdit::textEdited, this,
          [this](const QString& text) { controller_.typeLatitude(text.toStdString()); });
  for (QLineEdit* box : {longitudeBox_, latitudeBox_}) {
    // The controller decides whether Enter closes the window.
    connect(box, &QLineEdit::returnPressed, this, [this] {
      if (controller_.enterInBox()) close();
    });
  }
  // clicked fires only for the user, not for setChecked.
  connect(chkLatLine_, &QCheckBox::clicked, this,
          [this](bool on) { controller_.setLatitudeLine(on); });
  connect(chkLonLine_, &QCheckBox::clicked, this,
          [this](bool on) { controller_.setLongitudeLine(on); });
  connect(chkTerminator_, &QCheckBox::clicked, this,
          [this](bool on) { controller_.setTerminator(on); });

  // The hook is set before load so load's changes reach the widgets; the following showControls
  // covers a load that does not notify.
  controller_.changed = [this] { showControls(); };
  controller_.load();
  showControls();
  CallHook(orreryMapServices().centreOnMainWindow, *this);
}

void MapWindow::showControls() {
  const MapController& c = controller_;
  setWindowTitle(QString::fromStdString(c.caption()));
  statusBar_->setText(QString::fromStdString(c.status()));
  // Comparing before setText avoids moving the cursor or clearing undo in a box the user is typing
  // in.
  for (auto [box, text] : {std::pair{longitudeBox_, &c.longitudeText()}, std::pair{latitudeBox_, &c.latitudeText()}}) {
    const QString shown = QString::fromStdString(*text);
    if (box->text() != shown) box->setText(shown);
    box->setEnabled(c.boxesEnabled());
  }
  // These block every signal of the three boxes until showControls returns.
  const QSignalBlocker a(chkLatLine_), b(chkLonLine_), t(chkTerminator_);
  chkLatLine_->setChecked(c.latitudeLineTicked());
  chkLonLine_->setChecked(c.longitudeLineTicked());
  chkLatLine_->setEnabled(c.linesEnabled());
  chkLonLine_->setEnabled(c.linesEnabled());
  chkTerminator_->setChecked(c.terminatorTicked());
  chkTerminator_->setEnabled(c.terminatorEnabled());
  map_->update();
}

void MapWindow::released(Qt::MouseButton button) {
  // Only whether the button was the left one reaches the controller.
  if (controller_.mouseUp(button == Qt::LeftButton)) close();
}

// Handles releases over the window itself, outside its child controls.
void MapWindow::mouseReleaseEvent(QMouseEvent* event) { released(event->button()); }

void MapWindow::closeEvent(QCloseEvent* event) {
  // closeEvent may arrive more than once, and closed_ keeps unload to one call. The hook is
  // cleared first so unload's changes do not update a closing window.
  if (!closed_) {
    closed_ = true;
    controller_.changed = nullptr;
    controller_.unload();
  }
  QWidget::closeEvent(event);
}

void MapWindow::keyPressEvent(QKeyEvent* event) {
  // F1 opens the help topic and is not passed on.
  if (event->key() == Qt::Key_F1) {
    CallHook(orreryMapServices().openHelp, kMapHelpTopic);
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace bq
