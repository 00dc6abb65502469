#pragma once
// BrellQuarnetfm: the program's main window. It holds the sky surface Picture1 with the
// place-name labels, the status bars, the menus and the toolbar Toolbar1 with the zoom box,
// brings the program up (MDIForm_Load) and takes it down (MDIForm_QueryUnload).
//
// Picture1 holds the panes of both places: the first place's below the strip Picture4 (with
// the second place's status bars) in split screen, over the whole surface otherwise; the
// HUDs Picture2/Picture3 and Picture5/Picture6, the place names Label6 and Label5 and the
// comment lists List1 and List2 lie on it. The window keeps module1().panes current.
//
// Menu items and toolbar buttons are QActions named as the program names them
// ("mnuGridLines1", "fmHUDfirst", ...; toolbar buttons by number 1 to 39). A checkable item's
// check mark changes only in its handler, never by Qt's own toggling on a click, so that a
// handler does its whole action whoever calls it.
#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/hud_pictures.h"
#include "shell/display_applier.h"
#include "shell/program_clock.h"
#include "shell/instance_lock.h"

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QToolBar;

namespace bq {

class PanelStatusBar;
class SkyCanvas;

class BrellQuarnetfm : public QMainWindow, public DisplayApplier {
  Q_OBJECT
 public:
  explicit BrellQuarnetfm(QWidget* parent = nullptr);
  ~BrellQuarnetfm() override;

  // Controls that other parts of the program read or set.
  SkyCanvas* picture1() const { return picture1_; }
  QWidget* picture4() const { return picture4_; }
  QLabel* label5() const { return label5_; }
  QLabel* label6() const { return label6_; }
  PanelStatusBar* statusBarNumber(int number) const;  // StatusBar1 to StatusBar4
  QToolBar* toolbar1() const { return toolbar1_; }
  QComboBox* cmbZoom() const { return cmbZoom_; }
  const HudPictureSet& hudPictures() const { return hud_; }
  QListWidget* list(int number) const { return number == 1 ? list1_ : list2_; }  // List1, List2
  // The clock timer: disabled, 1000 ms, until the clock starts it.
  QTimer& timer1() { return clock_.timer(); }
  ProgramClock& programClock() { return clock_; }
  QAction* toolbarButton(int index) const;  // 1 to 39, nullptr otherwise
  QAction* menuItem(const QString& name) const;
  QMenu* menu(const QString& name) const;
  bool isItemChecked(const QString& name) const;

  // Enabling that keeps an item disabled while what it needs is not registered.
  void setToolbarButtonEnabled(int index, bool enabled);
  void setMenuItemEnabled(const QString& name, bool enabled);
  // Re-applies the registry to every item (the registry calls it after each registration).
  void refreshAvailability();

  // Start-up and shutdown.
  void setRuntimeFolder(const QString& folder) { runtimeFolder_ = folder; }
  void setSplashWait(int milliseconds) { splashWaitMs_ = milliseconds; }
  // How the program ends after closing, and when the stall guard fires (tests replace them).
  void setEndProgram(std::function<void()> end) { endProgram_ = std::move(end); }
  void setStallEnd(std::function<void()> end) { stallEnd_ = std::move(end); }
  QTimer& shutdownTimer() { return shutdownTimer_; }

  // Brings the program up: one running copy, the screen check, the placement, the
  // constellations, the menus built at run time, the splash, then (after the splash's wait)
  // the time zone, the preferences, the update check, the constants and the first display.
  // Returns false when the program is to end at once (another copy runs, or the user chose
  // to end on a small screen).
  bool MDIForm_Load();
  // Takes the program down: arms the stall guard, keeps the placement, unloads the windows
  // (the search window last), closes the work files and ends the program. Never cancels.
  void MDIForm_QueryUnload(int cancel, int unloadMode);
  // Keeps the desktop size; below 960 by 600 pixels asks whether to end (returns false when
  // the user says Yes). While recording appends "[Screen Resolution]" and the two sizes.
  bool CheckScreenResolution();
  // The desktop's width (0) or height (1) in pixels, 0 for anything else.
  static std::int16_t GetScreenSize(std::int16_t which);
  // Builds the recent-files items and enables the main menus, toolbar buttons and zoom box.
  void InitializeProg();
  // Fills the zoom list once, applies the display preferences, rescales and draws the first
  // display; start-up ends here.
  void ProgramDisplay();
  // The stall guard: closes the work files and ends the program outright.
  void ShutdownTimerProc();

  // Panes and zoom.
  // Takes the zoom of the zoom box's text: outside 1 % .. 500 % a warning and no change; a
  // new zoom rescales the spans. Records "[Toolbar]", "Zoom" and the zoom (also when it did
  // not change) and redraws unless starting up.
  void cmbZoom_Click();
  // Switches split screen over as the check mark says, with the second place's controls here
  // and in the open orientation, places and search windows; rescales, records
  // "SplitScreen" and redraws (also while starting up).
  void cmdSplitScreen_Click();
  // Places the strip, the HUDs, the name labels and the comment lists for the window's size;
  // while recording the window state is recorded first. Failing steps are skipped.
  void RefreshLayout();
  // The pane edges and spans for Picture1's size and the check mark of split screen; nothing
  // while the window is minimised.
  void RefreshScales();
  // What a resize does once the window has settled: lays out, and unless starting up
  // rescales and redraws.
  void MDIform_resize();

  // Mouse navigation on Picture1, positions in twips: a press in a pane whose drag is
  // allowed starts dragging it, each move turns that place's view, the release ends it.
  void Picture1_MouseDown(float x, float y);
  void Picture1_MouseMove(float x, float y);
  void Picture1_MouseUp();

