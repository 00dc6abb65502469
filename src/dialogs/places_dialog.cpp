#include "dialogs/places_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QValidator>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "common/place_ranges.h"
#include "platform/window_tools.h"

namespace bq {
namespace {

constexpr int kHelpTopic = 1030;

// A place name holds no control characters: typed or pasted ones (a line break, a tab, a line
// or paragraph separator) are dropped, so that every file and label keeping the name keeps it
// on its one line.
class PlaceNameValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override {
    for (qsizetype i = input.size() - 1; i >= 0; --i) {
      const QChar::Category category = input[i].category();
      if (category != QChar::Other_Control && category != QChar::Separator_Line &&
          category != QChar::Separator_Paragraph)
        continue;
      input.remove(i, 1);
      if (i < pos) --pos;
    }
    return Acceptable;
  }
};

// A line edit's text with its cursor and selection.
struct TypedText {
  QString text;
  int cursor = 0, selectionStart = -1, selectionLength = 0;

  static TypedText Of(const QLineEdit& edit) {
    return {edit.text(), edit.cursorPosition(), edit.selectionStart(),
            int(edit.selectedText().size())};
  }
  void restore(QLineEdit& edit) const {
    if (edit.text() == text && edit.cursorPosition() == cursor &&
        edit.selectionStart() == selectionStart)
      return;
    edit.setText(text);
    if (selectionStart < 0) {
      edit.setCursorPosition(cursor);
    } else if (cursor == selectionStart) {  // selected towards the start
      edit.setSelection(selectionStart + selectionLength, -selectionLength);
    } else {
      edit.setSelection(selectionStart, selectionLength);
    }
  }
};

void SetTextIfChanged(QLineEdit* edit, const std::string& text) {
  const QString q = QString::fromStdString(text);
  if (edit->text() != q) edit->setText(q);
}

}  // namespace

