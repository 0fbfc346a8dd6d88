#pragma once

#include <span>
#include <string>
#include <vector>

#include "foundation/configuration.h"
#include "platform/window/keys.h"

namespace kelm {

struct PrefixKey {
    std::string name;
    KeyStroke key;

    bool operator==(const PrefixKey&) const = default;
};

/// The keys that may serve as prefixes, by name: "(None)", then those of the user's prefix.dat.
class PrefixKeyList {
public:
    PrefixKeyList();
    explicit PrefixKeyList(const Configuration& configuration);

    std::span<const PrefixKey> entries() const { return entries_; }

    /// What a menu shows before the second key: the prefix's name and a blank, or nothing.
    std::string prefixText(KeyStroke prefix) const;

private:
    void load(const Configuration& configuration);

    std::vector<PrefixKey> entries_;
};

}  // namespace kelm
