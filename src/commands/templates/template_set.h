#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/dialogs/dialog_context.h"

namespace kelm {

/// An abbreviation, and the text that takes its place when a blank is typed after it.
struct ElectricTemplate {
    static constexpr int maxName = 10;
    static constexpr int maxExpansion = 1024;

    std::string name;
    std::string expansion;

    bool operator==(const ElectricTemplate&) const = default;
};

/// The user's electric templates, in name order. It loads itself when built.
class TemplateSet {
public:
    static constexpr int maxTemplates = 63;

    explicit TemplateSet(DialogContext context);

    /// The template of exactly this name, or null.
    const ElectricTemplate* find(std::string_view name) const;
    std::span<const ElectricTemplate> templates() const { return templates_; }

    /// Takes other templates and saves them.
    void replace(std::vector<ElectricTemplate> templates);

    /// True when the user changed the set.
    bool runOptionsDialog();

private:
    void load();
    void save() const;

    DialogContext context_;
    std::vector<ElectricTemplate> templates_;
};

}  // namespace kelm
