// Loads any bytes as a document, saves it and loads it again. The first byte sets the file options.

#include "fuzz_target.h"
#include "support/loose_document.h"
#include "support/scratch_directory.h"

namespace kelm {
namespace {

using namespace std::literals;

/// Leaves out what may change: the line ends, and the padding after a Ctrl-Z.
std::string substanceOf(std::string_view bytes) {
    std::string text(bytes);
    const std::size_t padding = text.find_last_not_of("\x1A\0 \t\r\n"sv) + 1;
    text.erase(std::min(text.find('\x1A', padding), text.size()));
    std::erase_if(text, [](char character) { return character == '\r' || character == '\n'; });
    return text;
}

}  // namespace

void fuzz(FuzzInput input) {
    static const ScratchDirectory directory;
    const int choices = input.takeByte();
    LooseDocument document;
    document.options.fileRead = document.options.fileWrite = choices & 1;
    document.options.oemRead = document.options.oemWrite = choices & 2;

    document.setFileName(directory.write("file", input.rest()));
    require(document.load(), "a readable file loads");
    const std::string text = document.text();
    const bool warned = document.isReadOnly();
    require(document.save(), "it saves");
    const std::string saved = directory.read("file");
    require(warned || substanceOf(saved) == substanceOf(input.rest()),
            "no byte is lost without a warning");

    require(document.reload(), "it loads again");
    require(substanceOf(document.text()) == substanceOf(text), "the text comes back");
}

std::vector<std::string> fuzzSeeds() {
    return {"\0one\r\n\ttwo /* three\r\n*/ \"four\"\r\n"s, "\1one\ntwo\r\n\0three\x1A more"s,
            "\3caf\x82\n", "\1" + std::string(1000, 'a') + ' ' + std::string(1100, 'b')};
}

}  // namespace kelm
