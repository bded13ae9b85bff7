/*
 * Loads Qt's own qtbase translation for a locale and installs it; the caller keeps the translator
 * alive.
 */
#include "runtime/qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace runtime::qt {

std::unique_ptr<QTranslator> InstallQtTranslations(const QLocale& locale) {
  // English and C need none, so no file is looked up.
  if (locale.language() == QLocale::English || locale.language() == QLocale::C) return nullptr;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return nullptr;
  }
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

}  // namespace runtime::qt
