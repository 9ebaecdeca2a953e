// gen_registry: writes the class registration function of a set of headers.
// Usage: gen_registry --function NAME --output FILE HEADER...
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "class_scanner.h"
#include "morvane/registry/registry.h"
#include "registration_source.h"

namespace {

struct Options {
  std::string functionName;
  std::string output;
  std::vector<std::string> headers;
};

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Options parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--function" || arg == "--output") && i + 1 < argc) {
      (arg == "--function" ? options.functionName : options.output) = argv[++i];
    } else if (arg.starts_with("--")) {
      throw std::runtime_error("unknown option " + arg);
    } else {
      options.headers.push_back(arg);
    }
  }
  if (options.functionName.empty() || options.output.empty()) {
    throw std::runtime_error("usage: gen_registry --function NAME --output FILE HEADER...");
  }
  return options;
}

// Rewrites the output only when its text changes, so that what compiles it
// is not rebuilt for nothing; a temporary file and a rename keep it whole.
void writeIfChanged(const std::string& path, const std::string& text) {
  if (std::filesystem::exists(path) && readFile(path) == text) return;
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + temporary);
  }
  std::filesystem::rename(temporary, path);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = parseOptions(argc, argv);
    std::vector<gen_registry::ScannedClass> classes;
    for (const std::string& header : options.headers) {
      try {
        for (auto& scanned : gen_registry::scanClasses(readFile(header), morvane::kClassSuffix)) {
          classes.push_back(std::move(scanned));
        }
      } catch (const gen_registry::ScanError& error) {
        throw std::runtime_error(header + ": " + error.what());
      }
    }
    writeIfChanged(options.output,
                   gen_registry::registrationSource(options.functionName, options.headers, classes));
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "gen_registry: " << error.what() << "\n";
    return 1;
  }
}
