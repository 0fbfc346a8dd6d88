#include "commands/templates/template_set.h"

#include <algorithm>

#include "commands/templates/template_options_dialog.h"
#include "foundation/ascii.h"
#include "foundation/info_file.h"

namespace kelm {
namespace {

InfoFile templateFile(const DialogContext& context) {
    return {InfoKind::TemplateList,
            context.configuration.directory(InstallDirectory::Configuration) + "KelmElec.INF",
            context.reporter};
}

ElectricTemplate readTemplate(BinaryReader& body) {
    body.readWord();  // The length of the name, which the name itself tells more reliably.
    return {body.readText(ElectricTemplate::maxName + 1),
            body.readText(ElectricTemplate::maxExpansion + 1)};
}

void writeTemplate(BinaryWriter& body, const ElectricTemplate& entry) {
    body.writeWord(std::ssize(entry.name));
    body.writeText(entry.name, ElectricTemplate::maxName + 1);
    body.writeText(entry.expansion, ElectricTemplate::maxExpansion + 1);
}

bool compareTemplatesByName(const ElectricTemplate& first, const ElectricTemplate& second) {
    return compareNoCase(first.name, second.name) < 0;
}

std::vector<ElectricTemplate> sortedByName(std::vector<ElectricTemplate> templates) {
    std::ranges::stable_sort(templates, compareTemplatesByName);
    return templates;
}

}  // namespace

TemplateSet::TemplateSet(DialogContext context) : context_(std::move(context)) {
    load();
}

const ElectricTemplate* TemplateSet::find(std::string_view name) const {
    const auto found = std::ranges::find(templates_, name, &ElectricTemplate::name);
    return found == templates_.end() || name.empty() ? nullptr : &*found;
}

void TemplateSet::replace(std::vector<ElectricTemplate> templates) {
    templates_ = sortedByName(std::move(templates));
    save();
}

bool TemplateSet::runOptionsDialog() {
    TemplateOptionsDialog dialog(context_, templates_);
    if (!dialog.run() || !dialog.changed()) return false;
    replace(dialog.templates());
    return true;
}

void TemplateSet::load() {
    auto templates =
        templateFile(context_).loadRecords(&BinaryReader::readWord, maxTemplates, readTemplate);
    if (templates) templates_ = sortedByName(std::move(*templates));
}

void TemplateSet::save() const {
    BinaryWriter body;
    body.writeWord(std::ssize(templates_));
    for (const ElectricTemplate& entry : templates_) {
        writeTemplate(body, entry);
    }
    templateFile(context_).save(body);
}

}  // namespace kelm
