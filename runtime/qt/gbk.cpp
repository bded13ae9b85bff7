/*
 * Converts between GBK byte texts and QString, taking a Latin-1 shortcut when every byte is below
 * 0x80.
 */
#include "runtime/qt/gbk.h"

#include <algorithm>

#include "runtime/encoding/gbk.h"

namespace runtime::qt {

QString FromGbk(std::string_view gbk) {
  // Most texts are digits: they need no converter.
  const bool ascii = std::all_of(gbk.begin(), gbk.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // Bytes below 0x80 mean the same code points in Latin-1 and GBK, so this matches the full
  // conversion.
  if (ascii) return QString::fromLatin1(gbk.data(), static_cast<qsizetype>(gbk.size()));
  return QString::fromStdU16String(encoding::GbkToUtf16(gbk));
}

Text ToGbk(const QString& text) { return encoding::Utf16ToGbk(text.toStdU16String()); }

}  // namespace runtime::qt
