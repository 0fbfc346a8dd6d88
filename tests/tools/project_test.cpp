#include "foundation/message_buffer.h"
#include "resources/dialogs/tool_dialogs.h"
#include "tools/fixture_text.h"
#include "tools/output/compiler_output_window.h"
#include "tools/output/project_output_window.h"
#include "tools/output/standard_output_window.h"
#include "tools/tools_fixture.h"

namespace kelm {
namespace {

using namespace testing;

struct ProjectTest : ToolsFixture {
    std::string make() { return runToEnd(Command::ProjectMake); }
    std::vector<std::string> output() { return frame().projectOutputWindow().lines(); }

    void openProject(std::string_view name, std::string_view contents) {
        dialogs.expectFileDialog({work.write(name, contents)});
        run(Command::ProjectOpen);
    }

    /// A make that goes down into lib/ and app/, beside files of the same names at the top.
    void writeNestedProject() {
        work.write("Makefile", "all:\n\t-$(MAKE) -C lib\n\t$(MAKE) -C app\n");
        work.write("vec.c", "int decoy;\n");
        work.write("lib/Makefile", "vec.o: vec.c\n\t$(CC) -Wall -c vec.c\n");
        work.write("lib/vec.c",
                   "#include <stddef.h>\n\nint vec_len(const int *v)\n{\n    int unused;\n"
                   "    return v[0] + missing;\n}\n");
        work.write("app/Makefile", "# app\n\nall: main.o\n\nmain.o:\n\techo ok\n  echo bad\n");
    }

    /// Presses the keys on the first row that begins with the text, and gives the file and the line
    /// where the cursor has come to, as "lib/vec.c:6".
    std::string placeFromRow(OutputWindow& window, std::string_view start,
                             std::string_view keys = "Return") {
        window.present();
        const std::vector<std::string> rows = window.lines();
        const auto row = std::ranges::find_if(
            rows, [&](const std::string& text) { return text.starts_with(start); });
        if (row == rows.end()) return "no row " + std::string(start);
        desktop.press("Home");
        for (auto above = rows.begin(); above != row; ++above) {
            desktop.press("Down");
        }
        desktop.press(keys);
        return activePlace();
    }

    /// The active document's file and the line where its cursor is, as "lib/vec.c:6".
    std::string activePlace() {
        if (activeKind() != WindowKind::Document) return "no file";
        const std::string path = document().fullPath();
        return path.substr(std::min(path.size(), work.path().size() + 1)) + ':' +
               std::to_string(document().cursorLineIndex() + 1);
    }

    /// A program's output kept among the tests, as if printed in `work` or a directory of it.
    std::string fixtureInWork(std::string_view fixture, std::string_view printedIn,
                              std::string_view directory = "") {
        std::string text = fixtureText(fixture);
        const std::string path = directory.empty() ? work.path() : work.path(directory);
        for (std::size_t at; !printedIn.empty() && (at = text.find(printedIn)) != text.npos;) {
            text.replace(at, printedIn.size(), path);
        }
        return work.write("MESSAGES.ERR", text);
    }
};

TEST_F(ProjectTest, TheOutcomeFollowsTheMessagesAndTheExitStatus) {
    work.write("my app/error.c", "int a;\n");
    work.write("my app/unused.c", "static int a;\n");
    work.write("my app/compile error/Makefile", "all:\n\t@echo built\n");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"all:\n\tgcc -Wno-error -c error.c\n", "Make completed successfully."},
        {"all:\n\t$(MAKE) -C \"compile error\"\n", "Make completed successfully."},
        {"all:\n\t@echo '0 error(s), 0 warning(s)'\n", "Make completed successfully."},
        {"all:\n\tgcc -Wall -c unused.c\n", "Make completed with warnings."},
        {"all:\n\tgcc -fdiagnostics-color=always -Wall -c unused.c\n",
         "Make completed with warnings."},
        {"all:\n\t@printf 'a\\032b\\n'; gcc -Wall -c unused.c\n", "Make completed with warnings."},
        {"all: missing\n", "Make completed with errors."},
    };
    for (const auto& [makefile, outcome] : cases) {
        openProject("my app/-a'b.mak", makefile);
        EXPECT_EQ(make(), outcome);
        EXPECT_EQ(activeKind(), WindowKind::ProjectOutput);
    }
    EXPECT_THAT(output(), Contains(HasSubstr("No rule to make target")));

