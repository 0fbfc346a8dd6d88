#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "platform/system/environment.h"
#include "platform/system/file_system.h"
#include "support/editor_fixture.h"

namespace kelm {

/// The whole editor, running real programs.
class ToolsFixture : public EditorFixture {
protected:
    ToolsFixture() {
        setEnvironmentVariable("LC_ALL", "C.UTF-8");
        setEnvironmentVariable("DISPLAY", "");
        setEnvironmentVariable("WAYLAND_DISPLAY", "");
        setEnvironmentVariable("TERMINAL", "");
    }

    /// Waits for every program that the editor awaits, and gives the status bar's message.
    std::string finish() {
        const EditorParts& parts = frame().processor().parts();
        EXPECT_TRUE(desktop.waitUntil([&] {
            return !parts.compiler.isBusy() && !parts.project.isBusy() && !parts.tools.isBusy();
        }));
        desktop.settle();
        return status();
    }

    std::string runToEnd(Command command) {
        run(command);
        return finish();
    }

    /// Starts the editor again with this setting.
    void restartWith(std::string_view section, std::string_view key, std::string_view text) {
        stop();
        IniFile ini(home.path("Kelm.INI"));
        ini.writeString(section, key, text);
        ini.flush();
        restart();
    }

    /// The active document and its cursor line, as "main.c:4".
    std::string place() {
        return document().shortName() + ':' + std::to_string(document().cursorLineIndex() + 1);
    }

    WindowKind activeKind() { return windowKind(frame().activeChild()); }
};

}  // namespace kelm
