/*
 * Makes a directory of its own under the system's temporary one, reads and writes files there by
 * name, and deletes the whole tree at the end.
 */
#include "support/scratch_directory.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kelm {

namespace fs = std::filesystem;

ScratchDirectory::ScratchDirectory() : path_(fs::temp_directory_path() / "kelm-XXXXXX") {
    // mkdtemp writes the unique name over the X's in place, so path_ holds the real path
    // afterwards.
    if (!mkdtemp(path_.data())) std::abort();
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    // The overload with an error code does not throw for a file that cannot be removed.
    fs::remove_all(path_, ignored);
}

std::string ScratchDirectory::path(std::string_view name) const {
    return fs::path(path_) / name;
}

std::string ScratchDirectory::write(std::string_view name, std::string_view contents) const {
    const fs::path file = path(name);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
    return file;
}

std::string ScratchDirectory::read(std::string_view name) const {
    std::ostringstream contents;
    // A file that cannot be opened reads as an empty string.
    contents << std::ifstream(path(name), std::ios::binary).rdbuf();
    return contents.str();
}

std::vector<std::string> ScratchDirectory::names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace kelm