PlacesDialog::PlacesDialog(DialogServices& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(services),
      controller_(services) {
  setObjectName("brellplacefm");
  setWindowTitle("Location                                        (press F1 for help)");

  auto* columnsRow = new QHBoxLayout;
  columnsRow->addWidget(makeColumn(0));
  columnsRow->addWidget(makeColumn(1));

  accept_ = new QPushButton("&Accept");
  accept_->setObjectName("brelllocatexitbut");
  accept_->setDefault(true);
  acceptRecord_ = new QPushButton("Accept && &Record");
  acceptRecord_->setObjectName("AcceptRecordbut");
  connect(accept_, &QPushButton::clicked, this, [this] {
    confirmTypedNames();
    if (controller_.accept()) accept();
  });
  connect(acceptRecord_, &QPushButton::clicked, this, [this] {
    confirmTypedNames();
    if (controller_.acceptAndRecord()) accept();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(accept_);
  buttons->addWidget(acceptRecord_);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columnsRow);
  layout->addLayout(buttons);

  controller_.load();
  refresh();
}

PlacesDialog::~PlacesDialog() {
  for (const ColumnWidgets& w : columns_) disconnect(w.name->lineEdit(), nullptr, this, nullptr);
}

QFrame* PlacesDialog::makeColumn(int place) {
  ColumnWidgets& w = columns_[place];
  const bool first = place == 0;
  w.frame = new QFrame;
  w.frame->setObjectName(first ? "Shape1" : "Shape2");
  if (first) w.frame->setStyleSheet("QFrame#Shape1 { border: 1px solid palette(window-text); }");
  auto* layout = new QVBoxLayout(w.frame);
  std::vector<QLabel*> labels;

  auto* heading = new QLabel(first ? "First Place" : "Second Place");
  heading->setObjectName(first ? "firstPlaceHeading" : "secondPlaceHeading");
  heading->setAlignment(Qt::AlignCenter);
  layout->addWidget(heading);
  labels.push_back(heading);

  w.name = new QComboBox;
  w.name->setObjectName(first ? "Combo1" : "Combo2");
  w.name->setEditable(true);
  w.name->setInsertPolicy(QComboBox::NoInsert);
  w.name->lineEdit()->setMaxLength(kPlaceNameMaxLength);
  w.name->setValidator(new PlaceNameValidator(w.name));
  // Qt takes every end of editing in the name box (its drop-down opening included) for a
  // choice of the entry its text names, a name merely left as it was too, which would put a
  // chosen name's coordinates back over those typed beside it. Only a name typed since the last
  // choice is taken here, when the user ends its editing: Enter, or the keyboard going to
  // another control of the window (not to the box's own drop-down).
  disconnect(w.name->lineEdit(), &QLineEdit::editingFinished, w.name, nullptr);
  connect(w.name->lineEdit(), &QLineEdit::editingFinished, this, [this, place] {
    if (!QApplication::activePopupWidget()) confirmTypedName(place);
  });
  layout->addWidget(w.name);
  connect(w.name, &QComboBox::activated, this, [this, place](int row) {
    if (refreshing_) return;
    controller_.chooseEntry(place, columns_[place].name->itemData(row).toInt());
    refresh();
  });
  connect(w.name->lineEdit(), &QLineEdit::textEdited, this, [this, place](const QString& text) {
    if (!refreshing_) controller_.typeName(place, text.toStdString());
  });

  const char* captions[] = {"Longitude (deg.fracdeg) (>0 for East longitude)",
                            "Latitude (deg.fracdeg) (>0 for North latitude)", "Height (m)",
                            "Time difference in hours from Greenwich England"};
  const char* tips[] = {first ? "Positive for East Longitude" : "Positive for East longitude",
                        "Positive for North latitude", "", ""};
  for (int b = 0; b < 4; ++b) {
    auto* label = new QLabel(captions[b]);
    label->setObjectName(QString("Label%1").arg(first ? b + 1 : b + 6));
    labels.push_back(label);
    w.boxes[b] = new QLineEdit;
    w.boxes[b]->setObjectName(QString("MaskEdBox%1").arg(first ? b + 1 : b + 5));
    w.boxes[b]->setToolTip(tips[b]);
    layout->addWidget(label);
    layout->addWidget(w.boxes[b]);
    connect(w.boxes[b], &QLineEdit::textEdited, this, [this, place, b](const QString& text) {
      if (!refreshing_) controller_.typeBox(place, PlacesController::Box(b), text.toStdString());
    });
  }

  w.append = new QPushButton(first ? "&Append to Places List" : "Append to &Places List");
  w.append->setObjectName(first ? "Append1but" : "Append2but");
  w.map = new QPushButton(first ? "&Map" : "M&ap");
  w.map->setObjectName(first ? "Map1but" : "Map2but");
  w.gps = new QPushButton("GPS");
  w.gps->setObjectName(first ? "cmdGPS1" : "cmdGPS2");
  w.gps->setToolTip("Use GPS to determine coordinates");
  connect(w.append, &QPushButton::clicked, this, [this, place] { appendPlace(place); });
  connect(w.map, &QPushButton::clicked, this, [this, place] { controller_.locateOnMap(place); });
  connect(w.gps, &QPushButton::clicked, this, [this, place] {
    controller_.takeGpsFix(place);
    refresh();
  });
  auto* row = new QHBoxLayout;
  row->addWidget(w.append);
  row->addWidget(w.map);
  row->addWidget(w.gps);
  layout->addLayout(row);

  w.group = {w.name, w.append, w.map};
  for (QLineEdit* box : w.boxes) w.group.push_back(box);
  for (QLabel* label : labels) w.group.push_back(label);
  return w.frame;
}

void PlacesDialog::refresh() {
  refreshing_ = true;
  // The list's places, each row keeping its entry's index: a line of the file that cannot be
  // read has an entry but offers no place.
  const PlaceList& list = programState().placeList;
  std::vector<std::pair<QString, int>> items;
  for (int i = 0; i <= list.placeListLast; ++i)
    if (list.holdsPlace(i)) items.emplace_back(QString::fromStdString(list.placeListNames[i]), i);
  for (int p = 0; p < 2; ++p) {
    ColumnWidgets& w = columns_[p];
    const PlacesController::Column& c = controller_.column(p);
    // A name being typed stays as the box shows it, a completion and its selection included,
    // while the rows are refilled or the chosen row cleared under it.
    const TypedText typed = c.nameTyped ? TypedText::Of(*w.name->lineEdit()) : TypedText{};
    std::vector<std::pair<QString, int>> shown;
    for (int row = 0; row < w.name->count(); ++row)
      shown.emplace_back(w.name->itemText(row), w.name->itemData(row).toInt());
    if (shown != items) {
      const QSignalBlocker block(w.name);
      w.name->clear();
      for (const auto& [name, entry] : items) w.name->addItem(name, entry);
    }
    {
      const QSignalBlocker block(w.name);
      w.name->setCurrentIndex(w.name->findData(c.selected));
    }
    if (c.nameTyped)
      typed.restore(*w.name->lineEdit());
    else if (w.name->currentText() != QString::fromStdString(c.name))
      w.name->setEditText(QString::fromStdString(c.name));
    for (int b = 0; b < 4; ++b) SetTextIfChanged(w.boxes[b], c.boxes[b]);
  }
  enableGpsButtons();
  const bool second = controller_.secondPlaceEnabled();
  for (QWidget* widget : columns_[1].group) widget->setEnabled(second);
  columns_[0].map->setEnabled(controller_.mapEnabled(0));
  columns_[1].map->setEnabled(controller_.mapEnabled(1));
  columns_[1].frame->setStyleSheet(
      QString("QFrame#Shape2 { border: 1px solid palette(%1); }").arg(second ? "window-text" : "button"));
  refreshing_ = false;
}

void PlacesDialog::followReloadedList() {
  controller_.followReloadedList();
  refresh();
}

void PlacesDialog::followGpsFix() {
  controller_.followGpsFix();
  enableGpsButtons();
}

void PlacesDialog::enableGpsButtons() {
  for (int p = 0; p < 2; ++p) columns_[p].gps->setEnabled(controller_.gpsEnabled(p));
}

void PlacesDialog::confirmTypedName(int place) {
  if (refreshing_ || !controller_.column(place).nameTyped) return;
  controller_.confirmName(place, columns_[place].name->currentText().toStdString());
  refresh();
}

void PlacesDialog::confirmTypedNames() {
  confirmTypedName(0);
  confirmTypedName(1);
}

void PlacesDialog::setSecondPlaceEnabled(bool enabled) {
  controller_.setSecondPlaceEnabled(enabled);
  refresh();
}

void PlacesDialog::appendPlace(int place) {
  confirmTypedNames();
  KeepOnTop(*this, false);
  raise();
  if (controller_.append(place)) {
    accept();
    return;
  }
  if (programState().windows.orreryWindowOpen) KeepOnTop(*this, true);
  // Taken out of the topmost band while it asked, it would now stand under the windows kept on
  // top, with the keyboard.
  ShowAboveKeptOnTop(*this);
  refresh();
}

void PlacesDialog::done(int result) {
  controller_.close();
  QDialog::done(result);
}

void PlacesDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    CallHook(services_.openHelp, kHelpTopic);
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace bq