    restart();
    run(Command::ProjectOutputView);
    EXPECT_THAT(output(), Contains(HasSubstr("No rule to make target")));
    EXPECT_THAT(status(), Not(HasSubstr("successfully")));
}

TEST_F(ProjectTest, ALineOpensItsFileInTheProjectsDirectory) {
    work.write("app/a b.c", "\n\nint a = b;\n");
    openProject("app/Makefile", "all:\n\t@gcc -c 'a b.c'\n");
    make();
    desktop.press("Down Return");
    EXPECT_EQ(place(), "a b.c:3");
}

TEST_F(ProjectTest, AMessageOpensItsFileInTheDirectoryThatMakeHadEntered) {
    writeNestedProject();
    openProject("Makefile", work.read("Makefile"));
    EXPECT_EQ(make(), "Make completed with errors.");
    OutputWindow& window = frame().projectOutputWindow();
    EXPECT_EQ(placeFromRow(window, "vec.c:6:19: error:"), "lib/vec.c:6");
    EXPECT_EQ(placeFromRow(window, "Makefile:7: ***"), "app/Makefile:7");
}

// What make printed for this project in "/home/dev/make project", with gcc in the C and the UTF-8
// locale and with clang under make -w, shown in each output window.
TEST_F(ProjectTest, EveryOutputWindowFollowsMakesDirectories) {
    writeNestedProject();
    for (const std::string_view fixture : {"make_gcc.txt", "make_gcc_utf8.txt", "make_clang.txt"}) {
        std::string text = fixtureText(fixture);
        for (std::size_t at; (at = text.find("/home/dev/make project")) != text.npos;) {
            text.replace(at, std::string_view("/home/dev/make project").size(), work.path());
        }
        const std::string errors = work.write("MESSAGES.ERR", text);
        const BuildOutput output{work.path("Makefile"), errors, true};

        ProjectOutputWindow& project = frame().projectOutputWindow();
        project.startAfresh();
        project.showResults(output);
        EXPECT_EQ(placeFromRow(project, "vec.c:6:19: error:"), "lib/vec.c:6") << fixture;
        EXPECT_EQ(placeFromRow(project, "Makefile:7: ***"), "app/Makefile:7") << fixture;

        StandardOutputWindow& standard = frame().standardOutputWindow();
        standard.startAfresh();
        standard.load(errors, work.path());
        EXPECT_EQ(placeFromRow(standard, "Makefile:7: ***"), "app/Makefile:7") << fixture;

        CompilerOutputWindow& compiler = frame().compilerOutputWindow();
        compiler.startAfresh();
        compiler.load(output);
        EXPECT_EQ(placeFromRow(compiler, "", "Ctrl+N"), "lib/vec.c:6") << fixture;
    }
}

// What make -j4 printed there when lib/ and app/ were entered side by side: gcc's messages about
// lib/vec.c, and the reports of the recipes that failed in lib/ and at the top, come while app/ was
// entered last.
TEST_F(ProjectTest, MakesSideBySideFindTheFilesOfEveryDirectoryStillEntered) {
    writeNestedProject();
    std::string text = fixtureText("make_parallel.txt");
    for (std::size_t at; (at = text.find("/home/dev/make project")) != text.npos;) {
        text.replace(at, std::string_view("/home/dev/make project").size(), work.path());
    }
    ProjectOutputWindow& project = frame().projectOutputWindow();
    project.showResults({work.path("Makefile"), work.write("MESSAGES.ERR", text), true});
    EXPECT_EQ(placeFromRow(project, "vec.c:6:19: error:"), "lib/vec.c:6");
    EXPECT_EQ(placeFromRow(project, "make[1]: *** [Makefile:2: vec.o]"), "lib/Makefile:2");
    EXPECT_EQ(placeFromRow(project, "make: *** [Makefile:4: lib]"), "Makefile:4");
}

