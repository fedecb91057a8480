// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "helpfile.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocumentFragment>

namespace {
// Larger than any help file we write, small enough to read at once.
constexpr qint64 LargestFile = 4 * 1024 * 1024;
} // namespace

THelpFile THelpFile::Read(const QString &path)
{
    THelpFile help;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        help.Failure = QStringLiteral("cannot be read: %1").arg(file.errorString());
        return help;
    }
    if (file.size() > LargestFile) {
        help.Failure = QStringLiteral("is too large to be a help file");
        return help;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.trimmed().isEmpty()) {
        help.Failure = QStringLiteral("is empty");
        return help;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError() || bytes.contains('\0')) {
        help.Failure = QStringLiteral("is not text");
        return help;
    }
    if (!text.contains(QLatin1String("<meta name=\"tallyroll-help\" content=\"1\">"))) {
        help.Failure = QStringLiteral("is not a Tallyroll help file");
        return help;
    }

    static const QRegularExpression section(
        QStringLiteral("<section id=\"([a-z0-9-]+)\"(?: data-context=\"([0-9]+)\")?>(.*?)</section>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression heading(QStringLiteral("<h1>(.*?)</h1>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch &match : section.globalMatch(text)) {
        TTopic topic;
        topic.Id = match.captured(1);
        topic.Context = match.captured(2).toUInt();
        topic.Html = match.captured(3);
        topic.Title = QTextDocumentFragment::fromHtml(heading.match(topic.Html).captured(1)).toPlainText().simplified();
        help.AllTopics << topic;
    }
    if (!help.Topic(QStringLiteral("contents"))) {
        help.AllTopics.clear();
        help.Failure = QStringLiteral("has no contents topic");
    }
    return help;
}

const THelpFile::TTopic *THelpFile::Topic(const QString &id) const
{
    for (const TTopic &topic : AllTopics) {
        if (topic.Id == id)
            return &topic;
    }
    return nullptr;
}

const THelpFile::TTopic *THelpFile::TopicOfContext(unsigned context) const
{
    for (const TTopic &topic : AllTopics) {
        if (context != 0 && topic.Context == context)
            return &topic;
    }
    return nullptr;
}
