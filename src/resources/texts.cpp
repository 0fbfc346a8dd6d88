#include "resources/texts.h"

#include <algorithm>

namespace kelm {
namespace {

struct Entry {
    Text id;
    std::string_view text;
};

constexpr Entry stringTable[] = {
    // Documents and their files
    {Text::NowReadWrite, "The document is now marked as 'Read/Write'"},
    {Text::NowReadOnly, "The document is now marked as 'Read Only'"},
    {Text::DocumentReadOnly, "The document can not be changed as it is marked as 'Read Only'"},
    {Text::MarkTooLarge,
     "The marked are is to big to for the Windows 3.x clipboard! In this case\nselect an area of "
     "%s lines of text or less."},
    {Text::AskReloadModified,
     "The file '%s' has changed.\n Are you sure you want to reload this file?"},
    {Text::SelectFile, "Select the name of the %s file to be %s"},
    {Text::AskReloadChangedOnDisk,
     "The file '%s' has been changed by another \n application. Do you want to reload this file?"},
    {Text::AskOverwriteChangedOnDisk,
     "The file '%s' has been changed by another \n application. Do you want to overwrite these "
     "changes?"},
    {Text::FileReloaded, "The file '%s' has been successfully reloaded."},
    {Text::WriteSuccessful, "Write successful."},
    {Text::NotEverySaved, "Not every file was saved: '%s' was not."},
    {Text::FileInserted, "The file '%s' has been inserted."},
    {Text::InsertFailed, "The program was unable to insert the file '%s'."},
    {Text::NoFileLoaded, "No file currently loaded!"},
    {Text::FileInLineNotFound, "Cannot locate the file '%s' specified in the line."},
    {Text::AutoBackupIs, "The file auto backup feature is '%s'"},
    {Text::AskSaveChanges, "The file '%s' has been changed.\n Do you wish to save the changes?"},
    {Text::Loading, "Loading."},
    {Text::LoadFailed,
     "The program was unable to open the file '%s' for \n editing. The loading of this file has "
     "failed!"},
    {Text::WriteFailed,
     "The program was unable to write to the file '%s'.\n The file may be write protected!"},
    {Text::LongLinesCut,
     "This is a UNIX file the file contains line that are too long. The long \nlines have been "
     "wrapped so the file may be corrupted if it is saved!"},
    {Text::UpdateFailed, "Unable to update the '%s' file. This file is probably read only!"},
    {Text::BackupStarted, "Background file backup started."},
    {Text::OpenFailed, "Unexpected error opening the '%s' file."},
    {Text::WriteBrokeOff, "Unexpected error writing the '%s' file. The disk may be full."},
    {Text::NulsReplaced,
     "To load this binary file Kelm replaced the null characters. This file is now read only!"},
    {Text::TextAfterCtrlZ,
     "The text after the end of file character (Ctrl-Z) was not loaded. This file is now read "
     "only!"},
    {Text::TextAfterCtrlZNotInserted,
     "The text after the end of file character (Ctrl-Z) was not inserted."},
    {Text::NotARegularFile,
     "The file '%s' is %s, not a regular file. Nothing has been written to it."},
    {Text::NotARegularFileToRead,
     "The file '%s' is %s, not a regular file. Nothing has been read from it."},
    {Text::KindDirectory, "a directory"},
    {Text::KindPipe, "a named pipe"},
    {Text::KindSocket, "a socket"},
    {Text::KindDevice, "a device"},

    // Editing
    {Text::LineWrapIs, "The automatic line wrapping feature is '%s'"},
    {Text::On, "On"},
    {Text::Off, "Off"},
    {Text::LineTooLong, "A line can not hold more than %d characters."},
    {Text::EnterLiteral, "Enter the literal character required"},
    {Text::BraceFound, "The matching brace character was found"},
    {Text::BraceNotFound, "The matching brace character could not be found!"},
    {Text::NotABrace, "The current character is not one of the valid brace character!"},
    {Text::BraceNotOpening,
     "Can't search for a forward brace with an end brace character selected!"},
    {Text::BraceNotClosing,
     "Can't search for a reverse brace with a start brace character selected!"},
    {Text::NothingToUndo, "Nothing to undo!"},
    {Text::NothingToRedo, "Nothing to redo!"},
    {Text::BookmarkDropped, "Bookmark '%d' dropped"},
    {Text::KeyNotSupported, "This keystroke is not supported"},
    {Text::NotImplemented, "Not yet implemented!"},
    {Text::VersionNotice, " %s Version %s  Copyright %s"},
    {Text::NotOverWord, "The cursor is not over a word."},
    {Text::NeedsDocument, "Action can only be performed on an active document!"},
    {Text::BadBookmarkNumber, "Kelm only supports bookmarks '0' through '9'."},
    {Text::BookmarkNotSet, "No bookmark set at this location."},
    {Text::AtBookmark, "At bookmark '%d'"},
    {Text::NothingMarked, "No area is currently marked"},

    // Searching
    {Text::SearchingFor, "Searching for string '%s' pattern"},
    {Text::WholeWordsOnly, "Search for 'whole' word match only"},
    {Text::WholeOrPartialWords, "Search for 'whole' or 'partial' word match"},
    {Text::SearchCaseIs, "The search case sensitivity is '%s'"},
    {Text::SearchDirectionIs, "The search direction is '%s'"},
    {Text::Down, "Down"},
    {Text::Up, "Up"},
    {Text::ScanningAllFunctions, "Scanning for all functions (hit ESC to cancel the search)"},
    {Text::ScanningNextFunction, "Scanning for next function (hit ESC to cancel the search)"},
    {Text::ScanningPreviousFunction,
     "Scanning for previous function (hit ESC to cancel the search)"},
    {Text::NoFunctions, "No functions where located!"},
    {Text::ScanCancelled, "The function scanning was cancelled by the user!"},
    {Text::SearchRegexIs, "The search regular expression is '%s'"},
    {Text::SearchCompleted, "Search completed."},
    {Text::ReplaceCompleted, "Replacement completed with %d occurrences changed."},
    {Text::NothingReplaced,
     "A line can not hold more than %d characters, so no occurrence was changed."},
    {Text::NotFoundToEnd, "Reached end of file. String '%s' not found."},
    {Text::NotFoundToStart, "Reached start of file. String '%s' not found."},

    // Keymaps
    {Text::KeymapImported, "The importing of the keyboard mapping file is complete"},
    {Text::KeymapImportFailed, "Unexpected error importing keyboard map"},
    {Text::KeymapExported, "The '%s' export keymap file has been created in the kConfig directory"},
    {Text::NewKeymapCaption, "New Keymap"},
    {Text::EditKeymapCaption, "Edit Keymap"},
    {Text::BadKeymapName, "The name entered must be the base portion of a valid file name."},
    {Text::KeymapLoadFailed, "Error loading the keymap specified so using default keymap!"},
    {Text::KeyBound, "Key is now bounded to the '%s' function"},
    {Text::KeyRemoved, "The key was removed successfully"},
    {Text::BindFailed, "Unexpected error binding key!"},
    {Text::NoKeyChosen, "The key to be bound has not yet been defined!"},
    {Text::CannotEditDefaultKeymap, "Cannot edit the default key mapping!"},
    {Text::CannotDeleteDefaultKeymap, "Cannot delete the default key mapping!"},
    {Text::AskReplaceKeymap, "The keymap '%s' already exists. Do you wish to replace it?"},
    {Text::AskUseDefaultBindings,
     "Kelm has a default keymap that has many of the basic key strokes \nalready defined. Do you "
     "wish to use these defaults as a template \nfor the new keymap?"},
    {Text::KeyLocated, "The entered key was located successfully"},
    {Text::KeyNotBound, "The entered key is not bound to any function"},

    // Macros and templates
    {Text::NoMacro, "No macro recorded!"},
    {Text::CannotPlayWhileRecording, "Can't playback macro while recording!"},
    {Text::PlaybackStarted, "Macro playback started"},
    {Text::PlaybackComplete, "Macro playback complete"},
    {Text::RecordingComplete, "Macro recording complete"},
    {Text::RecordingStarted, "Macro recording started"},
    {Text::RecordingCancelled, "Macro recording was cancelled"},
    {Text::AskReplaceMacro,
     "This macro item already exists on the menu. Do you wish to replace it?"},
    {Text::MacroMenuFull, "The maximum macro menu count has been reached."},
    {Text::MacroPathTooLong, "The path of the macro file is too long for the menu."},
    {Text::TemplateSetFull, "The maximum template count has been reached."},
    {Text::MacroLoadFailed, "Error loading the '%s' macro file."},

    // Options and settings files
    {Text::FilterExampleCopied,
     "An example is now in the clipboard. Use Ctrl+V to paste into the edit field required"},
    {Text::FilterExample, "Example Filter (*.x,*,xx,*.xxx) |*.x;*.xx;*.xxx|"},
    {Text::AskReplaceExtension,
     "The extension '%s' already exists. Do you want to replace\n the old extension?"},
    {Text::AskDeleteExtension, "Are you sure you want to delete the '%s' extension profile?"},
    {Text::InfoFileOpenFailed, "Unexpected error opening the '%s' information file."},
    {Text::InfoFileCreateFailed, "Unexpected error creating the '%s' information file."},
    {Text::InfoFileCorrupt,
     "The '%s' information file is of an unknown format or has been corrupted."},
    {Text::SettingsUnreadable,
     "The settings file '%s' can not be read. Kelm uses its default settings and leaves the file "
     "as it is."},
    {Text::BadTabSize, "The tab size must be a number 1 to 9."},

    // Starting programs
    {Text::AskReplaceTool, "The tool '%s' already exists. Do you want to replace\n the old tool?"},
    {Text::ToolMenuFull, "The maximum tool menu count has been reached."},
    {Text::TooLongForTool,
     "The text is too long to be stored with the tool. It may have up to %s characters."},
    {Text::CommandCompleted, "Command has completed."},
    {Text::NoSuchDirectory, "The directory specified does not exist."},
    {Text::FileNotFound, "File not found."},
    {Text::NotFoundInPath, "The file specified was not found in the path."},
    {Text::DirectoryNotFound, "Directory not found."},
    {Text::OutOfMemory, "Out of memory."},
    {Text::AccessDenied, "Access to file denied."},
    {Text::SpawnActive, "Spawn currently active, please wait."},
    {Text::SpawnOk, "Spawn OK. (Check for valid EXE name or missing PIF file if in error?)"},
    {Text::SpawnError, "Spawn Error."},
    {Text::NoPrivateDirectory, "Spawn Error: no private directory could be made in %s."},

    // Compiling and making
    {Text::ProjectOpened, "Project '%s' opened successfully"},
    {Text::CurrentProjectIs, "Current project is '%s'"},
    {Text::NoProjectOpen, "No project currently open"},
    {Text::ProjectClosed, "Project closed"},
    {Text::SampleMissing,
     "The command entered is invalid. Make sure you supply the 'SAMPLE' file in the command line."},
    {Text::CommandTableFull,
     "You have reached the limit in the number of command file extensions supported."},
    {Text::ExtensionAlreadyDefined,
     "The command line could not be added because the extension '%s' is already defined."},
    {Text::AskProgramCorrect,
     "Kelm could not locate the '%s' file. If the file name is correct, make\nsure the file is "
     "located in PATH statement of the 'AUTOEXEC.BAT' or  \nmake sure this file it is located in "
     "the same directory as the source\nfile being compiled or built.\n\nHas the name of the file "
     "been entered correctly?"},
    {Text::Compilation, "Compilation"},
    {Text::Make, "Make"},
    {Text::CompletedSuccessfully, "%s completed successfully."},
    {Text::CompletedWithWarnings, "%s completed with warnings."},
    {Text::CompletedWithErrors, "%s completed with errors."},
    {Text::CompileCommand, "compile command"},
    {Text::BuildProcess, "build process"},
    {Text::RunFailedFirstLine,
     "The %s has failed. Please check that the EXE file has been correctly"},
    {Text::RunFailedSecondLine,
     "specified, that the EXE is located in the PATH statement of the AUTOEXEC.BAT file"},
    {Text::RunFailedThirdLine,
     "and also check to make sure that the error file is not write protected."},
    {Text::OutputLimitReached, "The maximum listbox count reached."},
    {Text::StandardOutputTitle, "Standard Output"},
    {Text::CompilerOutputTitle, "Compiler Output"},
    {Text::ProjectOutputTitle, "Project Output"},
    {Text::BannerProduct, "     Kelm for Windows Programmers Editor"},
    {Text::BannerNotice, "     Press Enter on a line to open the file that it names."},
    {Text::NoMoreErrors, "No more errors."},
    {Text::LineHasNoError, "This line does not contain an error."},
    {Text::LineHasNoPlace, "The line selected does not contain a valid file name or line number."},
    {Text::BatchFileFailed, "Error creating the '%s' batch file."},
    {Text::ErrorFileFailed, "Unable to open the '%s' error file."},
    {Text::BadCommandLine, "Bad command line supplied."},
    {Text::NoProject, "No project is currently loaded!"},
    {Text::ProjectFileMissing, "Error opening the '%s' project file."},
    {Text::DisplayModeRefused,
     "This display mode cannot be used when running the compiler in debug mode"},
    {Text::NoCommandForExtension,
     "No command line could be found for this file extension. Please check the compiler options "
     "setup."},

    // Help
    {Text::NoHelpFiles,
     "No 'WinHelp' files are installed. Refer to 'Help | Quick Configuration' menu item for more "
     "details."},
    {Text::VersionLine, "Version %s"},
    {Text::HelpFileFailed, "Error processing '%s' help file.\n"},
    {Text::HelpIndexNotWritten, "Can't write help index file to disk."},
    {Text::UnknownHelpFormat, "Unknown help file format."},
    {Text::NoHelpKeywords, "No index information found in the selected help file."},
    {Text::HelpFileNotOpened, "Unable to open help file."},
    {Text::TopicNotFound, "Topic '%s' not found."},
    {Text::NoWordHighlighted, "No word has been highlighted."},
    {Text::NoKeyword, "No key word has been specified."},
    {Text::HelpLoadFailed, "Error loading '%s' help file!"},

    // Printing
    {Text::NotPrinted, "'%s' not printed. %s"},
    {Text::PrintOutOfMemory, "Out of memory."},
    {Text::PrintOutOfDisk, "Out of disk space."},
    {Text::PrintSupport, "Print Support at File: %s  Line: %d"},
    {Text::PrintCancelled, "Printing canceled."},
    {Text::PrintAborted, "Printing aborted in Print Manager."},
    {Text::PrintFailed, "Error encountered during printing."},
    {Text::NothingToPrint, "There is no text on the chosen pages."},
    {Text::NoRoomToPrint, "The margins leave no room for text."},
    {Text::OnPrinter, "on the %s Printer"},
    {Text::ConnectedTo, "connected to %s"},
    {Text::DeviceUnknown, "Device Unknown"},
    {Text::PortUnknown, "Port Unknown"},
    {Text::PrintErrorCaption, "Print Error"},
    {Text::NoPrinter, "Unable to locate printer!"},

    // The frame and other programs
    {Text::NoDisplay, "kelm: There is no display to show the editor on."},
    {Text::EndingCopyFailed, "kelm: The changes to '%s' could not be kept in '%s'."},
    {Text::NoHome,
     "kelm: There is no home directory for the settings: HOME is not set, and the password file "
     "names none. KELM_HOME can name one."},
    {Text::HomeNotAbsolute,
     "kelm: There is no home directory for the settings: HOME is \"%s\", not an absolute path. "
     "KELM_HOME can name one."},
    {Text::KelmHomeNotAbsolute, "kelm: KELM_HOME is \"%s\", not an absolute path."},
    {Text::MemoryExhausted, "The system has run out of memory, please exit the system!"},
    {Text::MemoryExhaustedCaption, "No Memory"},
    {Text::DdeFailed, "Error: Failed to execute DDE command '%s'\n"},
    {Text::DdeUnknownCommand, "Warning: Unknown DDE command: %s\n"},
    {Text::DdeBadCommand, "Error: Bad DDE command: %s\n"},
    {Text::RegistrationFailed, "Warning: registration database update failed for key '%s'\n"},
    {Text::OpenFileCaption, "Open File"},
    {Text::SaveAsCaption, "Save As File"},

    // Internal errors
    {Text::InternalError, "Unexpected Kelm error at File: %s Line: %s"},
    {Text::ProgramError, "Unexpected program error."},
};

}  // namespace

std::string_view textOf(Text id) {
    const auto* entry = std::ranges::find(stringTable, id, &Entry::id);
    return entry == std::end(stringTable) ? "" : entry->text;
}

}  // namespace kelm
