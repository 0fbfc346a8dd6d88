// Shows any bytes as the output of a program, and follows its lines to their files. The first byte
// picks the window.

#include "fuzz_editor.h"
#include "fuzz_target.h"

namespace kelm {
namespace {

void showAsCompile(FuzzEditor& editor, const BuildOutput& output) {
    CompilerOutputWindow& window = editor.frame().compilerOutputWindow();
    window.load(output);
    // Two steps forward and one back, so that the search for errors runs in both directions, even
    // in an output that has none.
    window.nextError();
    window.nextError();
    window.previousError();
}

void showAsMake(FuzzEditor& editor, const BuildOutput& output) {
    editor.frame().projectOutputWindow().showResults(output);
}

void showAsTool(FuzzEditor& editor, const BuildOutput& output) {
    StandardOutputWindow& window = editor.frame().standardOutputWindow();
    window.startAfresh();
    window.load(output.errorPath, editor.work.path());
    window.present();
    editor.desktop.press("End Up Return");
}

/// Far quicker than the windows, which leaves more time for the parser.
void onlyParse(FuzzEditor& editor, const BuildOutput& output) {
    // Built once for all inputs, so whatever state it keeps passes from one input to the next.
    static ErrorLineParser parser;
    const std::string line = editor.work.read(output.errorPath);
    // The whole output goes in as one line, newlines included. A line number of 0 passes, since
    // only a negative one is wrong.
    require(parser.parse(output.sourcePath, line).lineNumber >= 0, "no line number is negative");
    parser.findPlace(line);
    parser.findFileName(line);
}

// The first byte of an input picks by position here, and fuzzSeeds counts through the same
// positions. A way inserted in the middle would change what stored inputs do.
constexpr std::array ways{showAsCompile, showAsMake, showAsTool, onlyParse};

}  // namespace

void fuzz(FuzzInput input) {
    FuzzEditor& editor = FuzzEditor::instance();
    const auto show = input.takeOneOf(ways);
    // The braces fix the order: a.c is written before A.ERR, so the source file exists when the
    // output is shown.
    show(editor,
         {editor.work.write("a.c", "one\ntwo\n"), editor.work.write("A.ERR", input.rest())});
    editor.frame().closeAll();
    editor.desktop.settle();
}

std::vector<std::string> fuzzSeeds() {
    std::vector<std::string> seeds;
    for (char way = 0; way < std::ssize(ways); ++way) {
        for (const char* output :
             {"a.c:2:5: error: expected ';'\nIn file included from b.h:1:\n",
              "Warning A.C 1: unused\r\nc:\\src\\a.c(2) : fatal error 7\r\n",
              "\x1B[1ma.c:2:5: \x1B[0;31merror: \x1B]8;;u\x07x\x1B]8;;\x1B\\\n^\nb\x1A\n"}) {
            // Puts the way in front as a single byte, not as a digit. Four ways and three outputs
            // make twelve seeds.
            seeds.push_back(way + std::string(output));
        }
    }
    return seeds;
}

}  // namespace kelm
