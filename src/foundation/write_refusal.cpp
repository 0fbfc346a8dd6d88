/*
 * Looks at what stands at the path once a read or write has failed, and replaces the caller's
 * message where the kind of thing found there explains the failure. Both public functions share
 * one helper and differ only in the text they pass to it.
 */
#include "foundation/write_refusal.h"

#include <optional>

#include "foundation/message_buffer.h"
#include "platform/system/file_system.h"

namespace kelm {
namespace {

std::optional<Text> nameOf(FileKind kind) {
    switch (kind) {
        case FileKind::Missing:
        case FileKind::Regular: return std::nullopt;
        case FileKind::Directory: return Text::KindDirectory;
        case FileKind::Pipe: return Text::KindPipe;
        case FileKind::Socket: return Text::KindSocket;
        case FileKind::Device: return Text::KindDevice;
    }
    // A value outside the enumerators counts as having no name, so it too leaves the caller's
    // message in place.
    return std::nullopt;
}

std::string refusalOf(Text refusal, std::string_view path, std::string otherwise) {
    const auto kind = nameOf(fileKind(path));
    return kind ? message(refusal, path, textOf(*kind)) : std::move(otherwise);
}

}  // namespace

std::string whyNotWritten(std::string_view path, std::string otherwise) {
    return refusalOf(Text::NotARegularFile, path, std::move(otherwise));
}

std::string whyNotRead(std::string_view path, std::string otherwise) {
    return refusalOf(Text::NotARegularFileToRead, path, std::move(otherwise));
}

}  // namespace kelm
