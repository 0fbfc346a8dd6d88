/*
 * Runs a table of editing cases: each opens a text with a cursor mark, performs its steps in
 * order, and compares text and cursor with what is expected. It then undoes everything and
 * compares again, so a case tests undo without saying so. Steps are a variant, which lets
 * commands, key strokes and plain typing mix in one list.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "support/editor_fixture.h"

namespace kelm {

/// Key strokes, as `TestDesktop::press` takes them.
struct Keys {
    std::string strokes;
};

struct Typed {
    std::string text;
};

using Step = std::variant<Command, Keys, Typed>;

/// A text, something done to it, and what becomes of it. '|' is the cursor.
struct EditCase {
    std::string name;
    std::string before;
    std::vector<Step> steps;
    std::string after;
    std::function<void(Options&)> setOptions = [](Options&) {};
};

class CommandFixture : public EditorFixture {
protected:
    void perform(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            if (const auto* command = std::get_if<Command>(&step)) run(*command);
            if (const auto* keys = std::get_if<Keys>(&step)) desktop.press(keys->strokes);
            if (const auto* typed = std::get_if<Typed>(&step)) desktop.type(typed->text);
        }
    }

    /// Each case gets a document of its own and fresh options.
    void check(std::initializer_list<EditCase> cases) {
        Options& options = configuration();
        // A copy, because steps can switch options just as setOptions can: Ins turns insertMode
        // off, and the assignment below brings it back for the next case.
        const Options defaults = options;
        for (const EditCase& one : cases) {
            one.setOptions(options);
            openWithCursor(one.before);
            perform(one.steps);
            EXPECT_EQ(textWithCursor(), one.after) << one.name;
            // undo() returns false once nothing is left. The cursor has to come back too, even
            // after steps that only moved it.
            while (document().undoManager().undo()) {
            }
            EXPECT_EQ(textWithCursor(), one.before) << one.name << " (undone)";
            EXPECT_FALSE(document().isModified()) << one.name << " (undone)";
            options = defaults;
        }
    }

    std::string statusAfter(Command command) {
        run(command);
        return status();
    }

    static void overwriting(Options& options) { options.insertMode = false; }
    static void keepingMarks(Options& options) { options.keyDeleteMark = false; }
};

}  // namespace kelm
