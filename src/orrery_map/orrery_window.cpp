/*
 * Builds the orrery window's controls at fixed positions and keeps them in step with controller_,
 * which holds the pictures and the view state. Input flows one way: mouse events on either canvas,
 * ticks, slider moves and typed angles go straight to the controller. The controller reports back
 * through its changed hook, and showControls copies its state into every control without turning
 * those copies into new input. Closing unloads the controller once, and the window then deletes
 * itself.
 */
#include "orrery_map/orrery_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "common/call_hook.h"
#include "orrery_map/canvas_view.h"
#include "platform/kept_on_top.h"

namespace bq {
namespace {

// Replaces the text only when it differs, because setText would move the cursor of a box the user
// is typing in.
void SetTextIfChanged(QLineEdit* box, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  if (box->text() != shown) box->setText(shown);
}

// Blocks valueChanged while setting, so the controller's own value does not come back to it as a
// slider move.
void SetSlider(QSlider* slider, int value) {
  const QSignalBlocker block(slider);
  slider->setValue(value);
}

}  // namespace

OrreryWindow::OrreryWindow(QWidget* parent)
    // A dialog of the main window, not a tool window: a tool window shares the main window's
    // shortcuts, whose menu access keys would win over this window's own.
    : QWidget(parent, Qt::Dialog) {
  setObjectName("brellOrreryfm");
  // The window frees itself after closing; closeEvent unloads the controller before that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Orrery (not to scale)" + QString(14, ' ') + "(press F1 for help)");
  QFont arial("Arial");
  arial.setPointSizeF(8.25);
  setFont(arial);

  picOrrery_ = new CanvasView(controller_.orreryPicture(), this);
  picOrrery_->setObjectName("picOrrery");
  // The axes frame is a child of the orrery canvas, so it sits inside the picture, and
  // showControls shows or hides it with the orient tick.
  orientationFrame_ = new QFrame(picOrrery_);
  orientationFrame_->setObjectName("frmOrient");
  orientationFrame_->setGeometry(328, 334, 62, 62);
  picOrient_ = new CanvasView(controller_.axesPicture(), orientationFrame_);
  picOrient_->setObjectName("picOrient");
  picOrient_->move(1, 1);
  picOrient_->setToolTip("drag to rotate");

  chkStars_ = new QCheckBox("Stars", this);
  chkStars_->setObjectName("chkStars");
  chkStars_->setToolTip("Check to show starry background");
  chkStars_->move(24, 402);
  chkOrient_ = new QCheckBox(this);
  chkOrient_->setObjectName("chkOrient");
  chkOrient_->setToolTip("Show Orientation Axes");
  chkOrient_->move(355, 402);

  QWidget* tiltFrame = buildViewFrame("frmTiltZ", "Rotation around horiz. axis:", "lblTiltZ",
                                      lblTiltZ_, txtTiltZ_, fltScrlBarTiltz_);
  tiltFrame->setGeometry(8, 422, 185, 57);
  txtTiltZ_->setObjectName("txtTiltZ");
  txtTiltZ_->setToolTip("degrees (clockwise)");
  fltScrlBarTiltz_->setObjectName("fltScrlBarTiltz");
  fltScrlBarTiltz_->setRange(-90, 90);
  fltScrlBarTiltz_->setPageStep(9);
  fltScrlBarTiltz_->setToolTip("Move the slider to rotate about the horizontal axis");
  QWidget* rotationFrame = buildViewFrame("frmOrientation", "Rotation around vertical axis:",
                                          "lblRotZ", lblRotZ_, txtRotZ_, fltScrlBarRotz_);
  rotationFrame->setGeometry(200, 422, 193, 57);
  txtRotZ_->setObjectName("txtRotZ");
  txtRotZ_->setToolTip("degrees (counter clockwise)");
  fltScrlBarRotz_->setObjectName("fltScrlBarRotz");
  fltScrlBarRotz_->setRange(0, 360);
  fltScrlBarRotz_->setPageStep(36);
  fltScrlBarRotz_->setToolTip("Move the slider to rotate about the vertical axis");

  auto* captions = new QFrame(this);
  captions->setObjectName("frmOrrery");
  captions->setFrameShape(QFrame::Box);
  captions->setGeometry(8, 482, 385, 52);
  auto* captionLines = new QVBoxLayout(captions);
  captionLines->setContentsMargins(2, 2, 2, 2);
  captionLines->setSpacing(0);
  for (auto [label, name] : {std::pair{&lblZtilt_, "lblZtilt"}, std::pair{&lblRsun_, "lblRsun"},
                             std::pair{&lblRMoon_, "lblRMoon"}}) {
    *label = new QLabel(captions);
    (*label)->setObjectName(name);
    (*label)->setAlignment(Qt::AlignCenter);
    (*label)->setTextFormat(Qt::PlainText);
    captionLines->addWidget(*label);
  }
  // The fixed size fits the absolute geometries set above.
  setFixedSize(400, 536);

  using Picture = OrreryController::Picture;
  for (const auto& [view, pictureOfView] :
       {std::pair{picOrrery_, Picture::Orrery}, std::pair{picOrient_, Picture::Axes}}) {
    const Picture picture = pictureOfView;  // a structured binding is not captured by clang 14
    // Each canvas tags its mouse events with its picture, so the controller tells drags on the
    // orrery from drags on the axes.
    connect(view, &CanvasView::pressed, this, [this, picture](Qt::MouseButton, double x, double y) {
      controller_.mouseDown(picture, x, y);
    });
    connect(view, &CanvasView::moved, this,
            [this, picture](double x, double y) { controller_.mouseMove(picture, x, y); });
    connect(view, &CanvasView::released, this,
            [this, picture](Qt::MouseButton, double, double) { controller_.mouseUp(picture); });
  }
  connect(chkOrient_, &QCheckBox::clicked, this, [this](bool on) { controller_.setOrient(on); });
  connect(chkStars_, &QCheckBox::clicked, this, [this](bool on) { controller_.setStars(on); });
  connect(fltScrlBarTiltz_, &QSlider::valueChanged, this,
          [this](int value) { controller_.setTiltSlider(value); });
  connect(fltScrlBarRotz_, &QSlider::valueChanged, this,
          [this](int value) { controller_.setRotationSlider(value); });
  // textEdited fires only for user typing, so showControls writing the boxes does not loop back
  // into the controller.
  connect(txtTiltZ_, &QLineEdit::textEdited, this,
          [this](const QString& text) { controller_.setTiltText(text.toStdString()); });
  connect(txtRotZ_, &QLineEdit::textEdited, this,
          [this](const QString& text) { controller_.setRotationText(text.toStdString()); });

  // The hooks are set before load, and showControls runs after it, so the controls start from the
  // loaded state.
  controller_.changed = [this] { showControls(); };
  controller_.raiseToTop = [this] { KeepOnTop(*this, true); };
  controller_.load();
  showControls();
  // Places the window at the screen's right edge, centred vertically; without a primary screen it
  // stays where it is.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect desk = screen->geometry();
    const QSize outer = frameGeometry().size();
    move(desk.width() - outer.width(), desk.height() / 2 - outer.height() / 2);
  }
}

