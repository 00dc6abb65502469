#pragma once
// brellTimeLapse without its window: the clock cycle and the time step as the dialog's
// boxes hold them, and what its buttons do with them.
#include <array>
#include <string>

#include "dialogs/dialog_services.h"

namespace bq {

class TimeLapseController {
 public:
  // The boxes, in the order of `kBoxes`.
  enum Box { kInterval, kYears, kDays, kHours, kMinutes, kSeconds, kBoxCount };
  struct BoxRange {
    int timeLapseField;   // index into timeLapseFields, 0 for the clock cycle
    int minimum;          // the least value, by the arrows or typed
    int arrowsMaximum;    // where the arrows stop; a typed value may go beyond
    int maximum;          // the most a typed value may be
    const char* refusal;  // shown when the box holds no number from minimum to maximum
  };
  static const std::array<BoxRange, kBoxCount> kBoxes;

  explicit TimeLapseController(DialogServices& services = dialogServices());

  // load: the boxes show clockInterval and the step fields as plain digits.
  void load();
  std::string& text(Box box) { return texts_[box]; }

  // applySettings: puts the boxes into force; false (with a message) when a box is refused,
  // nothing changed then. True: the dialog closes.
  bool accept();
  // acceptAndRecord: the same, and the values become the ones the program starts with
  // (or, while a script is recorded, only the "[TimeLapse]" block is appended).
  bool acceptAndRecord();
  // unload: releases the toolbar's "Timelapse" button.
  void close();

 private:
  bool putInForce();

  DialogServices& services_;
  std::array<std::string, kBoxCount> texts_;
};

}  // namespace bq
