/*
 * Answers questions about characters and case from Qt's Unicode tables, converting UTF-8 to
 * QString and back for whole texts.
 */
#include "engine/core/Unicode.h"

#include <QString>

namespace Tarvelo::Unicode {

bool IsDecimalDigit(char32_t character) { return QChar::isDigit(character); }
bool IsLetter(char32_t character) { return QChar::isLetter(character) || QChar::isMark(character); }
char32_t ToLower(char32_t character) { return QChar::toLower(character); }
char32_t ToUpper(char32_t character) { return QChar::toUpper(character); }

std::string ToLower(std::string_view text) { return QString::fromUtf8(text).toLower().toStdString(); }

std::string SortKey(std::string_view text) {
    // Decomposition must come before the marks are dropped: "É" becomes "e" plus an accent, then
    // "e".
    QString key = QString::fromUtf8(text).toLower().normalized(QString::NormalizationForm_D);
    key.removeIf([](QChar character) { return character.isMark(); });
    return key.toStdString();
}

}  // namespace Tarvelo::Unicode
