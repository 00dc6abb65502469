#pragma once
// MainWindow: the program's main window. It holds the sky canvas with the
// place-name labels, the status bars, the menus and the toolbar Toolbar1 with the zoom box,
// brings the program up (load) and takes it down (shutDown).
//
// The sky canvas holds the panes of both places: the first place's below the strip (with
// the second place's status bars) in split screen, over the whole surface otherwise; the
// sun and moon HUDs of both places, the place-name labels and the two comment lists lie on it. The window keeps programState().panes current.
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

#include "dialogs/display_applier.h"
#include "platform/hud_pictures.h"
#include "scripts/comment_list.h"
#include "shell/instance_lock.h"
#include "shell/program_clock.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QToolBar;

namespace bq {

class PanelStatusBar;
class SkyCanvas;

class MainWindow : public QMainWindow, public DisplayApplier {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // Controls that other parts of the program read or set.
  SkyCanvas* skyCanvas() const { return skyCanvas_; }
  QWidget* placeStrip() const { return placeStrip_; }
  QLabel* secondPlaceLabel() const { return secondPlaceLabel_; }
  QLabel* firstPlaceLabel() const { return firstPlaceLabel_; }
  PanelStatusBar* statusBarNumber(int number) const;  // 1 to 4
  QToolBar* toolbar() const { return toolbar_; }
  QComboBox* cmbZoom() const { return cmbZoom_; }
  const HudPictureSet& hudPictures() const { return hud_; }
  CommentList* list(int number) const { return number == 1 ? firstCommentList_ : secondCommentList_; }
  // The clock timer: disabled, 1000 ms, until the clock starts it.
  QTimer& clockTimer() { return clock_.timer(); }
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
  bool load();
  // Takes the program down: arms the stall guard, keeps the placement, unloads the windows
  // (the search window last) and ends the program. Never cancels.
  void shutDown(int cancel, int unloadMode);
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
  // The stall guard: ends the program outright.
  void ShutdownTimerProc();

  // Panes and zoom.
  // Takes the zoom of the zoom box's text: outside 1 % .. 500 % a warning and no change; a
  // new zoom rescales the spans. Records "[Toolbar]", "Zoom" and the zoom (also when it did
  // not change) and redraws unless starting up.
  void applyZoomText();
  // Switches split screen over as the check mark says, with the second place's controls here
  // and in the open orientation, places and search windows; rescales, records
  // "SplitScreen" and redraws (also while starting up).
  void toggleSplitScreen();
  // Places the strip, the HUDs, the name labels and the comment lists for the window's size;
  // while recording the window state is recorded first. Failing steps are skipped.
  void RefreshLayout();
  // The pane edges and spans for the sky canvas's size and the check mark of split screen; nothing
  // while the window is minimised.
  void RefreshScales();
  // What a resize does once the window has settled: lays out, and unless starting up
  // rescales and redraws.
  void applySettledResize();
  // The sky canvas resized inside a window whose size has settled (a note or a bar at the
  // window's foot came or went): laid out and redrawn at once, so that the area the panes
  // gain is never left unpainted.
  void skyCanvasResized();

  // Mouse navigation on the sky canvas, positions in twips: a press in a pane whose drag is
  // allowed starts dragging it, each move turns that place's view, the release ends it.
  void skyMousePressed(float x, float y);
  void skyMouseMoved(float x, float y);
  void skyMouseReleased();

  // The rotate (5 degrees of azimuth) and tilt (5 degrees of altitude) buttons of each place;
  // they record the orientations and redraw.
  void turnFirstPlaceLeft();
  void turnFirstPlaceRight();
  void turnSecondPlaceLeft();
  void turnSecondPlaceRight();
  void tiltFirstPlaceUp();
  void tiltFirstPlaceDown();
  void tiltSecondPlaceUp();
  void tiltSecondPlaceDown();

  // The view menu items of each place: centred on the moon, on the sun, or on the fixed
  // azimuth and altitude (which a second click turns back to the moon).
  void centreFirstPlaceOnMoon();
  void centreFirstPlaceOnSun();
  void fixFirstPlaceAzimuth();
  void centreSecondPlaceOnMoon();
  void centreSecondPlaceOnSun();
  void fixSecondPlaceAzimuth();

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
  void showPlaceNames() override;

