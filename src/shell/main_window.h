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

  bool MDIForm_Load();
  void MDIForm_QueryUnload(int cancel, int unloadMode);
  bool CheckScreenResolution();
  static std::int16_t GetScreenSize(std::int16_t which);
  void InitializeProg();
  void ProgramDisplay();
  void ShutdownTimerProc();

  // Commands.
  void Toolbar1_ButtonClick(QAction* button);
  void aboutbrellquarnetfm_Click();
  void Exitfm_Click();
  void helptopicsfm_Click();
  void mnuUpdatesCheck_Click();
  void fmHUDfirst_Click();
  void fmHUDSecond_Click();
  void mnuGridLines1_Click();
  void mnuGridLines2_Click();
  void mnuEphemerels_Click();
  void mnuMazzolos_Click();
  void mnuRefresh_Click();
  void mnuOptions_Click();
  void mnuLocation_Click();
  void mnuFirstPlace_Click();
  void mnuSecondPlace_Click();
  void mnuTerminator_Click();
  void mnuGPS_Click();
  void mnuGPSsetup_Click();
  void mnuSearch_Click();
  void Label5_Click();
  void Label6_Click();
  void GPSInitialization();
  void GPS_connect();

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
