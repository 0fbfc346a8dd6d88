// Measures the text engine on a generated C file, at 20,000 lines and at 200,000 (22 MB). The
// yardstick is reading the same file into a vector of strings.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "foundation/ini_file.h"
#include "sample_source.h"
#include "support/loose_document.h"
#include "support/scratch_directory.h"
#include "text/search_engine.h"

namespace kelm {
namespace {

const ScratchDirectory directory;

const std::string& sourceFile(const benchmark::State& state) {
    static std::map<int, std::string> paths;
    const int lineCount = static_cast<int>(state.range());
    std::string& path = paths[lineCount];
    if (path.empty()) {
        path = directory.write(std::to_string(lineCount) + ".c", generateSource(lineCount));
    }
    return path;
}

/// Opens a file as a pane does: the syntax is chosen once the text is there.
struct LoadedDocument : LooseDocument {
    explicit LoadedDocument(const std::string& path) {
        setCommentTokens("", "");
        setFileName(path);
        load();
        setCommentTokens("/*", "*/");
        recountComments();
    }
};

struct Search {
    Search(const benchmark::State& state, const SearchSettings& settings)
        : document(sourceFile(state)) {
        engine.settings() = settings;
    }

    LoadedDocument document;
    IniFile iniFile{directory.path("Kelm.INI")};
    SearchEngine engine{iniFile, document.reporter};
};

const SearchSettings hitOnEveryLine{
    .findText = "total", .replaceText = "subtotal", .replaceAll = true};

double heapBytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// Keeps freed memory for the next round. Otherwise the host's page faults, whose cost differs
/// tenfold between machines, would swell the yardstick and flatter all that is measured by it.
void keepHeapWarm(const benchmark::State&) {
    mallopt(M_TRIM_THRESHOLD, -1);
    mallopt(M_MMAP_MAX, 0);
}

/// Times the making of something from the file but not its end, and tells what it holds, in sizes
/// of the file.
void measureReading(benchmark::State& state, auto read) {
    const std::string& path = sourceFile(state);
    read(path);
    for (auto _ : state) {
        state.PauseTiming();
        const double before = heapBytes();
        state.ResumeTiming();
        {
            const auto held = read(path);
            state.PauseTiming();
            state.counters["memory"] = (heapBytes() - before) / fileStatus(path)->size;
        }
        state.ResumeTiming();
    }
}

void yardstick(benchmark::State& state) {
    measureReading(state, [](const std::string& path) {
        std::ifstream file(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    });
}

void load(benchmark::State& state) {
    measureReading(state, [](const std::string& path) { return LoadedDocument(path); });
}

void findNothing(benchmark::State& state, const SearchSettings& settings) {
    Search search(state, settings);
    for (auto _ : state) {
        if (search.engine.find(search.document)) state.SkipWithError("found");
    }
}

void replaceAll(benchmark::State& state) {
    Search search(state, hitOnEveryLine);
    for (auto _ : state) {
        state.counters["hits"] = search.engine.replace(search.document).count;
        state.PauseTiming();
        search.document.undoManager().undo();
        search.document.undoManager().clear();
        state.ResumeTiming();
    }
}

void undoReplaceAll(benchmark::State& state) {
    Search search(state, hitOnEveryLine);
    for (auto _ : state) {
        state.PauseTiming();
        search.engine.replace(search.document);
        state.ResumeTiming();
        search.document.undoManager().undo();
    }
}

/// Shift+Page Down from the first line to the last.
void markPageByPage(benchmark::State& state) {
    constexpr int pageHeight = 40;
    LoadedDocument document(sourceFile(state));
    for (auto _ : state) {
        document.gotoFirstLine();
        document.setMarkType(MarkType::Cua);
        document.beginMarkAtCursor();
        while (document.cursorLineIndex() < document.lineCount()) {
            document.moveToLine(document.cursorLineIndex() + pageHeight);
            document.updateAfterEdit(true);
        }
        document.undoManager().clear();
    }
}

void bothSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Setup(keepHeapWarm)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(yardstick)->Apply(bothSizes);
BENCHMARK(load)->Apply(bothSizes);
BENCHMARK_CAPTURE(findNothing, plain, {.findText = "sample_count"})->Apply(bothSizes);
BENCHMARK_CAPTURE(findNothing, matchingCase, {.findText = "sample_count", .caseCheck = true})
    ->Apply(bothSizes);
BENCHMARK_CAPTURE(findNothing, regex, {.findText = "sam[a-z]+_[0-9]+", .regExpress = true})
    ->Apply(bothSizes);
BENCHMARK_CAPTURE(findNothing, regexOfClasses, {.findText = "[a-z]+_[0-9]+", .regExpress = true})
    ->Apply(bothSizes);
BENCHMARK_CAPTURE(findNothing, regexWithoutText, {.findText = "[a-z]+[QJ]", .regExpress = true})
    ->Apply(bothSizes);
BENCHMARK_CAPTURE(findNothing, regexOfChoices, {.findText = "float|double", .regExpress = true})
    ->Apply(bothSizes);
BENCHMARK(replaceAll)->Apply(bothSizes);
BENCHMARK(undoReplaceAll)->Apply(bothSizes);
BENCHMARK(markPageByPage)->Apply(bothSizes);

}  // namespace
}  // namespace kelm
