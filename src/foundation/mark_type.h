#pragma once

namespace kelm {

/// The shape of a marked block. `Cua` is a stream begun with Shift. The numbers travel on the
/// clipboard.
enum class MarkType { None, Line, Stream, Column, Cua = 5 };

}  // namespace kelm
