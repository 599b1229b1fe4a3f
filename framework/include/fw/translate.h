// Texts the core hands out are English, marked for the translation tools, and passed through a
// function the toolkit's side supplies; the core itself stays free of any toolkit.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// Marks `text` for the translation tools in `context` and stands for `text` itself. The tools
// are told to read it as QT_TRANSLATE_NOOP.
#define FW_TRANSLATE_NOOP(context, text) text

namespace fw {

// The translation of `text` in `context`, both as marked with FW_TRANSLATE_NOOP.
using Translate = std::function<std::string(const char* context, const char* text)>;

// English, as marked.
[[nodiscard]] std::string untranslated(const char* context, const char* text);

// `pattern` with %1 to %9 replaced by the arguments in turn; a translation may put them in any
// order. A number with no argument is left as it is. Written here because the core uses no
// toolkit, and this compiler's standard library has no std::format yet.
[[nodiscard]] std::string fillIn(std::string_view pattern,
                                 std::initializer_list<std::string_view> args);

}  // namespace fw
