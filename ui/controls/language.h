#pragma once
// The language of every text the user reads: Chinese where the system speaks Chinese,
// English everywhere else, unless the command line says otherwise. Chosen once at
// start-up, before any screen is built: its translation then turns every English source
// text into the user's language (translations/vantor_studio_<locale>.ts).
#include <QString>
#include <QStringList>

enum class Language { kChinese, kEnglish };

// Installs the translation of `language` (none for English, whose texts the sources
// hold) into the running application, for every text translated after it.
void SetLanguage(Language language);

// The language `--language zh|en` (or `--language=zh|en`) in `arguments` asks for;
// without one, Chinese for a system language `system` named zh or zh_* (as "zh_CN" or
// "zh-Hans-CN"), English for any other ("en_US", "de_DE", "C"). An option that names
// neither language is reported on standard error and the system's language holds.
Language ChosenLanguage(const QStringList& arguments, const QString& system);
