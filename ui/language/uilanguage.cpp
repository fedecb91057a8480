// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "uilanguage.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

QString Installed;

// "de_DE", then "de": a regional translation first, then the language's own.
QStringList Candidates(QString language)
{
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList names{language};
    const QString base = language.section(QLatin1Char('_'), 0, 0);
    if (base != language)
        names << base;
    return names;
}

// English's own catalogue holds only the singular of each text that counts
// ("One square is free."); the code's texts are the plurals. It goes in as
// the application object is made, so that it is the first installed and
// the last asked: beneath the language chosen later, and there in every
// program and test that speaks English.
void InstallEnglishCounts()
{
    auto counts = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (counts->load(QStringLiteral("tallyroll_en"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(counts.release());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallEnglishCounts)

void BoundUiLanguageList()
{
    const QByteArray list = qgetenv("LANGUAGE");
    if (list.size() <= LongestUiLanguageList && list.count(':') < MostUiLanguages)
        return;
    // An entry cut by the length bound is no language: it goes too.
    QByteArrayList entries = list.left(LongestUiLanguageList + 1).split(':');
    if (list.size() > LongestUiLanguageList)
        entries.removeLast();
    qputenv("LANGUAGE", entries.mid(0, MostUiLanguages).join(':'));
}

QString InstallUiLanguage()
{
    auto ours = std::make_unique<QTranslator>(QCoreApplication::instance());
    for (const QString &preferred : QLocale().uiLanguages()) {
        const QString base = QString(preferred).replace(QLatin1Char('-'), QLatin1Char('_')).section('_', 0, 0);
        if (base == QLatin1String("en") || base == QLatin1String("C"))
            break; // English is preferred to any later language
        for (const QString &candidate : Candidates(preferred)) {
            if (!ours->load(QStringLiteral("tallyroll_") + candidate, QStringLiteral(":/i18n")))
                continue;
            Installed = ours->language().section(QLatin1Char('_'), 0, 0);
            // Qt asks the translator installed last first: ours, which holds
            // nearly every text the player reads; Qt's own catalogue is only
            // searched for Qt's few texts.
            auto qt = std::make_unique<QTranslator>(QCoreApplication::instance());
            if (qt->load(QStringLiteral("qtbase_") + Installed, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                QCoreApplication::installTranslator(qt.release());
            QCoreApplication::installTranslator(ours.release());
            return Installed;
        }
    }
    return {};
}

QString UiLanguage()
{
    return Installed;
}

QStringList LocalisedFileNames(const QString &file)
{
    if (Installed.isEmpty())
        return {};
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? file : file.left(dot);
    const QString extension = dot < 0 ? QString() : file.mid(dot);
    return {stem + QLatin1Char('_') + Installed + extension};
}