  // Enables or disables the rotate and tilt buttons of place 0 (12, 13, 16, 17) or 1 (19,
  // 20, 23, 24).
  void setTiltButtonsEnabled(int place, bool enabled);

  // Commands. Each does its whole action (check mark, toolbar states, script words, redraw)
  // whoever calls it; toggles flip their item's check mark themselves.
  void toolbarButtonClicked(QAction* button);  // dispatches on the button's key
  void openAboutBox();  // the about box, not modal
  void exitProgram();               // closes as the close box does
  void showHelpContents();         // the help's contents page
  void toggleUpdatesCheck();      // flips and stores "Automatic updates" at once
  void toggleFirstPlaceHud();           // "HUD_1st_place"
  void toggleSecondPlaceHud();          // "HUD_2nd_place"
  void toggleFirstPlaceGrid();        // "Grids_1st_place"; keeps the grid button in step
  void toggleSecondPlaceGrid();        // "Grids_2nd_place"
  void toggleOrbitLines();        // "Orbit_lines"; the orbits button follows the mark
  void toggleZodiac();          // "Mazzolos" and the new visibility, 1 or 0
  // Lays out, rescales and draws once (even during a search that does not draw), with the
  // daily paths recomputed while they are shown.
  void refreshDisplay();
  void showPreferences();    // shows the preferences window
  void showPlaces();   // shows the places window
  void mapFirstPlaceLines();   // world map of the first place's lines (mode 3)
  void mapSecondPlaceLines();  // of the second place's lines (mode 4)
  void mapTerminator();   // the day/night terminator (mode 5)
  // Connects the GPS reader, loads it again while it has no fix, or asks before
  // disconnecting it.
  void toggleGps();
  void showGpsSetup();  // shows the GPS set-up window
  // Shows the search window, or brings an open one back to its normal state on top.
  void showSearchWindow();
  // A click on a place's name label shows the place list's name of a place taken from it.
  void showSecondPlaceListName();
  void showFirstPlaceListName();
  // Reads the stored GPS connection text ("38400,N,8,1" when none) and connects.
  void initializeGps();
  void connectGps();  // loads the GPS reader, which searches the ports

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
  // Start-up after the splash's wait: the time zone and the preferences, then (after a
  // fresh splash's own wait when the preferences brought a closed one back) completeStartup.
  void finishStartup();
  // The update check, the constants and the first display; start-up ends here.
  void completeStartup();
  void placeMainWindow();
  void readTimeZone();
  void unloadWindows();

  void toggleToolWindow(int index, std::string_view window);
  bool playScriptButton();
  void flipGrid(const char* item, const char* otherItem, const char* word);
  void hudVisible(const char* const (&widgets)[3], bool visible);
  void mapItem(const char* item, std::int16_t mode);
  void showPlaceListName(QLabel* label, int place);

  // Panes and views.
  void turnView(int place, int degrees);
  void tiltView(int place, int degrees);
  void fixView(int place, ViewItem item);
  void showSecondPlace(bool on);
  void enableSecondPlaceInWindows(bool on);
  void nameFollowedBody(int place);

  SkyCanvas* skyCanvas_ = nullptr;
  QWidget* placeStrip_ = nullptr;
  QLabel* secondPlaceLabel_ = nullptr;
  QLabel* firstPlaceLabel_ = nullptr;
  std::array<PanelStatusBar*, 4> statusBars_{};
  QToolBar* toolbar_ = nullptr;
  QComboBox* cmbZoom_ = nullptr;
  std::array<QAction*, 40> buttons_{};
  HudPictureSet hud_;
  CommentList* firstCommentList_ = nullptr;
  CommentList* secondCommentList_ = nullptr;
  ProgramClock clock_;  // owns the clock timer
  QTimer resizeTimer_;  // lets the window settle before a resize is laid out
  QSize settledSize_;   // the window's size when its resize last settled

  QString runtimeFolder_;
  InstanceLock instanceLock_;
  int splashWaitMs_ = 1000;
  bool waitCursor_ = false;
  QTimer shutdownTimer_;
  std::function<void()> endProgram_;
  std::function<void()> stallEnd_;
};

// The main window while one exists, else nullptr.
MainWindow* mainWindow();

}  // namespace bq
