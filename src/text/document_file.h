#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/options.h"
#include "text/mark.h"

namespace kelm {

class Reporter;

using LineSink = std::function<void(std::string_view text)>;
using LineSource = std::function<std::string(int number)>;

/// What reading gave besides the lines: the ways in which they fall short of the file, and a
/// checksum of the file's bytes as they were read.
struct FileReading {
    bool longLinesCut = false;
    bool nulsReplaced = false;
    bool textAfterCtrlZ = false;
    std::uint64_t checksum = 0;
};

/// A text file, with the line ends and the code page that the options name.
class DocumentFile {
public:
    DocumentFile(std::string_view path, const Options& options) : path_(path), options_(options) {}

    /// Hands over line after line, showing its progress. None when the file could not be read to
    /// its end: the lines so far are then to be dropped.
    std::optional<FileReading> readLines(const LineSink& sink, Reporter& reporter) const;

    /// Replaces the file, or leaves it as it was and says why. Every line gets a line end. Gives
    /// the checksum of the bytes written, or none when the file was not written.
    std::optional<std::uint64_t> writeLines(LineRange range, const LineSource& textOf,
                                            Reporter& reporter) const;

private:
    void writeLine(std::string& block, std::string_view text) const;

    std::string path_;
    const Options& options_;
};

}  // namespace kelm
