/*
 * Starts the program: names the application, installs Qt message boxes, prepares the data folder,
 * wires the modules, then loads the main window and runs the event loop.
 */
#include <QApplication>
#include <memory>

#include "common/errors.h"
#include "platform/data_folder.h"
#include "platform/qt_message_boxes.h"
#include "shell/main_window.h"
#include "shell/program_wiring.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("brellquarnet");
  QApplication::setOrganizationName("BrellQuarnetProject");
  QApplication::setApplicationVersion(BQ_VERSION);
  bq::setMessageBoxes(std::make_shared<bq::QtMessageBoxes>());
  if (!bq::SetUpProgramFolder())
    bq::messageBoxes().inform("The program's data folder cannot be created.",
                              bq::kProgramName);
  bq::WireProgram();
  bq::MainWindow window;
  // A main window that fails to load ends the program with code 0, before the event loop starts.
  if (!window.load()) return 0;
  return app.exec();
}
