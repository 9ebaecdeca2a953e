// Saving a return file: temporary copies left by killed saves, file names as
// long as the file system allows, and the mode of the saved file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "io_test_support.h"
#include "morvane/document/element_args.h"
#include "morvane/io/return_file.h"
#include "morvane/io/return_snapshot.h"

namespace morvane {
namespace save_tests {

using testing::TempFolder;
using testing::writeFileBytes;

ReturnFileContents contentsOf(const std::string& documentId) {
  ReturnFileContents contents{.formsVersion = "2025_1", .taxYear = 2025};
  StoredReturn stored{.documentId = documentId};
  stored.forms.push_back({.id = "T2", .pages = {{.id = "T2_1", .cells = {{"Line001", 0, Value(true), false}}}}});
  contents.returns.push_back(stored);
  return contents;
}

// A save of `path` killed halfway through writing its temporary file, as a
// power cut or a crash would stop it.
void killSaveHalfway(const std::filesystem::path& path) {
  const pid_t child = ::fork();
  if (child == 0) {
    try {
      writeReturnFile(path, contentsOf("killed"), [](int fd, std::span<const std::byte> bytes) {
        if (::write(fd, bytes.data(), bytes.size() / 2) < 0) ::_exit(1);
        ::raise(SIGKILL);
        return false;
      });
    } catch (...) {
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the save was not killed";
}

std::vector<std::string> sortedFiles(const TempFolder& folder) {
  std::vector<std::string> names = folder.files();
  std::sort(names.begin(), names.end());
  return names;
}

// The hidden temporary files in the folder whose names start with `start`.
std::vector<std::string> temporariesStartingWith(const TempFolder& folder, const std::string& start) {
  std::vector<std::string> found;
  for (const std::string& name : sortedFiles(folder)) {
    if (name.starts_with(start) && name.find(".tmp-") != std::string::npos) found.push_back(name);
  }
  return found;
}

TEST(ReturnFileSave, RemovesTheTemporaryCopiesOfKilledSavesOfThatFileOnly) {
  TempFolder folder;
  writeReturnFile(folder / "return.t2", contentsOf("first"));
  writeReturnFile(folder / "return.t2.bak", contentsOf("backup"));
  for (int kill = 0; kill < 3; ++kill) killSaveHalfway(folder / "return.t2");
  killSaveHalfway(folder / "return.t2.bak");
  // Each save clears what the one before it left: one copy stays, not three.
  ASSERT_EQ(temporariesStartingWith(folder, ".return.t2.tmp-").size(), 1u);
  const std::vector<std::string> otherFilesTemporary = temporariesStartingWith(folder, ".return.t2.bak.tmp-");
  ASSERT_EQ(otherFilesTemporary.size(), 1u);

  // Names close to the pattern that are not this file's temporary files.
  writeFileBytes(folder / ".return.t2.tmp-short", "user's file");
  writeFileBytes(folder / ".return.t2.tmp-Ab1234.keep", "user's file");
  writeFileBytes(folder / ".return.t2.tmp-Ab_234", "user's file");
  std::filesystem::create_directory(folder / ".return.t2.tmp-Dir123");
  std::filesystem::create_symlink("return.t2.bak", folder / ".return.t2.tmp-Lnk123");

  writeReturnFile(folder / "return.t2", contentsOf("second"));
  EXPECT_EQ(readReturnFile(folder / "return.t2", true).returns[0].documentId, "second");
  std::vector<std::string> expected = {".return.t2.tmp-Ab1234.keep", ".return.t2.tmp-Ab_234", ".return.t2.tmp-Dir123",
                                       ".return.t2.tmp-Lnk123",      ".return.t2.tmp-short",  otherFilesTemporary[0],
                                       "return.t2",                  "return.t2.bak"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sortedFiles(folder), expected);
  EXPECT_EQ(readReturnFile(folder / "return.t2.bak", true).returns[0].documentId, "backup");
}

TEST(ReturnFileSave, SavesUnderEveryNameTheFileSystemTakes) {
  struct Row {
    const char* name;
    std::string fileName;
  };
  const std::string e = "\xC3\xA9";  // é in UTF-8
  std::string accented;
  for (int i = 0; i < 127; ++i) accented += e;
  const Row rows[] = {
      {"243 bytes: the longest whose plain temporary name fits", std::string(240, 'a') + ".t2"},
      {"244 bytes", std::string(241, 'a') + ".t2"},
      {"255 bytes, the longest name", std::string(252, 'a') + ".t2"},
      {"254 bytes of two-byte characters", accented},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempFolder folder;
    const std::filesystem::path path = folder / row.fileName;
    writeReturnFile(path, contentsOf("first"));
    killSaveHalfway(path);
    ASSERT_EQ(folder.files().size(), 2u) << "the killed save left no temporary file";
    writeReturnFile(path, contentsOf("second"));
    EXPECT_EQ(readReturnFile(path, true).returns[0].documentId, "second");
    EXPECT_EQ(folder.files(), std::vector<std::string>{row.fileName});
  }
}

TEST(ReturnFileSave, LongNamesAlikeKeepTemporaryNamesOfTheirOwn) {
  TempFolder folder;
  const std::string common(245, 'c');
  const std::filesystem::path first = folder / (common + "-one.t2");
  const std::filesystem::path second = folder / (common + "-two.t2");
  writeReturnFile(first, contentsOf("one"));
  killSaveHalfway(first);
  ASSERT_EQ(folder.files().size(), 2u);

  writeReturnFile(second, contentsOf("two"));
  EXPECT_EQ(folder.files().size(), 3u) << "a save removed another file's temporary file";
  writeReturnFile(first, contentsOf("one again"));
  std::vector<std::string> expected = {first.filename(), second.filename()};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sortedFiles(folder), expected);
}

// A return holds protected taxpayer data: only its owner may read it, even
// when the file it replaces was readable by others.
TEST(ReturnFileSave, TheSavedFileIsReadableByItsOwnerOnly) {
  struct Row {
    const char* name;
    std::optional<mode_t> modeBefore;  // nullopt: no file yet
  };
  const Row rows[] = {
      {"a new file", std::nullopt},
      {"a file readable by all", 0644},
      {"a file writable by all", 0666},
      {"a file of the owner only", 0600},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempFolder folder;
    const std::filesystem::path path = folder / "return.t2";
    if (row.modeBefore) {
      writeReturnFile(path, contentsOf("before"));
      ASSERT_EQ(::chmod(path.c_str(), *row.modeBefore), 0);
    }
    writeReturnFile(path, contentsOf("after"));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
  }
}

// Only the element a name finds takes its value back on opening: an unnamed
// element, or a second one of a name, has no place in the file.
TEST(ReturnFileSave, StoresEachNamedValueOnceAndNothingUnnamed) {
  Document document("doc");
  Page& description = document.createPage({.Name = "P"});
  const int unnamed = description.add(NullArgs{}).index();
  const int first = description.add(NullArgs{.Name = "Amount"}).index();
  const int second = description.add(NullArgs{.Name = "Amount"}).index();
  Form& form = document.addForm("F", false);
  PageInstance& page = form.addPage("P", &description);
  document.indexPages(form);
  page.cell(unnamed, 0)->value = Value(std::string("unnamed"));
  page.cell(first, 0)->value = Value(std::string("first"));
  page.cell(second, 0)->value = Value(std::string("second"));

  TempFolder folder;
  writeReturnFile(folder / "return.t2", {.formsVersion = "2025_0", .taxYear = 2025,
                                         .returns = {captureReturn(document, {})}});
  const ReturnFileContents read = readReturnFile(folder / "return.t2", true);
  const std::vector<StoredCell>& cells = read.returns[0].forms[0].pages[0].cells;
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0].element, "Amount");
  EXPECT_EQ(cells[0].value.asText(), "first");
  const std::unique_ptr<Document> stored = storedDocument(read.returns[0]);
  EXPECT_EQ(stored->findPage("P")->cell("Amount", 0)->value.asText(), "first");
}

}  // namespace save_tests
}  // namespace morvane
