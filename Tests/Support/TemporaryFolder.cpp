/*
 * Makes a uniquely named folder in the system's temporary directory, and writes and reads files in
 * it byte for byte.
 */
#include "Tests/Support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Tests {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "kelvarn-test-XXXXXX";
    // mkdtemp replaces the X's in place, so afterwards the pattern is the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports a failure without throwing, which would end the
    // process from a destructor.
    std::error_code ignored;
    remove_all(path, ignored);
}

void TemporaryFolder::Write(std::string_view fileName, std::string_view content) const {
    create_directories((path / fileName).parent_path());
    std::ofstream(path / fileName, std::ios::binary) << content;
}

std::string TemporaryFolder::Read(std::string_view fileName) const {
    std::ostringstream content;
    content << std::ifstream(path / fileName, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace Tests