// What make -j4 printed when a recipe in lib/ failed while another ran on there, and app/ ended
// meanwhile: the report belongs to lib/, which the make at the top reports as failed.
TEST_F(ProjectTest, OfMakesSideBySideTheReportIsOfTheOneThatTheMakeAboveSaysFailed) {
    DocumentWindow& compiled =
        open("Makefile", "all: lib app\nlib app:\n\t$(MAKE) -C $@\n.PHONY: all lib app\n");
    work.write("lib/Makefile", "# lib\nall: util.o slow.o\nutil.o:\n\tfalse\nslow.o:\n\tsleep 1\n");
    work.write("app/Makefile", "all: main.o\n\nmain.o:\n\tsleep 0.5\n");
    const std::string errors = fixtureInWork("make_parallel_waiting.txt", "/home/dev/make project");
    const BuildOutput output{work.path("Makefile"), errors, true};

    ProjectOutputWindow& project = frame().projectOutputWindow();
    project.showResults(output);
    StandardOutputWindow& standard = frame().standardOutputWindow();
    standard.load(errors, work.path());
    CompilerOutputWindow& compiler = frame().compilerOutputWindow();
    compiler.attachDocument(&compiled.pane());
    compiler.load(output);
    for (OutputWindow* window :
         std::initializer_list<OutputWindow*>{&project, &standard, &compiler}) {
        EXPECT_EQ(placeFromRow(*window, "make[1]: *** [Makefile:4:"), "lib/Makefile:4")
            << window->title();
    }
    EXPECT_EQ(placeFromRow(compiler, "", "Ctrl+N"), "lib/Makefile:4");
}

// What "ninja -C out" printed in a project of its own, with gcc in the UTF-8 and the C locale and
// with clang: names relative to out/. A file of the same name lies beside the project.
TEST_F(ProjectTest, EveryOutputWindowFollowsNinjasDirectory) {
    work.write("project/lib/util.c", "int util(int x)\n{\n    return x + missing;\n}\n");
    work.write("project/app/main.c", "\n\n\n\n    int unused;\n");
    work.write("project/out/build.ninja", "");
    work.write("lib/util.c", "\n\n\n\n");
    for (const std::string_view fixture :
         {"ninja_gcc.txt", "ninja_gcc_c_locale.txt", "ninja_clang.txt"}) {
        const std::string errors = fixtureInWork(fixture, "");
        const BuildOutput output{work.path("project/Makefile"), errors, true};

        ProjectOutputWindow& project = frame().projectOutputWindow();
        project.showResults(output);
        EXPECT_EQ(placeFromRow(project, "../lib/util.c:3:16: error:"), "project/lib/util.c:3")
            << fixture;
        StandardOutputWindow& standard = frame().standardOutputWindow();
        standard.load(errors, work.path("project"));
        EXPECT_EQ(placeFromRow(standard, "../app/main.c:5:9: warning:"), "project/app/main.c:5")
            << fixture;
        CompilerOutputWindow& compiler = frame().compilerOutputWindow();
        compiler.attachDocument(nullptr);
        compiler.load(output);
        EXPECT_EQ(placeFromRow(compiler, "", "Ctrl+N"), "project/lib/util.c:3") << fixture;
    }
}

