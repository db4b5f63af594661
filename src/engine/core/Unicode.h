// What characters are, in any script. The toolkit's tables answer these.
#pragma once

#include <string>
#include <string_view>

namespace Tarvelo::Unicode {

bool IsDecimalDigit(char32_t character);
// Letters and the marks that combine with them.
bool IsLetter(char32_t character);
char32_t ToLower(char32_t character);
char32_t ToUpper(char32_t character);

std::string ToLower(std::string_view text);
// Lower case without accents, so that "Åland" sorts before "Albania".
std::string SortKey(std::string_view text);

}  // namespace Tarvelo::Unicode
