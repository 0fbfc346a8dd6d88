/*
 * Remembers what the last put() stored, replacing text, format and data together. Until the first
 * put() there is no text.
 */
#pragma once

#include "platform/window/clipboard.h"

namespace kelm {

/// A clipboard that needs no desktop.
class MemoryClipboard : public Clipboard {
public:
    void put(std::string_view text, std::string_view format, std::string_view data) override {
        text_ = text;
        format_ = format;
        data_ = data;
    }
    bool hasText() const override { return text_.has_value(); }
    std::optional<std::string> text() const override { return text_; }
    // Only the format named in the last put() finds the data; any other gets nullopt.
    std::optional<std::string> data(std::string_view format) const override {
        return format == format_ ? data_ : std::nullopt;
    }

private:
    std::optional<std::string> text_;
    std::string format_;
    std::optional<std::string> data_;
};

}  // namespace kelm
