#pragma once

#include <utility>

namespace kelm {

/// Gives a variable another value until the end of the scope.
template <typename Value>
class ScopedValue {
public:
    ScopedValue(Value& variable, Value value)
        : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { variable_ = std::move(saved_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    Value& variable_;
    Value saved_;
};

}  // namespace kelm
