// gen_dependents: writes the field-dependents tables of the forms library.
// Usage: gen_dependents --function F --output-dir DIR --shards N [--diagnostics-function D]
//        [--page-numbers FILE] [--kept FILE]... SOURCE...
// Writes DIR/F_shard0.cpp ... DIR/F_shard<N-1>.cpp and the index DIR/F.cpp,
// and with D the diagnostics tables DIR/D_shard0.cpp and DIR/D.cpp.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "dependents_model.h"
#include "tables_source.h"
#include "generated_files.h"

namespace {

using generators::readFile;
using generators::writeIfChanged;

struct Options {
  std::string functionName;
  std::string diagnosticsFunction;  // "" writes no diagnostics tables
  std::string outputDir;
  std::size_t shards = 0;
  std::string pageNumbers;
  std::vector<std::string> kept;
  std::vector<std::string> sources;
};

// A count of files from 1 to 1000.
std::size_t shardCount(const std::string& text) {
  std::size_t count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end != text.data() + text.size() || count == 0 || count > 1000) {
    throw std::runtime_error("--shards needs a count from 1 to 1000, not \"" + text + "\"");
  }
  return count;
}

Options parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool takesValue = arg == "--function" || arg == "--diagnostics-function" || arg == "--output-dir" || arg == "--shards" ||
                            arg == "--page-numbers" || arg == "--kept";
    if (takesValue && i + 1 < argc) {
      const std::string value = argv[++i];
      if (arg == "--function") options.functionName = value;
      if (arg == "--diagnostics-function") options.diagnosticsFunction = value;
      if (arg == "--output-dir") options.outputDir = value;
      if (arg == "--shards") options.shards = shardCount(value);
      if (arg == "--page-numbers") options.pageNumbers = value;
      if (arg == "--kept") options.kept.push_back(value);
    } else if (arg.starts_with("--")) {
      throw std::runtime_error("unknown option " + arg);
    } else {
      options.sources.push_back(arg);
    }
  }
  if (options.functionName.empty() || options.outputDir.empty() || options.shards == 0) {
    throw std::runtime_error(
        "usage: gen_dependents --function NAME --output-dir DIR --shards N [--diagnostics-function NAME] "
        "[--page-numbers FILE] [--kept FILE]... "
        "SOURCE...");
  }
  return options;
}

}  // namespace

// Any problem in the sources or the hand-kept entries is written as
// "file:line: error: ..." and fails the run, leaving the output untouched.
int main(int argc, char** argv) {
  try {
    const Options options = parseOptions(argc, argv);
    gen_dependents::GeneratorInputs inputs;
    for (const std::string& path : options.sources) inputs.sources.push_back({path, readFile(path)});
    for (const std::string& path : options.kept) inputs.kept.push_back({path, readFile(path)});
    if (!options.pageNumbers.empty()) inputs.pageNumbers = {options.pageNumbers, readFile(options.pageNumbers)};

    const gen_dependents::GeneratorResult result = gen_dependents::generateTables(inputs);
    for (const gen_dependents::Problem& problem : result.problems) std::cerr << problem.text() << "\n";
    if (!result.problems.empty()) return 1;
    for (const generators::GeneratedFile& file :
         gen_dependents::tablesSources(options.functionName, result.tables, options.shards)) {
      writeIfChanged((std::filesystem::path(options.outputDir) / file.name).string(), file.text);
    }
    if (!options.diagnosticsFunction.empty()) {
      for (const generators::GeneratedFile& file : gen_dependents::tablesSources(
               options.diagnosticsFunction, result.diagnosticTables, 1, gen_dependents::kDiagnosticsNaming)) {
        writeIfChanged((std::filesystem::path(options.outputDir) / file.name).string(), file.text);
      }
    }
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "gen_dependents: " << error.what() << "\n";
    return 1;
  }
}
