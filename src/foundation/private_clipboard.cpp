#include "foundation/private_clipboard.h"

#include "foundation/binary_file.h"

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

MarkType PrivateClipboard::markType() const {
    using enum MarkType;
    BinaryReader data(clipboard_.data(privateFormat).value_or(""));
    const int stored = data.readWord();
    for (const MarkType type : {None, Stream, Column, Cua}) {
        if (stored == static_cast<int>(type) && !data.overrun()) return type;
    }
    return Line;
}

}  // namespace kelm
