#include "resources/dialogs/tool_dialogs.h"

namespace kelm {
namespace {

using namespace layout;

constexpr FieldStyle hostText(int limit) {
    return {.width = 44, .limit = limit, .hostText = true};
}

/// For what no record limits: a path or a command that was cut would be another one.
constexpr FieldStyle unlimitedText = hostText(0);

DialogLayout argumentsLayout(std::string caption, LayoutItem (*field)(ControlId, FieldStyle)) {
    using enum ToolControl;
    return {std::move(caption),
            column({
                form({{"Program:", output(Program)},
                      {"&Arguments", field(Arguments, unlimitedText)},
                      {"&Directory", field(Directory, unlimitedText)}}),
                row({stretch(), okButton("&Run"), cancelButton(), helpButton()}),
            })};
}

LayoutItem runOptions(std::string_view title) {
    using enum BuildControl;
    return row({
        group(title,
              {radioButton(OwnFile, "Use &Kelm file"), radioButton(OtherFile, "Use &other file"),
               form({{"&Run file", edit(RunFile, {.width = 30, .hostText = true})}}),
               checkBox(Debug, "Help to &debug the session")}),
        group("Display Mode",
              {radioButton(Maximised, "&Maximised"), radioButton(Normal, "&Normal"),
               radioButton(Minimised, "M&inimised"), radioButton(Hidden, "&Hidden")}),
    });
}

/// "&Hidden" has taken the Help button's usual letter.
LayoutItem closingButtons(std::string_view okText) {
    return row(
        {stretch(), okButton(okText), cancelButton(), pushButton(StandardControl::Help, "Hel&p")});
}

}  // namespace

DialogLayout toolOptionsLayout() {
    using enum ToolControl;
    const LayoutItem details = column({
        form({{"&Program Name", edit(Program, unlimitedText)},
              {"&Menu Text", edit(MenuText, hostText(40))},
              {"A&rguments", edit(Arguments, hostText(120))},
              {"&Work Directory", edit(Directory, unlimitedText)}}),
        row({
            group("Tool Type", {radioButton(Dos, "DO&S"), radioButton(Windows, "&Windows"),
                                radioButton(CommandLine, "Command &Line"), stretch()}),
            group("Display Mode",
                  {radioButton(RunNormal, "Run &normal"), radioButton(RunHidden, "Run hidd&en"),
                   radioButton(RunMinimized, "Run m&inimized"),
                   radioButton(RunMaximized, "Run ma&ximized")}),
            group("Options", {checkBox(Capture, "Capture &Output"),
                              checkBox(AskArguments, "As&k for Arguments"), stretch()}),
        }),
        label("List of &Tools"),
        listBox(Tools, {.rows = 6, .hostText = true}),
    });
    return {"Tool Options",
            row({details, column({pushButton(Find, "&Find..."), defaultButton(Add, "&Add"),
                                  pushButton(Update, "&Update"), pushButton(Delete, "&Delete"),
                                  cancelButton(), helpButton(), stretch()})})};
}

DialogLayout programArgumentsLayout() {
    return argumentsLayout("Program Arguments", edit);
}

DialogLayout dosCommandLineLayout() {
    return argumentsLayout("DOS Command Line", comboBox);
}

DialogLayout compilerOptionsLayout() {
    using enum BuildControl;
    const LayoutItem commands = group(
        "Compiler Command Line",
        {label("Enter the command as it would compile a file called SAMPLE, with the\n"
               "extension that it is for. Plain SAMPLE serves all other extensions."),
         form({{"Command &Line", edit(Command, unlimitedText)}}), label("In&stalled Command Lines"),
         row({listBox(Commands, {.rows = 6, .hostText = true}),
              column({pushButton(Add, "&Add"), pushButton(Delete, "&Delete"),
                      pushButton(Update, "&Update"), stretch()})})});
    return {"Compiler Options",
            column({runOptions("Compiler Run File"), commands, closingButtons("OK")})};
}

DialogLayout projectOptionsLayout() {
    const LayoutItem command =
        group("Project Command Line",
              {label("Enter the command as it would build a project file called SAMPLE."),
               form({{"Command:", edit(BuildControl::Command, unlimitedText)}})});
    return {"Project Options",
            column({runOptions("Project Run File"), command, closingButtons("&Update")})};
}

}  // namespace kelm
