#pragma once
// The work of the search window SearchWindow: its criteria controls and their enabling
// rules, Accept (with Accept & Record), the span of Hebrew months, the two result lists with
// moving the display to a clicked row and sorting, stopping a search and tidying up after
// step 2, and the window's opening, activation and closing. It lives for the whole run; the
// window is a view over it. Controls are kept here by their object names, so that tests and
// the program drive them without a window on screen.
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sun_moon_types.h"
#include "common/errors.h"
#include "search/moon_candidates.h"
#include "search/moon_record.h"
#include "search/result_list.h"
#include "search/result_rows.h"
#include "search/search_services.h"

class QPrinter;

namespace bq {

class SearchController : public QObject {
  Q_OBJECT
 public:
  // What a control shows: its text (boxes, labels), its value (check box 0..2, option 0/1,
  // progress), and whether it is enabled and visible.
  struct Control {
    std::string text;
    int value = 0;
    bool enabled = true;
    bool visible = true;
  };
  // A drop-down list: its items and the chosen one (-1 none).
  struct DropDown {
    std::vector<std::string> items;
    int index = -1;
    bool enabled = true;
  };
  // The window-level variables, all zero when the window loads.
  struct WindowVariables {
    std::int16_t recordRequested = 0;    // -1 for the one Accept that Accept & Record runs
    std::int16_t moonsListShown = 0;     // 1 while the list frame shows the moons list
    std::int16_t reportPausedSearch = 0;  // 1 when the summary report halted step 2
    std::int32_t meanMoladCount = 0;     // mean moladim of the chosen span
    std::int16_t candidatesPreparing = 0;  // -1 while step 2 builds its candidates
  };
  enum class ListId { StartYear, StartMonth, EndYear, EndMonth };

  explicit SearchController(QObject* parent = nullptr);
  ~SearchController() override;

  SearchServices services;
  WindowVariables vars;

  // Whether the window is loaded (searchWindowOpen).
  bool loaded() const;
  // The window's loading: the year lists with today's Hebrew year (today from the
  // services, clamped to 5362..6000), the second place's switches in split screen, the table
  // into the controls. Does nothing while loaded.
  void load();
  // Closing: stops whatever runs and forgets the candidates, releases the toolbar button.
  void unload();
  // Activation (true) and deactivation or minimizing (false): toolbar button 29.
  void setActive(bool active);

  const Control& control(const std::string& name) const;
  const DropDown& dropDown(ListId list) const;
  const std::string& statusText() const { return statusText_; }
  const std::string& listFrameCaption() const { return listFrameCaption_; }
  double progressMaximum() const { return progressMaximum_; }

  // The user's (or a script's) edits; each runs the control's handler.
  void typeText(const std::string& name, const std::string& text);
  void setCheckState(const std::string& name, int value);  // 0 unticked, 1 ticked, 2 grey
  void chooseOption(const std::string& name);
  void choose(ListId list, int index);
  // A control enabled or disabled from outside (the split-screen command).
  void setControlEnabled(const std::string& name, bool enabled);

  // Accept: checks every box, then copies the controls into searchParams and resets each
  // place's step-1 state; records the table when Accept & Record asked for it. False (after
  // a message naming the box) when a box is refused; nothing changes then.
  bool accept();
  // Accept & Record.
  bool acceptAndRecord();
  // Puts every cell of searchParams into its control (the steps only when not 0) and gives
  // empty lists their columns.
  void loadSearchForms();

