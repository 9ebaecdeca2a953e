// Fuzz target of the return-file reader: any bytes are read as a return file
// and every stored return is rebuilt as stored (the path of an earlier
// release and of a roll-forward). A refusal is a good answer; a crash, a
// sanitizer report or a leak is a fault.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "morvane/io/file_structure.h"
#include "morvane/io/return_file.h"
#include "morvane/io/roll_forward_manager.h"

namespace {

// The reader takes a path: each input goes to one scratch file of this process.
std::filesystem::path scratchFile() {
  return std::filesystem::temp_directory_path() / ("morvane-fuzz-" + std::to_string(::getpid()) + ".t2");
}

void readAndRebuild(const std::filesystem::path& path) {
  try {
    durneth::LoadedFile file(path, morvane::readReturnFile(path, true));
    const morvane::ClassRegistry registry;
    morvane::RollForwardManager manager(file, true, registry);
    while (manager.startNextReturn()) {
    }
  } catch (const morvane::ReturnFileError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path path = scratchFile();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  readAndRebuild(path);
  return 0;
}
