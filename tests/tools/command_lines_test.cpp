/*
 * Covers the text side of running tools: expanding dollar variables into shell words, turning a
 * command typed with a sample file name into a template, and reading tool records and program
 * headers. A SampleCommand holds %s where the sample file stood, and commandForFile puts a quoted
 * file name there. CompilerCommands keeps such templates by extension and carries them through the
 * ini file.
 */
#include <gtest/gtest.h>

#include "foundation/message_buffer.h"
#include "support/info_bytes.h"
#include "support/scratch_directory.h"
#include "tools/compiler_commands.h"
#include "tools/sample_command.h"
#include "tools/spawn/command_spawner.h"
#include "tools/spawn/executable_probe.h"
#include "tools/spawn/tool_descriptor.h"

namespace kelm {
namespace {

TEST(DollarVariables, ExpandByTheirBeginningsInAnyCase) {
    const DollarValues values{"/src/main.c", 11, 0, "a b", "/p/-app.mak", "/home/kelm/"};
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"$FileName $fn $File $F $Ext $E", "/src/main.c /src/main.c main.c main.c .c .c"},
        {"$Filename.obj $FBX $Fx $FileDir $FD $FDR",
         "/src/main.c.obj mainX main.cx /src/ /src/ ''"},
        {"$line:$Column $L $C", "12:0 12 0"},
        {"$ProjectDir$PF $ProjectFile $PB", "/p/-app.mak ./-app.mak ./-app"},
        {"$KelmDir $KD", "/home/kelm/ /home/kelm/"},
        {"$Word \"$W\"", "'a b' \"a b\""},
        {"$HOME $P ${CC} $", "$HOME $P ${CC} $"},
    };
    for (const auto& [arguments, expanded] : cases) {
        EXPECT_EQ(CommandSpawner::expandArguments(arguments, values), expanded);
    }
    EXPECT_EQ(CommandSpawner::expandArguments("\"$File,$Line,$Column\"", {}), "\",1,\"");
}

TEST(DollarVariables, AValueIsNeitherCutNorExpandedAgain) {
    const std::string word = std::string(300, 'a') + "$File";
    EXPECT_EQ(CommandSpawner::expandArguments("$W end", {.word = word}), "'" + word + "' end");
}

TEST(DollarVariables, ANumberIsNotTakenForAStreamToRedirect) {
    // Bare, 1>a would redirect stream 1, so the number is quoted; within double quotes or
    // arithmetic it needs no quotes of its own.
    EXPECT_EQ(CommandSpawner::expandArguments("$L>a `echo $L<b` \"$L>\" $(($L>0))", {}),
              "'1'>a `echo '1'<b` \"1>\" $((1>0))");
}

TEST(SampleCommand, TheSampleFileBecomesTheRealOne) {
    const auto sample = SampleCommand::fromSample("NMAKE /f sample.mak /A 100%d");
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->text(), "NMAKE /f SAMPLE.MAK /A 100%d");
    // Only the template's own %s is replaced: the %d in the command and the %s in the file name
    // come through as they are.
    EXPECT_EQ(commandForFile(sample->command, "%s a"), "NMAKE /f '%s a' /A 100%d");
    EXPECT_EQ(SampleCommand::fromSample("cc \"SAMPLE.c\";ls")->command, "cc \"%s\";ls");
    EXPECT_FALSE(SampleCommand::fromSample("make all"));
}

TEST(CompilerCommands, OneCommandToAnExtensionAndAGenericOneForTheRest) {
    CompilerCommands commands;
    EXPECT_EQ(commands.addCommand("XC /Q SAMPLE.MOD /L | more"), std::nullopt);
    EXPECT_EQ(commands.commandForExtension("c"), "");
    EXPECT_EQ(commands.addCommand("any SAMPLE"), std::nullopt);

    EXPECT_EQ(commands.addCommand("cc"), message(Text::SampleMissing));
    // Entry 1 is the generic command, and MOD already belongs to entry 0. Refused commands take up
    // no entry, so the loop below goes on at 2.
    EXPECT_EQ(commands.updateCommand("cc SAMPLE.mod", 1),
              message(Text::ExtensionAlreadyDefined, "MOD"));
    for (int index = 2; index < CompilerCommands::capacity; ++index) {
        EXPECT_EQ(commands.addCommand("cc SAMPLE." + std::to_string(index)), std::nullopt);
    }
    EXPECT_EQ(commands.addCommand("cc SAMPLE.x"), message(Text::CommandTableFull));

    const ScratchDirectory home;
    IniFile ini(home.path("Kelm.INI"));
    commands.write(ini, "Compiler");
    CompilerCommands reread;
    reread.read(ini, "Compiler");
    // The bar before "more" has to survive the ini file, where a bar also parts the extension from
    // the command.
    EXPECT_EQ(reread.commandForExtension("mod"), "XC /Q %s /L | more");
    EXPECT_EQ(reread.commandForExtension("c"), "any %s");
}

TEST(ToolDescriptor, AnyNonZeroFlagIsOnAndAMissingOneKeepsItsDefault) {
    struct Case {
        std::string flags;
        bool capture;
        bool askArguments;
    };
    // The low byte of 0x100 is zero, so the whole word has to be tested. With no flag words at
    // all, capture defaults to on and askArguments to off.
    const Case cases[] = {
        {words({0, 0}), false, false},    {words({1, 1}), true, true}, {words({2, 2}), true, true},
        {words({0, 0x100}), false, true}, {words({0}), false, false},  {"", true, false},
    };
    for (const auto& [flags, capture, askArguments] : cases) {
        BinaryReader reader(words({1, 1}) + flags);
        const ToolDescriptor tool = ToolDescriptor::read(reader);
        EXPECT_EQ(std::pair(tool.capture, tool.askArguments), std::pair(capture, askArguments))
            << testing::PrintToString(flags);
    }
}

TEST(ExecutableProbe, TellsProgramsByHeaderOrExtension) {
    using enum ExecutableKind;
    std::string newHeader = "MZ" + std::string(62, '\0');
    // The header is 64 bytes long and byte 60 gives the offset 64, so a signature appended to it
    // sits exactly where the header points. With nothing appended the kind stays unknown.
    newHeader[24] = newHeader[60] = 64;
    const std::tuple<std::string_view, std::string, ExecutableKind> cases[] = {
        {"a.exe", "MZ", Dos},          {"a.exe", newHeader + "NE", Windows},
        {"a.exe", newHeader, Unknown}, {"a.bat", "", Dos},
        {"a", "#!/bin/sh", Host},      {"a.txt", "text", Unknown},
    };
    const ScratchDirectory directory;
    for (const auto& [name, contents, kind] : cases) {
        EXPECT_EQ(ExecutableProbe(directory.write(name, contents)).kind(), kind) << contents;
    }
}

}  // namespace
}  // namespace kelm
