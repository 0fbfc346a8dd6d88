#include "text/document_file.h"

#include "foundation/content_sum.h"
#include "foundation/memory_shortage.h"
#include "foundation/message_buffer.h"
#include "foundation/reporter.h"
#include "foundation/text_file_reader.h"
#include "foundation/write_refusal.h"
#include "platform/system/clock.h"
#include "platform/system/code_page.h"
#include "platform/system/replace_file.h"

namespace kelm {
namespace {

/// A line that reaches this length is cut, and goes on in the next.
constexpr int readLimit = 1023;
constexpr std::size_t writeBlockSize = 64 * 1024;

/// After the last blank when at least two characters follow it, or else five before the end.
int cutPointOf(std::string_view line) {
    const int afterBlank = static_cast<int>(line.rfind(' ') + 1);
    return afterBlank > 0 && readLimit - afterBlank >= 2 ? afterBlank : readLimit - 5;
}

/// A row of dots that grows with the lines read. It is drawn only as often as an eye can follow,
/// since drawing it takes longer than reading the lines.
class LoadProgress {
public:
    explicit LoadProgress(Reporter& reporter) : reporter_(reporter) { show(); }

    void countLine() {
        if (++lineCount_ % linesPerDot != 0) return;
        text_ += '.';
        if (text_.size() > maxLength) text_ = message(Text::Loading);
        if (runningTime() - shownAt_ >= interval) show();
    }

private:
    static constexpr int linesPerDot = 500;
    static constexpr std::size_t maxLength = 99;
    static constexpr Milliseconds interval{100};

    void show() {
        reporter_.inform(text_);
        shownAt_ = runningTime();
    }

    Reporter& reporter_;
    std::string text_ = message(Text::Loading);
    int lineCount_ = 0;
    Milliseconds shownAt_{};
};

std::optional<FileReading> readAllLines(const std::string& path, const Options& options,
                                        const LineSink& sink, Reporter& reporter) {
    TextFileReader reader(path, options.fileRead ? LineEnds::Lf : LineEnds::CrLf);
    if (!reader.open()) return std::nullopt;
    LoadProgress progress(reporter);
    bool longLinesCut = false;
    while (const auto line = reader.readLine(readLimit)) {
        const bool tooLong = line->size() == readLimit;
        const std::string_view text = tooLong ? line->substr(0, cutPointOf(*line)) : *line;
        if (options.oemRead) {
            sink(oemToAnsi(text));
        } else {
            sink(text);
        }
        if (tooLong) {
            reader.stepBack(readLimit - static_cast<int>(text.size()));
            longLinesCut = true;
        }
        progress.countLine();
    }
    if (reader.readFailed()) return std::nullopt;
    return FileReading{longLinesCut, reader.nulsReplaced(), reader.textFollowsCtrlZ(),
                       reader.checksum()};
}

}  // namespace

/// Trying again would never make room for a file that is too large, and the other documents could
/// not be saved meanwhile. So the reading is given up, and the user is told why.
std::optional<FileReading> DocumentFile::readLines(const LineSink& sink, Reporter& reporter) const {
    std::optional<FileReading> reading;
    runUnlessMemoryRunsOut([&] { reading = readAllLines(path_, options_, sink, reporter); });
    return reading;
}

std::optional<std::uint64_t> DocumentFile::writeLines(LineRange range, const LineSource& textOf,
                                                      Reporter& reporter) const {
    std::string block;
    int number = range.first;
    ContentSum sum;
    const bool written = replaceFile(path_, [&]() -> std::string_view {
        block.clear();
        while (number <= range.last && block.size() < writeBlockSize) {
            writeLine(block, textOf(number++));
        }
        sum.add(block);
        return block;
    });
    if (written) return sum.value();
    const bool begun = number > range.first;
    reporter.fail(
        whyNotWritten(path_, message(begun ? Text::WriteBrokeOff : Text::OpenFailed, path_)));
    return std::nullopt;
}

void DocumentFile::writeLine(std::string& block, std::string_view text) const {
    if (options_.oemWrite) {
        block += ansiToOem(text);
    } else {
        block += text;
    }
    block += options_.fileWrite ? "\n" : "\r\n";
}

}  // namespace kelm