// What "ninja -C out" printed, in either locale, for a manifest that it could not read: the
// manifest is the one in out/, not one of that name at the top.
TEST_F(ProjectTest, EveryOutputWindowOpensTheManifestThatNinjaNames) {
    DocumentWindow& compiled = open("Makefile", "all:\n\tninja -C out\n");
    work.write("out/build.ninja",
               "rule cc\n  command = gcc -c $in -o $out\nbuild a.o: nope ../a.c\n");
    work.write("build.ninja", "\n\n\n\n");
    const std::string errors = fixtureInWork("ninja_manifest.txt", "");
    const BuildOutput output{work.path("Makefile"), errors, true};
    const std::string_view row = "ninja: error: build.ninja:3:";

    ProjectOutputWindow& project = frame().projectOutputWindow();
    project.showResults(output);
    EXPECT_EQ(placeFromRow(project, row), "out/build.ninja:3");
    StandardOutputWindow& standard = frame().standardOutputWindow();
    standard.load(errors, work.path());
    EXPECT_EQ(placeFromRow(standard, row), "out/build.ninja:3");
    CompilerOutputWindow& compiler = frame().compilerOutputWindow();
    compiler.attachDocument(&compiled.pane());
    compiler.load(output);
    EXPECT_EQ(placeFromRow(compiler, "", "Ctrl+N"), "out/build.ninja:3");
    EXPECT_EQ(placeFromRow(compiler, "Compilation", "Ctrl+L"), "out/build.ninja:3");
}

// What "make -f top.mk" printed for this project in "/home/dev/make project", the same in the C
// and the UTF-8 locale: make names a makefile of the directory that it had entered, in its report
// of a recipe that failed and where it stops at a line. Files of the same names lie at the top.
TEST_F(ProjectTest, EveryOutputWindowOpensTheMakefileThatMakesOwnLinesName) {
    DocumentWindow& compiled = open("top.mk",
                                    "all:\n\t-$(MAKE) -C lib\n\t-$(MAKE) -C app\n"
                                    "\t$(MAKE) -C warn\n\t$(MAKE) -f build.mk -C lib\n");
    work.write("lib/Makefile", "# lib\nall:\n\tfalse\n");
    work.write("lib/build.mk", "all:\n\n\n\t@exit 3\n");
    work.write("app/Makefile", "# app\n\nall: main.o\n\nmain.o:\n\techo ok\n  echo bad\n");
    work.write("warn/Makefile", "all:\n\t@echo one\nall:\n\t@echo two\n");
    for (const std::string_view decoy : {"Makefile", "build.mk"}) {
        work.write(decoy, "\n\n\n\n\n\n\n\n");
    }
    const std::string errors = fixtureInWork("make_own_lines.txt", "/home/dev/make project");
    const BuildOutput output{work.path("top.mk"), errors, true};

    const std::pair<std::string_view, std::string_view> rows[] = {
        {"make[1]: *** [Makefile:3: all] Error 1", "lib/Makefile:3"},
        {"Makefile:7: *** missing separator.  Stop.", "app/Makefile:7"},
        {"Makefile:2: warning: ignoring old recipe", "warn/Makefile:2"},
        {"make[1]: *** [build.mk:4: all] Error 3", "lib/build.mk:4"},
        {"make: *** [", "top.mk:5"},
    };
    ProjectOutputWindow& project = frame().projectOutputWindow();
    project.showResults(output);
    StandardOutputWindow& standard = frame().standardOutputWindow();
    standard.load(errors, work.path());
    for (OutputWindow* window : std::initializer_list<OutputWindow*>{&project, &standard}) {
        for (const auto& [row, place] : rows) {
            EXPECT_EQ(placeFromRow(*window, row), place) << window->title() << ": " << row;
        }
    }

    // The compiled makefile follows the lines that name it, and no other.
    CompilerOutputWindow& compiler = frame().compilerOutputWindow();
    compiler.attachDocument(&compiled.pane());
    compiler.load(output);
    compiler.present();
    std::vector<std::string> places;
    for (int step = 0; step < 9; ++step) {
        desktop.press("Ctrl+N");
        places.push_back(activePlace());
    }
    EXPECT_THAT(places, ElementsAre("lib/Makefile:3", "top.mk:2", "app/Makefile:7", "top.mk:3",
                                    "warn/Makefile:4", "warn/Makefile:2", "lib/build.mk:4",
                                    "top.mk:5", "top.mk:5"));
    EXPECT_EQ(status(), "No more errors.");
    desktop.press("Ctrl+L Ctrl+L");
    EXPECT_EQ(activePlace(), "lib/build.mk:4");
}

