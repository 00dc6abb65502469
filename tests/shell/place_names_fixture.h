#pragma once
// The wired program started with the shipped place list and demonstrations, and what tests of
// the places' names and list positions do and check through its menus and windows.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QSettings>
#include <algorithm>
#include <fstream>
#include <functional>
#include <map>

#include "common/place_list.h"
#include "common/program_folder.h"
#include "dialogs/places_dialog.h"
#include "platform/orientation_file.h"
#include "platform/panel_status_bar.h"
#include "platform/settings_store.h"
#include "scripts/script_loader.h"
#include "scripts/scripts_fixture.h"

namespace bq::test {

inline constexpr int kKolkata = 193;  // its position in the shipped place list

class PlaceNamesAfterRestartTest : public ScriptsTest {
 protected:
  void SetUp() override {
    ScriptsTest::SetUp();
    InstallShippedFiles();  // the place list and the demonstrations
    ASSERT_TRUE(StartProgram());
  }

  PlacesDialog* OpenPlaces() { return OpenFromMenu<PlacesDialog>("mnuLocation", "brellplacefm"); }

  // In the Places window: "Probe Hill" typed over the first place's name (no saved place bears
  // it), Kolkata chosen from the list for the second, then "Accept & Record".
  void RecordProbeHillAndKolkata() {
    PlacesDialog* places = OpenPlaces();
    ASSERT_TRUE(places);
    QLineEdit* name = places->nameBox(0)->lineEdit();
    name->selectAll();
    QTest::keyClicks(name, "Probe Hill");
    places->nameBox(1)->setCurrentIndex(kKolkata - 1);
    emit places->nameBox(1)->activated(kKolkata - 1);
    places->acceptRecordButton()->click();
    ASSERT_EQ(programState().place1.name, "Probe Hill");
    ASSERT_EQ(programState().place1.listIndex, 0);
  }

  // In the Places window: the list's entry at `position` chosen for the first place, then
  // "Accept & Record".
  void RecordFirstPlaceFromList(int position) {
    PlacesDialog* places = OpenPlaces();
    ASSERT_TRUE(places);
    places->nameBox(0)->setCurrentIndex(position - 1);
    emit places->nameBox(0)->activated(position - 1);
    places->acceptRecordButton()->click();
  }

  // The place's name and list position in the state, on its pane, in its status bar and in
  // the Places window's name box.
  void ExpectPlace(int place, const std::string& name, int listIndex) {
    const PlaceRecord& r = programState().place(place);
    EXPECT_EQ(r.name, name);
    EXPECT_EQ(r.listIndex, listIndex);
    const QLabel* label = place == 0 ? window->firstPlaceLabel() : window->secondPlaceLabel();
    EXPECT_EQ(label->text().toStdString(), name);
    EXPECT_EQ(window->statusBarNumber(place == 0 ? 2 : 3)->panelText(8).toStdString(), name);
    PlacesDialog* places = OpenPlaces();
    ASSERT_TRUE(places);
    EXPECT_EQ(places->nameBox(place)->currentText().toStdString(), name);
    places->close();
  }

  // Runs a demonstration from its menu item ("mnuDemos3") and waits for its end.
  void PlayToItsEnd(const char* demoItem) {
    window->menu("mnuGemoraDemos")->findChild<QAction*>(demoItem)->trigger();
    ASSERT_TRUE(WaitUntil([] { return programState().script.playingScript == 0; }, 20000));
  }

  // Orientation file line 5 (the first place) as another copy of the program wrote it: field
  // `field` (1 longitude, 2 latitude) replaced by `text`.
  static void RewriteFirstPlaceField(const std::string& original, int field, const char* text) {
    QStringList lines = QString::fromStdString(original).split("\r\n");
    QStringList fields = lines[4].split(',');
    fields[field] = text;
    lines[4] = fields.join(',');
    std::ofstream(ProgramFile(kOrientationFile), std::ios::binary)
        << lines.join("\r\n").toStdString();
  }

  std::filesystem::path ProjectStore() const {
    return std::filesystem::path(settingsDir.path().toStdString()) / "BrellQuarnetProject.ini";
  }

  // The store's lines, its section of kept names cut out into `section`.
  std::vector<std::string> StoreWithoutKeptNames(std::vector<std::string>& section) const {
    std::ifstream in(ProjectStore());
    std::vector<std::string> lines;
    bool inSection = false;
    for (std::string line; std::getline(in, line);) {
      if (line.starts_with('[')) inSection = line.starts_with("[Recorded");
      (inSection ? section : lines).push_back(line);
    }
    return lines;
  }

  void WriteStore(const std::vector<std::string>& lines) const {
    std::ofstream out(ProjectStore(), std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << '\n';
  }
};

// The lines of a place list's text (CR LF), byte for byte, and back.
inline std::vector<std::string> ListLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find("\r\n", start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

inline std::string ListText(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
  return text;
}

// The shipped place list with lines replaced, as `line number -> text`, byte for byte.
inline std::string ShippedListWith(const std::string& shipped, const std::map<int, std::string>& lines) {
  std::vector<std::string> all = ListLines(shipped);
  for (const auto& [number, text] : lines) {
    EXPECT_LT(number, std::ssize(all));
    if (number < std::ssize(all)) all[std::size_t(number - 1)] = text;
  }
  return ListText(all);
}

}  // namespace bq::test
