// Reading the inputs and writing the outputs of the build-time generators.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace generators {

/// A generated file: its name within the output folder and its text.
struct GeneratedFile {
  std::string name;
  std::string text;
};

/// The whole file; throws when it cannot be read.
inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Rewrites the output only when its text changes, so that what compiles it
/// is not rebuilt for nothing; a temporary file and a rename keep it whole.
/// The output's folder is made when missing.
inline void writeIfChanged(const std::string& path, const std::string& text) {
  if (std::filesystem::exists(path) && readFile(path) == text) return;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder);
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + temporary);
  }
  std::filesystem::rename(temporary, path);
}

}  // namespace generators
