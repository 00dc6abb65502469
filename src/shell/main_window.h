#pragma once
// BrellQuarnetfm: the program's main window. It holds the sky surface Picture1 with the
// place-name labels, the status bars, the menus and the toolbar Toolbar1 with the zoom box,
// brings the program up (MDIForm_Load) and takes it down (MDIForm_QueryUnload).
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

#include "shell/instance_lock.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QToolBar;

namespace bq {

class PanelStatusBar;
class SkyCanvas;

class BrellQuarnetfm : public QMainWindow {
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

  SkyCanvas* picture1_ = nullptr;
  QWidget* picture4_ = nullptr;
  QLabel* label5_ = nullptr;
  QLabel* label6_ = nullptr;
  std::array<PanelStatusBar*, 4> statusBars_{};
  QToolBar* toolbar1_ = nullptr;
  QComboBox* cmbZoom_ = nullptr;
  std::array<QAction*, 40> buttons_{};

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
