#pragma once
// The work of the time and date window TimeDateWindow: its date and time pickers and their
// Accept, which makes them the displayed instant (the searches, the script player and the
// add/subtract-time dialog move the instant through it), the recorded instant, the Hebrew year
// lists and the rise, transit and set list. It lives for the whole run; "loaded" is the
// window's loaded state, which a caller that addresses the pickers, the DST box or Accept
// also brings about, without a window on screen. The window is a view over it.
#include <QDateTime>
#include <QObject>
#include <QStringListModel>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>

#include "dialogs/text_list_model.h"
#include "dialogs/time_date_hooks.h"

class QPrinter;

namespace bq {

class TimeDateController : public QObject {
  Q_OBJECT
 public:
  enum class LoadMode { Shown, Hidden };

  explicit TimeDateController(QObject* parent = nullptr);

  TimeDateHooks hooks;
  // The computer's local date and time; tests put their own clock here.
  std::function<QDateTime()> computerClock;

  // Whether the window is loaded (timeDateWindowOpen).
  bool loaded() const;
  // The window's loading steps: pickers from the displayed instant, recorded-instant labels,
  // DST box, the Hebrew year of the computer's date with both lists, both places' daily paths
  // and the rise-and-set list. A hidden load (a caller addressing the pickers) ticks the DST
  // box without its Accept. Does nothing while loaded.
  void load(LoadMode mode);
  // Closing: releases the toolbar button "Time-date", forgets this opening's state and emits
  // unloaded(). Does nothing while not loaded.
  void unload();

  // The pickers' texts, "mm/dd/yyyy" and "HH:mm:ss" when they hold an instant; "" is an empty
  // picker (Accept then takes the computer's clock).
  const std::string& pickerDate() const { return pickerDate_; }
  const std::string& pickerTime() const { return pickerTime_; }
  // Puts a date text and a time text into the pickers (any text that reads as a date, and
  // "H:mm:ss" or "HH:mm:ss"), loading the window hidden first when it is not loaded.
  void setPickers(const std::string& date, const std::string& time);

  // Accept: the pickers become the displayed instant; redraw (twice when a place follows a
  // planet or sign), the rise-and-set list, and the "[DateTime]" block while recording.
  // Methods 0 and 1 ask first for years outside 1950 to 2050. Loads the window hidden first
  // when it is not loaded.
  void acceptPickers();
  // The service that moves the displayed instant: the pickers receive `date` and `time`,
  // then Accept (the window is loaded hidden first when it is not loaded). With
  // `accuracyAccepted` the accuracy question counts as answered Yes. False when the instant
  // was not moved (the question answered No, or values it cannot read).
  bool showInstant(const std::string& date, const std::string& time,
                   bool accuracyAccepted = false);
  // Accept that also stores the instant as the recorded one and writes the orientation file
  // (while a script is recorded, a plain Accept).
  void acceptAndRecord();

  bool dstBox() const { return dstBox_; }
  // Ticks or clears the DST box; when that changes it, sets dstFlag and runs Accept (and
  // RecordTimes while recording). Loads the window hidden first when it is not loaded.
  void setDstBox(bool ticked);

  // The computer's clock, in the first place's standard time, becomes the instant.
  void showPresentTime();
  // The recorded instant becomes the displayed one.
  void resetToRecorded();

  // The year items "5362" .. "6000" and the chosen one (index from 0, -1 before loading).
  QStringListModel& yearItems() { return yearItems_; }
  int yearIndex() const { return yearIndex_; }
  // Chooses year 5362 + index and fills both Hebrew year lists and "Moladim.txt".
  void chooseYear(int index);
  // Goes to the molad of the selected line of the moladim list.
  void goToMolad();
  // Goes to the date and time of the selected month-details line.
  void goToMonthDetail();
  // Goes to the event of the selected rise-and-set line.
  void goToRiseSetEvent();
  // Switches between the moladim list and the month details.
  void toggleMonthDetails();
  // Shows or hides the rise-and-set list.
  void toggleRiseSetList();
  // Prints the list shown on `printer` (already chosen in the printer dialog); returns the
  // pages printed, 0 after a reported failure.
  int printList(QPrinter& printer);
  // After the preferences changed: the rise-and-set list, both year lists and the moladim
  // caption again. Only while loaded.
  void RefreshAfterPreferences();
  // Asks the window, if on screen, to come to the front.
  void bringToFront() { emit frontRequested(); }

  TextListModel& moladimList() { return moladim_; }
  TextListModel& yearInfoList() { return yearInfo_; }
  // The rise, transit and set list that RiseSetTimes fills.
  TextListModel& riseSetList() { return riseSet_; }
  bool monthDetailsShown() const { return monthDetailsShown_ != 0; }
  bool riseSetListShown() const { return riseSetListShown_ != 0; }
  const std::string& statusText() const { return statusText_; }
  const std::string& moladimCaption() const { return moladimCaption_; }
  const std::string& recordedDateLabel() const { return recordedDateLabel_; }
  const std::string& recordedTimeLabel() const { return recordedTimeLabel_; }

 signals:
  void pickersChanged();
  void dstBoxChanged();
  void recordedLabelsChanged();
  void statusTextChanged();
  void listsShownChanged();
  void moladimCaptionChanged();
  void yearIndexChanged();
  void beeped();
  void frontRequested();
  void unloaded();

 private:
  void ensureLoaded();
  void storePickers(const std::string& date, const std::string& time);
  bool accept(bool accuracyAccepted = false);
  void applyDstBox(bool runAccept);
  void setStatusText(const std::string& text);
  void showNothingSelected();
  void beep();
  void riseSetTimes();
  void ephemerals();
  void updateMoladimCaption();

  std::string pickerDate_, pickerTime_;
  bool dstBox_ = false;
  std::int16_t recordOnAccept_ = 0;
  std::int16_t monthDetailsShown_ = 0;
  std::int16_t riseSetListShown_ = 0;
  int yearIndex_ = -1;
  std::string statusText_;
  std::string statusBeforeNotice_;
  std::string moladimCaption_;
  std::string recordedDateLabel_, recordedTimeLabel_;
  QStringListModel yearItems_;
  TextListModel moladim_, yearInfo_, riseSet_;
  QTimer noticeTimer_;
};

}  // namespace bq
