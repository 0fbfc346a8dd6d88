/*
 * Describes the dialogs for the editor options and the file filters. The editor dialog is put
 * together from four helpers: three columns side by side and the include options across the full
 * width below them. The filter dialog builds its nine edits in a loop and numbers them through
 * `filterEdit`. All of it is pure description, so the values shown in the controls are set
 * elsewhere.
 */
#include "resources/dialogs/option_dialogs.h"

namespace kelm {
namespace {

using namespace layout;
using enum EditorControl;

// Shared by the tab size, the wrap column and the backup interval. Four digits allow at most 9999
// and no sign; 0 still fits.
constexpr FieldStyle smallNumber{.width = 4, .limit = 4, .digitsOnly = true};

// The order on the screen is free of the numbering: TabSize, 135, comes before TabsAsSpaces, 134.
// Rows can thus be moved without touching the enum.
LayoutItem editingOptions() {
    return column({
        group("Tabs and Wrapping",
              {row({label("Tab &Size"), stretch(), edit(TabSize, smallNumber)}),
               checkBox(TabsAsSpaces, "&Tabs as spaces"),
               row({checkBox(LineWrap, "&Line Wrap"), stretch(), edit(WrapColumn, smallNumber)})}),
        group("Smart Editing", {checkBox(SmartIndent, "Smart cursor indenting"),
                                checkBox(SmartBrace, "Smart cursor bracing"),
                                checkBox(SmartTemplate, "Smart templating")}),
        group("Brace Style", {radioButton(IndentBraces, "Indent &braces"),
                              radioButton(NormalBraces, "&Normal braces")}),
    });
}

// Reading and writing have boxes of their own for both Unix and OEM text, so one can be set
// without the other.
LayoutItem fileOptions() {
    return column({
        group("Backup", {checkBox(AutoBackup, "&Automatic backup"),
                         row({label("&Interval"), edit(BackupInterval, smallNumber),
                              label("minutes"), stretch()})}),
        group("File Format", {checkBox(UnixRead, "Read file as Unix text"),
                              checkBox(UnixWrite, "Write file as Unix text"),
                              checkBox(OemRead, "Read file as OEM text"),
                              checkBox(OemWrite, "Write file as OEM text")}),
        group("Startup", {checkBox(RestoreFiles, "Restore files on startup"),
                          checkBox(RestoreSize, "Restore size on startup"),
                          checkBox(RestoreDirectory, "Restore directory on startup")}),
    });
}

// The four radio buttons offer one choice of how a new window is created, numbered 130 to 133
// without a gap. The boxes below them are independent of each other.
LayoutItem windowOptions() {
    return column({
        group("New Windows", {radioButton(CreateMaximized, "Create maximized"),
                              radioButton(CreateTiled, "Create tiled"),
                              radioButton(CreateMinimized, "Create minimized"),
                              radioButton(CreateDefault, "Create default")}),
        group("General", {checkBox(HasMargin, "Display a left margin"),
                          checkBox(ColumnPaste, "Brief column paste mode"),
                          checkBox(MultipleCopies, "Allow multiple file copies"),
                          checkBox(InsertAfterCursor, "Lines insert after cursor"),
                          checkBox(AllowAlt, "Display Alt key codes"),
                          checkBox(AllowControl, "Display Ctrl key codes")}),
    });
}

LayoutItem includeOptions() {
    return group("Include Files",
                 {form({{"Search &Path:", edit(SearchPath, {.limit = 121, .hostText = true})}}),
                  checkBox(SearchInclude, " Als&o search the INCLUDE environment variable")});
}

}  // namespace

// The OK button is only relabelled here: it reads Update but is still made by `okButton`.
DialogLayout editorOptionsLayout() {
    return {"Editor Options",
            column({
                row({editingOptions(), fileOptions(), windowOptions()}),
                includeOptions(),
                row({stretch(), okButton("&Update"), cancelButton(), helpButton()}),
            })};
}

// The prompts and the numbers of the edits both follow from the position in the list, so a filter
// added at the end of the list gets the next free number by itself.
DialogLayout filterOptionsLayout() {
    constexpr FieldStyle filter{.width = 50, .limit = 80, .hostText = true};
    std::vector<Field> filters;
    for (const char* name : {"Filter &1:", "Filter &2:", "Filter &3:", "Filter &4:", "Filter &5:",
                             "Filter &6:", "Filter &7:", "Filter &8:", "Filter &9:"}) {
        // The size is read before the new field goes in, so it equals the index: 0 for the first
        // filter, giving control 270, and 8 for the ninth, giving 278.
        filters.push_back({name, edit(filterEdit(static_cast<int>(filters.size())), filter)});
    }
    // The fields are handed over to the form, so `filters` must not be used after this.
    return {"Filter Options",
            column({
                form(std::move(filters)),
                checkBox(FilterControl::UseDefaults, "&Also use the default filters"),
                row({pushButton(FilterControl::Example, "&Example"), stretch(), okButton("&Update"),
                     cancelButton(), helpButton()}),
            })};
}

}  // namespace kelm
