/*
 * Checks that a PrivateClipboard stores the mark type beside the text and gives it back only from
 * its own format on the host clipboard.
 */
#include "foundation/private_clipboard.h"

#include <gtest/gtest.h>

#include "support/memory_clipboard.h"

namespace kelm {
namespace {

using namespace std::string_view_literals;

TEST(PrivateClipboard, OnlyItsOwnTextKeepsAShape) {
    MemoryClipboard host;
    PrivateClipboard clipboard(host);
    clipboard.putText("ab\r\n", MarkType::Column);
    EXPECT_EQ(host.data("KelmPrivate"), "\3\0\0"sv);
    EXPECT_EQ(clipboard.text(), "ab\r\n");
    EXPECT_EQ(clipboard.markType(), MarkType::Column);

    host.put("foreign", "Other", "\3\0"sv);
    EXPECT_EQ(clipboard.markType(), MarkType::Line);
    // The format name matches, but 0x63 is no mark type, so Line is the answer.
    host.put("damaged", "KelmPrivate", "\x63\0"sv);
    EXPECT_EQ(clipboard.markType(), MarkType::Line);
}

}  // namespace
}  // namespace kelm
