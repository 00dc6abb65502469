#pragma once
// A file's bytes as they stand, for tests that check what was or was not written.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace bq::test {

// Every byte of `file`; empty where it cannot be read.
inline std::string FileContents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace bq::test
