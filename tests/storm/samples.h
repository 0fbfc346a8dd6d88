#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

struct SampleFile {
    std::string name;
    std::string contents;
    bool readOnly = false;
};

std::vector<SampleFile> sampleFiles();

/// Text for documents and for the fields of dialogs, much of it awkward.
std::span<const std::string_view> sampleWords();

}  // namespace kelm
