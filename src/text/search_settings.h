#pragma once

#include <string>

namespace kelm {

/// What to look for and how, as the user gave it.
struct SearchSettings {
    static constexpr int maxTextLength = 80;

    std::string findText;     ///< "\t" is a tab, and two backslashes are one.
    std::string replaceText;  ///< Likewise; any other backslash stands for the text found.
    bool forward = true;
    bool caseCheck = false;
    bool wholeWord = false;  ///< Not heeded by regular expressions.
    bool replaceAll = false;
    bool regExpress = false;
};

}  // namespace kelm
