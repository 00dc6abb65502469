#pragma once
// A place list file made by hand: not sorted, two names equal after trimming, numbers
// without their leading zero, blanks around fields, a half-hour zone.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "common/place_list.h"
#include "support/temp_program_folder.h"

namespace bq::test {

inline const std::vector<std::string> kFixtureLines{
    R"("Tiberias",35.53,32.79,-200,2)",
    R"("Paris ",2.5,48.9,40,1)",
    R"("Delhi", 77.2 , 28.6 ,216, 5.5)",
    R"("Null Island",.5,-.5,0,0)",
    R"("Paris",2.35,48.85,35,1)",
};

inline std::string FixtureFileText() {
  std::string text;
  for (const std::string& line : kFixtureLines) text += line + "\r\n";
  return text;
}

inline std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A fresh shared state over a program folder that holds the fixture list, loaded.
class PlaceListFolder {
 public:
  PlaceListFolder() {
    programState() = ProgramState{};
    programState().instant.displayedDate = "06/15/2000";
    programState().instant.displayedTime = "12:00:00";
    folder_.write(kPlaceListFile, FixtureFileText());
    LoadPlaceList();
  }
  std::string fileText() const { return ReadWhole(folder_.path() / kPlaceListFile); }
  const TempProgramFolder& folder() const { return folder_; }

 private:
  TempProgramFolder folder_;
};

}  // namespace bq::test
