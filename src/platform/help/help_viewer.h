#pragma once

#include <string_view>

#include "platform/window/window.h"

namespace kelm {

/// Shows the pages of a WinHelp file, taken from the ".html" file beside it. It belongs to no other
/// window, so no dialog locks it. Its title names the topic; Escape closes it.
class HelpViewer : public Window {
public:
    HelpViewer();

    void showContents(std::string_view helpFile);

    /// A context is the name that a topic has in the help file's source.
    void showContext(std::string_view helpFile, std::string_view context);

    /// The beginning of a keyword will do, in any case.
    void showKeyword(std::string_view helpFile, std::string_view keyword);

    /// The text of the page that shows.
    std::string pageText() const;
};

}  // namespace kelm
