#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/buffered_file.h"

namespace kelm {

enum class LineEnds {
    CrLf,  ///< Only the pair ends a line; a lone CR or LF is an ordinary character.
    Lf,    ///< LF ends a line, and takes a CR before it along.
};

enum class CtrlZ {
    EndsText,  ///< As in a DOS text file: the Ctrl-Z is the last character read.
    Ordinary,  ///< As in the output of a program, which has no end but that of its data.
};

/// Reads a text file line by line. NULs become blanks.
class TextFileReader {
public:
    static constexpr int unlimited = std::numeric_limits<int>::max();

    explicit TextFileReader(std::string path, LineEnds lineEnds = LineEnds::Lf,
                            CtrlZ ctrlZ = CtrlZ::EndsText);

    [[nodiscard]] bool open();

    /// The next line without its line end, valid until the next call. What exceeds `maxLength`
    /// begins the next line. None at the end of the file and after an error.
    std::optional<std::string_view> readLine(int maxLength = unlimited);

    /// Makes that many characters from the end of the line just read begin the next one.
    void stepBack(int count);

    /// These three are certain once `readLine` has given none.
    bool readFailed() const { return file_.readFailed(); }
    bool nulsReplaced() const { return nulsReplaced_; }
    bool textFollowsCtrlZ() const { return textFollowsCtrlZ_; }

    /// Of the bytes read so far, before anything in them was replaced.
    std::uint64_t checksum() const { return file_.checksum(); }

private:
    bool fillBuffer();
    void stopAfter(std::size_t ctrlZ);
    std::string_view takeLine(std::size_t length, std::size_t lineEndLength);

    BufferedFile file_;
    LineEnds lineEnds_;
    CtrlZ ctrlZ_;
    std::string block_;
    std::size_t readPoint_ = 0;
    std::size_t lineStart_ = 0;
    std::size_t lineLength_ = 0;
    bool nulsReplaced_ = false;
    bool textFollowsCtrlZ_ = false;
};

}  // namespace kelm
