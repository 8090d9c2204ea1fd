/*
 * Creates a directory with a random, unused name under the system's temporary directory and
 * removes it with all its contents when the object is destroyed. The directory's name is kept as
 * UTF-8 bytes in a std::string, and FsPath turns such names back into file system paths for the
 * directory's removal and for the whole-file helpers.
 */
#include "TempDir.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

TTempDir::TTempDir() {
  const std::filesystem::path Base = std::filesystem::temp_directory_path();
  std::random_device Seed;
  std::mt19937_64 Random(Seed());
  // A name that is taken makes create_directory return false, and the next random name is tried;
  // after 100 failed names the constructor throws.
  for (int Attempt = 0; Attempt < 100; ++Attempt) {
    const std::filesystem::path Candidate = Base / ("quolsa-test-" + std::to_string(Random()));
    std::error_code Error;
    if (std::filesystem::create_directory(Candidate, Error)) { // false when it exists already
      const std::u8string Name = Candidate.u8string();
      // The UTF-8 bytes are copied unchanged, so FPath stays UTF-8 and FsPath can rebuild the same
      // path.
      FPath.assign(Name.begin(), Name.end());
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary directory");
}

TTempDir::~TTempDir() {
  // remove_all with an error_code does not throw, so a directory that cannot be removed never
  // throws out of the destructor.
  std::error_code Ignored;
  std::filesystem::remove_all(FsPath(FPath), Ignored);
}

std::filesystem::path FsPath(const std::string& Utf8Name) {
  return std::u8string(Utf8Name.begin(), Utf8Name.end());
}

std::string ReadFile(const std::string& FileName) {
  std::ifstream In(FsPath(FileName), std::ios::binary);
  if (!In)
    throw std::runtime_error("cannot read " + FileName);
  return std::string((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& FileName, const std::string& Bytes) {
  std::ofstream Out(FsPath(FileName), std::ios::binary | std::ios::trunc);
  Out << Bytes;
  // Checked after the write, so both a file that would not open and a failed write throw.
  if (!Out)
    throw std::runtime_error("cannot write " + FileName);
}
