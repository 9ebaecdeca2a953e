// gen_registry: writes the class registration of a set of headers as data.
// Usage: gen_registry table --name TABLE --output FILE HEADER...
//        gen_registry index --function NAME --output FILE TABLE...
// A table holds the rows of the headers of one folder; the index defines
// the registration function that adds every table.
#include <iostream>
#include <string>
#include <vector>

#include "class_scanner.h"
#include "generated_files.h"
#include "morvane/registry/registry.h"
#include "registration_index.h"
#include "registration_source.h"

namespace {

using generators::readFile;
using generators::writeIfChanged;

constexpr const char* kUsage =
    "usage: gen_registry table --name TABLE --output FILE HEADER...\n"
    "       gen_registry index --function NAME --output FILE TABLE...";

struct Options {
  std::string command;  // "table" or "index"
  std::string name;     // the table's name, or the index's function name
  std::string output;
  std::vector<std::string> inputs;  // headers, or table names
};

Options parseOptions(int argc, char** argv) {
  Options options;
  if (argc > 1) options.command = argv[1];
  if (options.command != "table" && options.command != "index") throw std::runtime_error(kUsage);
  const std::string nameOption = options.command == "table" ? "--name" : "--function";
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == nameOption || arg == "--output") && i + 1 < argc) {
      (arg == nameOption ? options.name : options.output) = argv[++i];
    } else if (arg.starts_with("--")) {
      throw std::runtime_error("unknown option " + arg + "\n" + kUsage);
    } else {
      options.inputs.push_back(arg);
    }
  }
  if (options.name.empty() || options.output.empty()) throw std::runtime_error(kUsage);
  return options;
}

std::vector<gen_registry::ScannedHeader> scanHeaders(const std::vector<std::string>& paths) {
  std::vector<gen_registry::ScannedHeader> headers;
  for (const std::string& path : paths) {
    try {
      headers.push_back({path, gen_registry::scanClasses(readFile(path), morvane::kClassSuffix)});
    } catch (const gen_registry::ScanError& error) {
      throw std::runtime_error(path + ": " + error.what());
    }
  }
  return headers;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = parseOptions(argc, argv);
    const std::string text =
        options.command == "table"
            ? gen_registry::tableSource(options.name, scanHeaders(options.inputs), morvane::kClassSuffix)
            : generators::registrationIndexSource("gen_registry", options.name, options.inputs);
    writeIfChanged(options.output, text);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "gen_registry: " << error.what() << "\n";
    return 1;
  }
}
