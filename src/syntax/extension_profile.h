#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/binary_file.h"
#include "foundation/reporter.h"

namespace kelm {

using KeywordTable = std::vector<std::string>;

/// The syntax of the files with one extension. A new profile suits C and C++. Setters cut their
/// text to what the profile's file can hold.
class ExtensionProfile {
public:
    static constexpr int maxExtension = 3;
    static constexpr int maxDescription = 35;
    static constexpr int maxDelimiters = 60;
    static constexpr int maxToken = 2;
    static constexpr int maxKeyword = 20;

    ExtensionProfile();

    const std::string& extension() const { return extension_; }
    const std::string& description() const { return description_; }
    const std::string& delimiters() const { return delimiters_; }
    const std::string& commentStart() const { return commentStart_; }
    const std::string& commentEnd() const { return commentEnd_; }
    const std::string& lineComment() const { return lineComment_; }
    const KeywordTable& keywords() const { return tables_.front(); }

    void setExtension(std::string_view text) { extension_ = text.substr(0, maxExtension); }
    void setDescription(std::string_view text) { description_ = text.substr(0, maxDescription); }
    void setDelimiters(std::string_view text) { delimiters_ = text.substr(0, maxDelimiters); }
    void setCommentStart(std::string_view text) { commentStart_ = text.substr(0, maxToken); }
    void setCommentEnd(std::string_view text) { commentEnd_ = text.substr(0, maxToken); }
    void setLineComment(std::string_view text) { lineComment_ = text.substr(0, maxToken); }
    void setKeywords(KeywordTable keywords);

    /// Relies on the keywords being in order, as they are when built in, saved or loaded.
    bool hasKeyword(std::string_view word) const;

    /// Both report a failure, which leaves the profile and the file as they were.
    bool load(const std::string& path, Reporter& reporter);
    bool save(const std::string& path, Reporter& reporter);

    char preprocessorChar = '#';  ///< Each of these three is NUL when the syntax has none.
    char quoteChar = '"';
    char escapeChar = '\\';
    bool ignoreCase = false;  ///< Of keywords.

private:
    bool comesBefore(std::string_view first, std::string_view second) const;
    void sortKeywords();
    void readBody(BinaryReader& body);
    BinaryWriter writeBody() const;

    std::array<KeywordTable, 4> tables_;  ///< Only the first is used; the file keeps the others.
    std::string extension_ = "*.T";
    std::string description_;
    std::string delimiters_ = "[](){},;:.&*+-=~!%<>^|?/\"";
    std::string commentStart_ = "/*";
    std::string commentEnd_ = "*/";
    std::string lineComment_ = "//";
};

}  // namespace kelm
