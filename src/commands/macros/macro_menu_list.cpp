#include "commands/macros/macro_menu_list.h"

#include <algorithm>

#include "commands/macros/macro_file_dialogs.h"
#include "commands/macros/macro_options_dialog.h"
#include "foundation/info_file.h"

namespace kelm {
namespace {

constexpr int builtInItemCount = 6;

InfoFile macroListFile(const DialogContext& context) {
    return {InfoKind::MacroList,
            context.configuration.directory(InstallDirectory::Configuration) + "KelmMac.INF",
            context.reporter};
}

MacroMenuItem readItem(BinaryReader& body) {
    return {body.readText(MacroMenuItem::maxMenuText + 1),
            body.readText(MacroMenuItem::maxPath + 1)};
}

void writeItem(BinaryWriter& body, const MacroMenuItem& item) {
    body.writeText(item.menuText, MacroMenuItem::maxMenuText + 1);
    body.writeText(item.path, MacroMenuItem::maxPath + 1);
}

}  // namespace

MacroMenuList::MacroMenuList(DialogContext context) : context_(std::move(context)) {
    load();
}

void MacroMenuList::load() {
    auto items = macroListFile(context_).loadRecords(&BinaryReader::readByte, maxItems, readItem);
    if (items) items_ = std::move(*items);
}

void MacroMenuList::save() const {
    BinaryWriter body;
    body.writeByte(std::ssize(items_));
    for (const MacroMenuItem& item : items_) {
        writeItem(body, item);
    }
    macroListFile(context_).save(body);
}

void MacroMenuList::rebuildMenu(Menu& menu) const {
    // The separator comes with the first item and stays, also once the last one has gone.
    const bool hadSeparator = std::ssize(menu.items) > builtInItemCount;
    menu.items.resize(builtInItemCount);
    if (hadSeparator || !items_.empty()) menu.items.emplace_back();
    for (int index = 0; const MacroMenuItem& item : items_) {
        menu.items.push_back({Command::MacroExecute1 + index++, item.menuText});
    }
}

bool MacroMenuList::playItem(int number, KeyboardMacro& macro) const {
    if (number < 1 || number > std::ssize(items_)) {
        context_.reporter.fail(message(Text::InternalError, "ornmac01", "203"));
        return false;
    }
    return macro.load(items_[number - 1].path);
}

void MacroMenuList::runOptionsDialog() {
    const std::vector<MacroMenuItem> before = items_;
    MacroOptionsDialog(context_, items_).run();
    if (items_ != before) save();
}

bool MacroMenuList::loadMacroFile(KeyboardMacro& macro) const {
    const auto path = askMacroToOpen(context_, "loaded.");
    return path && macro.load(*path);
}

bool MacroMenuList::saveMacroFile(const KeyboardMacro& macro) const {
    const auto path = askMacroToSave(context_);
    return path && macro.save(*path);
}

}  // namespace kelm