  ResultList& moladimList() { return moladim_; }
  ResultList& moonsList() { return moons_; }
  // A row of the moladim list (mode 1 of the list procedure).
  void addMoladRow(const MoladListRow& row);
  // The rows of an opened moladim file, in one insertion.
  void addMoladRows(const std::vector<MoladListRow>& rows);
  // A row of the moons list; with print mode 1 or 2 also printed into `sink`.
  void addMoonRow(const MoonListRow& row, int printMode, const LineSink& sink);
  // The rows of an opened results file, in one insertion (nothing printed).
  void addMoonRows(const std::vector<MoonListRow>& rows);
  // ParseMoonInfo: the row found in result text, with its month label kept as
  // searchMonthLabel; a failure is reported and the caller goes on.
  void parseMoonInfo(const std::string& line, const std::string& emsoyeeLine,
                     const std::string& amitiLine, int mode, const LineSink& sink);
  // The moons list's rows as they stand, in the list's order.
  std::vector<MoonListRow> moonRows() const;
  // Switches the shared list frame between the moladim and the moons list.
  void switchLists();
  // Moves the display to a clicked row, in the first place's zone.
  void goToMoladRow(int row);
  void goToMoonRow(int row);
  // Sorts a list by a column (from 0), ascending.
  void sortMoladim(int column) { moladim_.sortByColumn(column); }
  void sortMoons(int column) { moons_.sortByColumn(column); }

  // Step 1's button and its call-back after each molad amiti: asks whether to continue an
  // interrupted search, or lists the span and starts its first month, or starts the next
  // month, or ends the step (then step 2 when auto-run is on).
  void beginSearch();
  // Step 1's test of place 0 or 1 at an instant: its sun and moon `r`, the day value `t`
  // SunMoon was given and the instant's texts in the place's standard time. True when it
  // recorded the month's molad amiti and called beginSearch (the cycle must end at once).
  bool moladSearchStep(int place, const SunMoonResult& r, double t, const std::string& date,
                       const std::string& time);
  // Step 2's driver, pressed from code by auto-run at the end of step 1 (searchMoons unless
  // a test replaces it).
  std::function<void()> runStepTwo;
  // Step 2's button and its call-back after each candidate: refuses without moladim, asks
  // whether to continue an interrupted search (not when the summary report paused it), or
  // builds the candidates (a timer-driven job that the stop button can end), or starts the
  // next candidate still needed, or ends the step.
  void searchMoons();
  // Step 2's test of place 0 or 1 at an instant: its sun and moon `r` and the day value `t`
  // SunMoon was given. True when it moved on to the next candidate (the cycle must end at
  // once).
  bool moonSearchStep(int place, const SunMoonResult& r, double t);

  // The moladim file (".sea") and the search results file (".ser"): saving through the save
  // dialog with its overwrite question, opening through the open dialog, each file read and
  // checked before the questions and before anything changes. A damaged record or parameter
  // line after the head ends the reading: what was read before it is opened, then its error
  // shown.
  void saveMoladim();
  void openMoladim();
  void saveMoons();
  void openMoons();

  // The stop button: ends step 1, halts step 2 or abandons its preparation; in every case
  // the user's clock step is restored and the display redrawn.
  void stop();
  // The end of step 2 (after its last candidate, or after a failure): the clock stopped, the
  // buttons, criteria and split-screen item enabled, the candidates dropped. A running step 1
  // ends first, as the stop button ends it.
  void stopAndTidy();
  // Stops a running search, or its preparation, as the stop button does; nothing otherwise.
  void stopRunningSearch();
  // Whether a search step or the candidates' build runs.
  bool searchBusy() const;
  // The label of the month before searchMonthLabel.
  std::string previousHebMonth() const;
  // The printer that the printer dialogs choose, kept for the whole run.
  QPrinter& printer();
  // What the print button prints: the moons list when the list frame shows it with rows,
  // else the moladim list when shown with rows, else nothing.
  enum class Printout { None, Moons, Moladim };
  Printout visiblePrintout() const;
  // The print button after its printer dialog: prints the visible printout.
  void printVisibleList(QPrinter& printer);
  // The summary button: counts the moons list by place and kind and shows the report box;
  // a running step 2 is halted (reportPausedSearch 1) and continued by runStepTwo once the
  // box is closed.
  void report();

  // F1: the help page of the search window.
  void showHelp();
  // The end of a 2-second status message (its timer runs it).
  void finishNotice();

 signals:
  void controlChanged(const QString& name);
  void dropDownChanged(int list);
  void statusTextChanged();
  void listsShownChanged();
  void beeped();
  void unloaded();

