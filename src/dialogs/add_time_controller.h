#pragma once
// The work of the add/subtract-time dialog AddTimeWindow: it reads the entries, forms the
// amount and moves the displayed instant by it, through the time and date window's Accept
// while that window is loaded.
#include <QObject>
#include <string>

#include "dialogs/add_time_amount.h"

namespace bq {

class TimeDateController;

// The dialog's entries as typed, and its chosen year and tekufa options.
struct AddTimeEntries {
  std::string years = "0";
  std::string tekufos = "0";
  std::string days = "0";
  std::string hours = "0";
  std::string minutes = "0";
  std::string seconds = "0";
  YearKind yearKind = YearKind::None;
  YearKind tekufaKind = YearKind::None;  // Shemuel, RavAda or Tropical; a quarter year each
};

class AddTimeController : public QObject {
  Q_OBJECT
 public:
  explicit AddTimeController(TimeDateController& timeDate, QObject* parent = nullptr);

  AddTimeEntries entries;

  // The amount of the entries. The first entry (years, tekufos, days, hours, minutes,
  // seconds) that is not a number of 0 or more gets its message and the amount is 0; so is a
  // failed computation, with the error message.
  TimeAmount addsubtracttimes();
  // Moves the displayed instant forwards or back by the amount, then hands it to the time and
  // date window's Accept while that window is loaded, and records it while a script is
  // recorded. While a script plays, the time and date window and this dialog close.
  void addTime();
  void subtractTime();

 signals:
  // The dialog is to close (during script playback).
  void closeRequested();

 private:
  void moveInstant(bool forwards);

  TimeDateController& timeDate_;
};

}  // namespace bq
