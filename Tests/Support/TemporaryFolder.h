#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Tests {

/// A new, empty folder that is removed with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

    void Write(std::string_view fileName, std::string_view content) const;
    std::string Read(std::string_view fileName) const;

private:
    std::filesystem::path path;
};

}  // namespace Tests