 private:
  Control& at(const std::string& name);
  void set(const std::string& name, const std::string& text);
  void setValue(const std::string& name, int value);
  void enable(const std::string& name, bool enabled);
  void show(const std::string& name, bool visible);
  void enableAll(const std::vector<std::string>& names, bool enabled);
  void clickCheckBox(const std::string& name);
  void placeSwitchClicked(int place);
  void pairSwitchClicked();
  void oldNewClicked();
  void separationClicked(const std::string& clicked, const std::string& other);
  void yearChosen(ListId list);
  void monthChosen(ListId clicked);
  void setDropDownText(ListId list, const std::string& text);
  void enableStepTwoControls(bool enabled);
  void enableFileButtons();
  void restoreClockStep();
  bool freshStart();
  void holdDuringStepOne();
  bool listSpan();
  bool askAccuracy(const std::string& date);
  void undoStart();
  void startMonth();
  void endStepOne();
  void recordMolad(int place);
  std::string percentDone() const;
  // " N": the whole percentage of `done` of the progress maximum (0 for a maximum of 0).
  std::string percentText(double done) const;
  // The clock's interval during a search: 0 ms with nothing drawn, else 100 ms.
  static int searchInterval();
  void stopTail();
  bool startStepTwo(bool fresh);
  bool readWorkFile(std::vector<MoladEntry>& entries, float& zone);
  void buildCandidatesSlice();
  void finishBuild();
  void driveCandidates();
  void startCandidate();
  bool candidateTestable(const MoonCandidate& c);
  void newMolad(std::int16_t moladNumber);
  void moveOnToNextCandidate();
  void recordMoonFound(const MoonCandidate& c, double t);
  void addFoundRows(const MoonCandidate& c, const MoonFound& found, double t,
                    const LineSink& log);
  void haltMoonSearch();
  void abandonStepTwo();
  void endStepTwo();
  void failStepTwo(const ProgramError& error);
  void holdCriteria();
  void releaseCriteria();
  bool placeNamesRefused();
  void showOpeningError(const ProgramError& error, const std::string& hint = "");
  std::optional<std::string> askSavePath(const std::string& filter, const std::string& extension);
  std::string spanFileName(const std::string& extension) const;
  // The open dialog until a chosen file's bytes pass `read` (which raises NotThisKindOfFile
  // or ProgramError): the not-this-kind question (its first line `notThisKind`) offers the
  // dialog again, an error shows the error box with `hint`. False on Cancel, No or error.
  bool readChosenFile(const std::string& filter, const std::string& pattern,
                      const std::string& notThisKind, const std::string& hint,
                      const std::function<void(const std::string&)>& read);
  void showMoladimList();
  void showMoonsList();
  void dropHaltedStepTwo();
  std::optional<bool> askAdoptParameters();
  void chooseMonthOf(const std::string& label, ListId year, ListId month);
  void restoreClockInterval();
  void goToRow(bool moons, int row);
  bool refuseDuringSearch();
  bool refuseDuringScript();
  void setStatusText(const std::string& text);
  void notice(const std::string& text, const std::string& after);
  void beep();
  void printMoons(QPrinter& printer);
  void printMoladim(QPrinter& printer);
  // The computer's date and time in the general date form, for time stamps.
  std::string nowText() const;

  std::map<std::string, Control> controls_;
  DropDown lists_[4];
  ResultList moladim_, moons_;
  std::string statusText_;
  std::string listFrameCaption_;
  std::string afterNotice_;
  double progressMaximum_ = 0;
  bool accuracyAccepted_ = false;      // a Yes to the accuracy question, for this search
  std::map<std::string, bool> enabledBeforeStart_;
  QTimer noticeTimer_;
  // Step 2: the candidates' build in slices, and the window in hours around each sunrise
  // and sunset, both read at a start or resume.
  QTimer buildTimer_;
  std::optional<CandidateBuilder> builder_;
  double moonHours_ = 3;
  // The criteria controls' enabled states while step 2 holds them disabled.
  std::map<std::string, bool> criteriaEnabledBefore_;
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace bq
