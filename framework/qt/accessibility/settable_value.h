// A number a screen reader sets on a control with a value.
#pragma once

#include <optional>

#include <QVariant>

namespace fw {

// `value` rounded and clamped into 0..max; empty if it is no finite number.
[[nodiscard]] std::optional<int> settableValue(const QVariant& value, int max);

}  // namespace fw
