#include "runtime/qt/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/qt/gbk.h"

namespace runtime::qt {
namespace {

bool IsSong(const QString& family) {
  return family == QStringLiteral("宋体") || family.compare(QStringLiteral("SimSun"), Qt::CaseInsensitive) == 0;
}

// The families faces are asked for by, worked out once per face; MapFaces starts afresh.
std::vector<std::pair<QString, QString>>& InstalledFamilies() {
  static std::vector<std::pair<QString, QString>> families;
  return families;
}

// The family a face is asked for by: the face itself where this machine has it, else the
// first of its look-alikes it has, else the face as it stands (fontconfig then chooses).
// Asking by the installed name spares Qt a failed look-up of the face and fontconfig's
// sorted fallback list for it, which it would redo for every size and script a text is
// drawn in; the face Qt ends up with is the same.
QString InstalledFamily(const QString& face) {
  std::vector<std::pair<QString, QString>>& known = InstalledFamilies();
  for (const auto& [asked, family] : known) {
    if (asked == face) return family;
  }
  const QStringList installed = QFontDatabase::families();
  QString family = face;
  for (const QString& candidate : QStringList{face} + QFont::substitutes(face)) {
    const auto found = std::find_if(installed.begin(), installed.end(), [&candidate](const QString& name) {
      return name.compare(candidate, Qt::CaseInsensitive) == 0;
    });
    if (found != installed.end()) {
      family = *found;  // as the font database spells it
      break;
    }
  }
  known.emplace_back(face, family);
  return family;
}

QFont Make(const Text& face, std::int32_t pixels, std::int32_t weight) {
  const QString asked = face.empty() ? QApplication::font().family() : FromGbk(face);
  QFont font = face.empty() ? QApplication::font() : QFont(InstalledFamily(asked));
  // A Song face at 9 to 14 points is drawn in one-pixel strokes; full hinting puts them
  // on the pixel grid, as SimSun's own bitmaps do on Windows, instead of blurring them.
  if (IsSong(asked)) font.setHintingPreference(QFont::PreferFullHinting);
  if (pixels > 0) font.setPixelSize(pixels);
  font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
  return font;
}

}  // namespace

void MapFaces() {
  InstalledFamilies().clear();
  const QStringList song = {QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL SungtiL GB"),
                            QStringLiteral("Noto Serif CJK SC")};
  QFont::insertSubstitutions(QStringLiteral("宋体"), QStringList{QStringLiteral("SimSun")} + song);
  QFont::insertSubstitutions(QStringLiteral("SimSun"), song);
  QFont::insertSubstitutions(QStringLiteral("Arial"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
}

QFont QtFont(const Font& font) {
  QFont qt = Make(font.face, font.height, font.weight);
  qt.setItalic(font.italic);
  qt.setUnderline(font.underline);
  qt.setStrikeOut(font.strike_out);
  return qt;
}

QFont QtFont(const FontSpec& font) {
  return Make(font.face == nullptr ? Text() : Text(font.face), font.height, font.weight);
}

}  // namespace runtime::qt
