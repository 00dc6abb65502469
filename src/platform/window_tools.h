#pragma once
// Window tools that need no main window: twips conversions (15 twips to a pixel), centring
// arithmetic, showing registered windows, keeping a window on top and finding a loaded one.
// Every window the program opens or brings forward stands above the program's windows kept on
// top and has the keyboard.
#include <QPoint>
#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace bq {

double PixelsToTwips(int pixels);
// Rounded half to even; ProgramError 6 (overflow) outside the 32-bit range.
int TwipsToPixels(double twips);

struct TwipsRect {
  double left = 0, top = 0, width = 0, height = 0;
};
// The top-left corner, in twips, that centres a window of `width` by `height` twips on
// `main`: main width / 2 + main left - width / 2, likewise for the top, each rounded half to
// even into 32 bits; nothing when either falls outside the 32-bit range.
std::optional<QPoint> CenteredPosition(const TwipsRect& main, double width, double height);

// Loads the registered window `name` and shows it as ShowAboveKeptOnTop does; nullptr when it
// is not registered.
QWidget* ShowWindow(const std::string& name);
// The same, and keeps it above the other windows without moving or resizing it.
QWidget* ShowWindowOnTop(const std::string& name);
// Puts `window` into the topmost band (or takes it out) without moving, resizing, showing
// or hiding it.
void KeepOnTop(QWidget& window, bool onTop);
// Whether a shown top-level window of the program other than `window` is kept on top.
bool OtherWindowKeptOnTop(const QWidget& window);
// Shows `window`, or brings it forward when shown, raised and active. While another shown
// window of the program is kept on top, `window` is kept on top too (and stays so).
void ShowAboveKeptOnTop(QWidget& window);
// The loaded top-level window with that object name, nullptr when none.
QWidget* FindLoadedWindow(const QString& objectName);

}  // namespace bq
