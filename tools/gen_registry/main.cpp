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
#include "generated_files.h"

namespace {

using generators::readFile;
using generators::writeIfChanged;

struct Options {
  std::string functionName;
  std::string output;
  std::vector<std::string> headers;
};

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