  // The rotate (5 degrees of azimuth) and tilt (5 degrees of altitude) buttons of each place;
  // they record the orientations and redraw.
  void ccwfm();
  void cwfm();
  void ccwfm2();
  void cwfm2();
  void tiltup1();
  void tiltdown1();
  void tiltup2();
  void tiltdown2();

  // The view menu items of each place: centred on the moon, on the sun, or on the fixed
  // azimuth and altitude (which a second click turns back to the moon).
  void fmFixMoon_Click();
  void fmFixSun_Click();
  void fmFixAzimuth_Click();
  void fmFixMoon2_Click();
  void fmFixSun2_Click();
  void fmFixAzimuth2_Click();

  // DisplayApplier: what the settings procedures ask of the main window.
  void selectZoomEntry(int entry) override;
  bool isTicked(Toggle item) const override;
  void clickToggle(Toggle item) override;
  void refresh() override;
  void recomputeAndShow() override;
  void tickViewItem(int place, ViewItem item) override;
  void enableTiltButtons(int place) override;
  void setClockInterval(std::int32_t milliseconds) override;
  void showUpdatesCheck(bool ticked) override;
  void raiseSplash() override;
  void showPlaceName(int place, const std::string& name) override;

  // Enables or disables the rotate and tilt buttons of place 0 (12, 13, 16, 17) or 1 (19,
  // 20, 23, 24).
  void setTiltButtonsEnabled(int place, bool enabled);

  // Commands. Each does its whole action (check mark, toolbar states, script words, redraw)
  // whoever calls it; toggles flip their item's check mark themselves.
  void Toolbar1_ButtonClick(QAction* button);  // dispatches on the button's key
  void aboutbrellquarnetfm_Click();  // the about box, not modal
  void Exitfm_Click();               // closes as the close box does
  void helptopicsfm_Click();         // the help's contents page
  void mnuUpdatesCheck_Click();      // flips and stores "Automatic updates" at once
  void fmHUDfirst_Click();           // "HUD_1st_place"
  void fmHUDSecond_Click();          // "HUD_2nd_place"
  void mnuGridLines1_Click();        // "Grids_1st_place"; keeps the grid button in step
  void mnuGridLines2_Click();        // "Grids_2nd_place"
  void mnuEphemerels_Click();        // "Orbit_lines"; the orbits button follows the mark
  void mnuMazzolos_Click();          // "Mazzolos" and the new visibility, 1 or 0
  // Lays out, rescales and draws once (even during a search that does not draw), with the
  // daily paths recomputed while they are shown.
  void mnuRefresh_Click();
  void mnuOptions_Click();    // shows the preferences window
  void mnuLocation_Click();   // shows the places window
  void mnuFirstPlace_Click();   // world map of the first place's lines (mode 3)
  void mnuSecondPlace_Click();  // of the second place's lines (mode 4)
  void mnuTerminator_Click();   // the day/night terminator (mode 5)
  // Connects the GPS reader, loads it again while it has no fix, or asks before
  // disconnecting it.
  void mnuGPS_Click();
  void mnuGPSsetup_Click();  // shows the GPS set-up window
  // Shows the search window, or brings an open one back to its normal state on top.
  void mnuSearch_Click();
  // A click on a place's name label shows the place list's name of a place taken from it.
  void Label5_Click();
  void Label6_Click();
  // Reads the stored GPS connection text ("38400,N,8,1" when none) and connects.
  void GPSInitialization();
  void GPS_connect();  // loads the GPS reader, which searches the ports

 signals:
  // Start-up has shown the first display.
  void startupFinished();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildSurface();
  void buildToolbar();
  void connectMenus();
  void applyEnabled(QAction* action);
  void finishStartup();
  void placeMainWindow();
  void readTimeZone();
  void unloadWindows();

  void toggleToolWindow(int index, std::string_view window);
  bool playScriptButton();
  void flipGrid(const char* item, const char* otherItem, const char* word);
  void hudVisible(const char* const (&widgets)[3], bool visible);
  void mapItem(const char* item, std::int16_t mode);
  void showPlaceListName(QLabel* label, std::int32_t position);

  // Panes and views.
  void turnView(int place, int degrees);
  void tiltView(int place, int degrees);
  void fixView(int place, ViewItem item);
  void showSecondPlace(bool on);
  void enableSecondPlaceInWindows(bool on);
  void nameFollowedBody(int place);

  SkyCanvas* picture1_ = nullptr;
  QWidget* picture4_ = nullptr;
  QLabel* label5_ = nullptr;
  QLabel* label6_ = nullptr;
  std::array<PanelStatusBar*, 4> statusBars_{};
  QToolBar* toolbar1_ = nullptr;
  QComboBox* cmbZoom_ = nullptr;
  std::array<QAction*, 40> buttons_{};
  HudPictureSet hud_;
  QListWidget* list1_ = nullptr;
  QListWidget* list2_ = nullptr;
  ProgramClock clock_;  // owns Timer1
  QTimer resizeTimer_;  // lets the window settle before a resize is laid out

  QString runtimeFolder_;
  InstanceLock instanceLock_;
  int splashWaitMs_ = 1000;
  bool waitCursor_ = false;
  QTimer shutdownTimer_;
  std::function<void()> endProgram_;
  std::function<void()> stallEnd_;
};

// The main window while one exists, else nullptr.
BrellQuarnetfm* MainForm();

}  // namespace bq