// The label, angle box and slider come back through the reference parameters, so the constructor
// can name and set each one.
QWidget* OrreryWindow::buildViewFrame(const char* name, const char* caption,
                                       const char* labelName, QLabel*& label, QLineEdit*& box,
                                       QSlider*& slider) {
  auto* frame = new QGroupBox(this);
  frame->setObjectName(name);
  auto* rows = new QVBoxLayout(frame);
  rows->setContentsMargins(4, 2, 4, 2);
  label = new QLabel(caption, frame);
  label->setObjectName(labelName);
  rows->addWidget(label);
  auto* row = new QHBoxLayout;
  box = new QLineEdit("0", frame);
  box->setAlignment(Qt::AlignCenter);
  box->setFixedWidth(44);
  slider = new QSlider(Qt::Horizontal, frame);
  slider->setSingleStep(1);
  row->addWidget(box);
  row->addWidget(slider);
  rows->addLayout(row);
  return frame;
}

void OrreryWindow::showControls() {
  const OrreryController& c = controller_;
  {
    const QSignalBlocker blockOrient(chkOrient_), blockStars(chkStars_);
    chkOrient_->setChecked(c.orientTicked());
    chkStars_->setChecked(c.starsTicked());
  }
  orientationFrame_->setVisible(c.orientTicked());
  SetTextIfChanged(txtTiltZ_, c.tiltText());
  SetTextIfChanged(txtRotZ_, c.rotationText());
  SetSlider(fltScrlBarTiltz_, c.tiltSlider());
  SetSlider(fltScrlBarRotz_, c.rotationSlider());
  // The angle labels, boxes and sliders are enabled or disabled together.
  for (QWidget* control : std::initializer_list<QWidget*>{
           lblTiltZ_, txtTiltZ_, fltScrlBarTiltz_, lblRotZ_, txtRotZ_, fltScrlBarRotz_})
    control->setEnabled(c.viewControlsEnabled());
  lblZtilt_->setText(QString::fromStdString(c.captions().longitudes));
  lblRsun_->setText(QString::fromStdString(c.captions().sunDistance));
  lblRMoon_->setText(QString::fromStdString(c.captions().moonDistance));
  // update() only schedules repaints; the canvases draw the controller's pictures when Qt paints
  // them.
  picOrrery_->update();
  picOrient_->update();
}

void OrreryWindow::closeEvent(QCloseEvent* event) {
  // closed_ makes the unload run only once even if closeEvent comes again. changed is cleared
  // first, so nothing during the unload calls showControls on the closing window.
  if (!closed_) {
    closed_ = true;
    controller_.changed = nullptr;
    controller_.unload();
  }
  QWidget::closeEvent(event);
}

void OrreryWindow::keyPressEvent(QKeyEvent* event) {
  // F1 opens the orrery help through the services hook, which is skipped when empty; other keys
  // take the normal path.
  if (event->key() == Qt::Key_F1) {
    CallHook(orreryMapServices().openHelp, kOrreryHelpTopic);
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace bq
