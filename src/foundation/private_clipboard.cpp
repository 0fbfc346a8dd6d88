/*
 * Puts text on the clipboard together with a second, private format that holds its mark type, and
 * reads the two back separately.
 */
#include "foundation/private_clipboard.h"

#include "foundation/binary_file.h"
#include "foundation/memory_shortage.h"

namespace kelm {
namespace {

constexpr std::string_view privateFormat = "KelmPrivate";

}  // namespace

void PrivateClipboard::putText(std::string_view text, MarkType type) {
    BinaryWriter data;
    data.writeWord(static_cast<int>(type));
    data.writeByte(0);
    clipboard_.put(text, privateFormat, data.bytes());
}

/// Another program's text may be larger than the memory left, and waiting would not make room.
std::optional<std::string> PrivateClipboard::text() const {
    std::optional<std::string> text;
    // If the task is given up the assignment never completes, and the result stays empty.
    runUnlessMemoryRunsOut([&] { text = clipboard_.text(); });
    return text;
}

MarkType PrivateClipboard::markType() const {
    using enum MarkType;
    BinaryReader data(clipboard_.data(privateFormat).value_or(""));
    const int stored = data.readWord();
    // `Line` is left out because it is also the answer for data that is missing, too short or of
    // an unknown number. The overrun test keeps a word that was not read whole from passing as a
    // type.
    for (const MarkType type : {None, Stream, Column, Cua}) {
        if (stored == static_cast<int>(type) && !data.overrun()) return type;
    }
    return Line;
}

}  // namespace kelm
