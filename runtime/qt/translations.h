// Qt's own texts (an edit box's context menu: 撤消, 剪切, 粘贴…) in the user's language,
// from the system's Qt translations.
#pragma once

#include <QLocale>
#include <QTranslator>
#include <memory>

namespace runtime::qt {

// The translator of Qt's texts for `locale`, installed in the application for as long
// as it lives; nullptr for English or when the system has no translation for it.
std::unique_ptr<QTranslator> InstallQtTranslations(const QLocale& locale);

}  // namespace runtime::qt
