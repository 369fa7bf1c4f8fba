// The number a number field's text stands for: digits with an optional sign,
// blanks around allowed. Anything else (letters, an empty field) is no number,
// so OK can refuse it instead of storing what the control falls back to.
#pragma once
#include <optional>
#include <string_view>

std::optional<int> g_fWholeNumber(std::string_view text);