// What "cmake --build mk" printed for a project in "/home/dev/cmake project", in which the makes
// that ran in mk/ did not say so. Makefiles of those names lie in the editor's current directory.
TEST_F(ProjectTest, MakesOwnLinesNeverLeadToAMakefileOfAnotherDirectory) {
    DocumentWindow& compiled = open("project/CMakeLists.txt", "project(demo C)\n");
    work.write("project/lib/util.c", "#include \"util.h\"\nint util(int x) {\n    return x;\n");
    for (const std::string_view decoy :
         {"Makefile", "CMakeFiles/Makefile2", "CMakeFiles/util.dir/build.make"}) {
        work.write(decoy, std::string(100, '\n'));
    }
    const std::string errors =
        fixtureInWork("cmake_build_make.txt", "/home/dev/cmake project", "project");
    const BuildOutput output{work.path("project/CMakeLists.txt"), errors, true};
    const std::string error = work.path("project/lib/util.c:3:16: error:");

    ProjectOutputWindow& project = frame().projectOutputWindow();
    project.showResults(output);
    StandardOutputWindow& standard = frame().standardOutputWindow();
    standard.load(errors, work.path("project"));
    for (OutputWindow* window : std::initializer_list<OutputWindow*>{&project, &standard}) {
        EXPECT_EQ(placeFromRow(*window, error), "project/lib/util.c:3") << window->title();
        const struct {
            std::string_view start;
            std::string_view makefile;
        } rows[] = {{"gmake[2]: ***", "CMakeFiles/util.dir/build.make"},
                    {"gmake[1]: ***", "CMakeFiles/Makefile2"},
                    {"gmake: ***", "Makefile"}};
        for (const auto& [start, makefile] : rows) {
            EXPECT_EQ(placeFromRow(*window, start), "no file") << window->title() << ": " << start;
            EXPECT_EQ(status(), message(Text::FileInLineNotFound, makefile)) << window->title();
        }
    }

    CompilerOutputWindow& compiler = frame().compilerOutputWindow();
    compiler.attachDocument(&compiled.pane());
    compiler.load(output);
    std::vector<std::string> places;
    for (int step = 0; step < 4; ++step) {
        compiler.present();
        desktop.press("Ctrl+N");
        places.push_back(activePlace());
    }
    EXPECT_THAT(places, ElementsAre("project/lib/util.c:3", "no file", "no file", "no file"));
    EXPECT_EQ(compiled.document().cursorLineIndex(), 0);
}

// What "make -s" printed for the nested project: no make said where it ran. A make below the top
// may have run in any directory, so its report leads to no makefile at the top, and the compiled
// one stays where it was.
TEST_F(ProjectTest, AMakeBelowTheTopThatDoesNotSayWhereItRanLeadsToNoMakefile) {
    writeNestedProject();
    DocumentWindow& compiled = open("Makefile", work.read("Makefile"));
    const std::string errors = fixtureInWork("make_silent.txt", "");
    const BuildOutput output{work.path("Makefile"), errors, true};

    CompilerOutputWindow& compiler = frame().compilerOutputWindow();
    compiler.attachDocument(&compiled.pane());
    compiler.load(output);
    EXPECT_EQ(placeFromRow(compiler, "vec.c:7:1: warning:", "Ctrl+N"), "no file");
    EXPECT_EQ(status(), "make[1]: *** [Makefile:2: vec.o] Error 1");
    EXPECT_EQ(compiled.document().cursorLineIndex(), 0);

    ProjectOutputWindow& project = frame().projectOutputWindow();
    project.showResults(output);
    StandardOutputWindow& standard = frame().standardOutputWindow();
    standard.load(errors, work.path());
    for (OutputWindow* window : std::initializer_list<OutputWindow*>{&project, &standard}) {
        EXPECT_EQ(placeFromRow(*window, "make[1]: ***"), "no file") << window->title();
        EXPECT_EQ(placeFromRow(*window, "make: ***"), "Makefile:3") << window->title();
    }
}

