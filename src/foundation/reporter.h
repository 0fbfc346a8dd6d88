#pragma once

#include <string_view>

#include "platform/window/feedback.h"

namespace kelm {

/// Whether a status message goes away by itself or waits for the next one.
enum class Clearing { Automatic, Stays };

/// Where every part of the editor tells the user what happened. The status bar is the real one.
class Reporter {
public:
    virtual ~Reporter() = default;

    virtual void showMessage(std::string_view text, Clearing clearing) = 0;

    /// Shows a text that must not be missed in a box, and waits for OK.
    virtual void showNotice(std::string_view text) = 0;

    /// Beeps, then shows the text.
    void report(Beep kind, std::string_view text, Clearing clearing = Clearing::Automatic);

    /// Progress and results: silent, and clears itself.
    void inform(std::string_view text) { report(Beep::Silent, text); }

    /// Why a request was not carried out: the information beep, and clears itself.
    void refuse(std::string_view text) { report(Beep::Information, text); }

    /// What went wrong: the error beep, and stays.
    void fail(std::string_view text) { report(Beep::Error, text, Clearing::Stays); }
};

}  // namespace kelm
