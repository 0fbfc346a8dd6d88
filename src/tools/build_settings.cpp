#include "tools/build_settings.h"

#include "foundation/ascii.h"

namespace kelm {
namespace {

ShowMode displayOf(int number) {
    using enum ShowMode;
    for (const ShowMode mode : {Hidden, Minimized, Maximized, MinimizedInactive}) {
        if (number == static_cast<int>(mode)) return mode;
    }
    return Normal;
}

std::string_view yesOrNo(bool value) {
    return value ? "YES" : "NO";
}

}  // namespace

BuildSettings BuildSettings::read(const IniFile& ini, std::string_view section) {
    const auto startsWith = [&](std::string_view key, std::string_view letter, bool fallback) {
        const std::string text = ini.readString(section, key);
        return text.empty() ? fallback : startsWithNoCase(text, letter);
    };
    BuildSettings settings;
    settings.runFile = ini.readString(section, "RunFile", settings.runFile);
    settings.debug = startsWith("Debug", "Y", settings.debug);
    settings.wait = startsWith("Wait", "Y", settings.wait);
    settings.ownRunFile = startsWith("Mode", "K", settings.ownRunFile);
    settings.display =
        displayOf(ini.readInt(section, "Display", static_cast<int>(settings.display)));
    return settings;
}

void BuildSettings::write(IniFile& ini, std::string_view section) const {
    ini.writeString(section, "RunFile", runFile);
    ini.writeString(section, "Debug", yesOrNo(debug));
    ini.writeString(section, "Wait", yesOrNo(wait));
    ini.writeString(section, "Mode", ownRunFile ? "Kelm" : "Other");
    ini.writeInt(section, "Display", static_cast<int>(display));
}

}  // namespace kelm