// Each keeps its messages in an error file of its own, whether it runs before, after or beside the
// other, and while its window is closed.
TEST_F(ProjectTest, AMakeAndACompileOfTheSameNameKeepTheirOwnMessages) {
    // Each window is shown afresh from its error file.
    const auto compiled = [this] {
        desktop.requestClose(frame().compilerOutputWindow());
        run(Command::CompilerOutputView);
        return frame().compilerOutputWindow().lines();
    };
    const auto made = [this] {
        desktop.requestClose(frame().projectOutputWindow());
        run(Command::ProjectOutputView);
        return frame().projectOutputWindow().lines();
    };
    const auto onlyCompiled = AllOf(Contains("compiled"), Not(Contains("made")));
    const auto onlyMade = AllOf(Contains("made"), Not(Contains("compiled")));

    restartWith("Compiler", "Command0", "c|until [ -e go ]; do :; done; echo compiled # %s");
    work.write("go", "");
    DocumentWindow& source = open("app.c", "\n");
    EXPECT_EQ(runToEnd(Command::CompilerCompile), "Compilation completed successfully.");
    openProject("app.mak", "all:\n\t@echo made\n");
    EXPECT_THAT(made(), Not(Contains("compiled")));
    EXPECT_EQ(make(), "Make completed successfully.");
    EXPECT_THAT(compiled(), onlyCompiled);
    EXPECT_THAT(made(), onlyMade);

    removeFile("go");
    source.activate();
    EXPECT_TRUE(run(Command::CompilerCompile));
    EXPECT_TRUE(run(Command::ProjectMake));
    const Project& project = frame().processor().parts().project;
    EXPECT_TRUE(desktop.waitUntil([&] { return !project.isBusy(); }));
    EXPECT_EQ(status(), "Make completed successfully.");
    work.write("go", "");
    EXPECT_EQ(finish(), "Compilation completed successfully.");
    EXPECT_THAT(compiled(), onlyCompiled);
    EXPECT_THAT(made(), onlyMade);
    EXPECT_THAT(work.names(), IsSupersetOf({"APP.ERR", "APP_.ERR"}));
}

TEST_F(ProjectTest, StaysOpenUntilItIsClosed) {
    EXPECT_EQ(make(), message(Text::NoProject));
    openProject("Makefile", "all:\n\t@echo made\n");
    restart();
    make();
    EXPECT_THAT(output(), Contains("made"));

    removeFile("Makefile");
    EXPECT_EQ(make(), message(Text::ProjectFileMissing, work.path("Makefile")));
    run(Command::ProjectClose);
    EXPECT_FALSE(fileExists("MAKEFILE.ERR"));
    EXPECT_EQ(make(), message(Text::NoProject));
}

TEST_F(ProjectTest, ARunningMakeIsNotDisturbed) {
    openProject("Makefile", "all:\n\t@until [ -e go ]; do :; done; echo made\n");
    EXPECT_TRUE(run(Command::ProjectMake));
    EXPECT_FALSE(run(Command::ProjectMake));
    EXPECT_FALSE(run(Command::ProjectClose));
    work.write("go", "");
    EXPECT_EQ(finish(), "Make completed successfully.");
    EXPECT_THAT(output(), Contains("made"));
}

TEST_F(ProjectTest, TheCommandIsEnteredAsASample) {
    dialogs.expectDialog("Project Options", [this](DialogUser& user) {
        EXPECT_EQ(user.text(BuildControl::Command), "make -f SAMPLE.MAK");
        user.type(BuildControl::Command, "make all");
        dialogs.expectMessage();
        user.ok();
        user.type(BuildControl::Command, "make -f \"SAMPLE.MAK\" other");
        user.ok();
    });
    run(Command::ProjectSetup);
    EXPECT_EQ(dialogs.messages.at(0).text, message(Text::BadCommandLine));

    openProject("$a `b`.mak", "all:\nother:\n\t@echo chosen\n");
    make();
    EXPECT_THAT(output(), Contains("chosen"));
}

}  // namespace
}  // namespace kelm
