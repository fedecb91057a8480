// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "helpfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocumentFragment>

namespace {
// Larger than any help file we write, small enough to read at once.
constexpr qint64 LargestFile = 4 * 1024 * 1024;

// The notices name the file in full: %1 is its path in each of them.
QString Notice(const char *sentence, const QString &path)
{
    return QCoreApplication::translate("THelpFile", sentence).arg(path);
}
} // namespace

THelpFile THelpFile::Read(const QString &path)
{
    THelpFile help;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        //: Help window notice: %1 is the help file's path, %2 the system's reason.
        help.Failure = QCoreApplication::translate("THelpFile", "The help file %1 cannot be read: %2.")
                           .arg(path, file.errorString());
        return help;
    }
    // The bytes actually read are counted, not the size the file claims: a
    // file under /proc claims none and may give without end.
    const QByteArray bytes = file.read(LargestFile + 1);
    if (bytes.size() > LargestFile) {
        //: Help window notice; %1 is the help file's path.
        help.Failure = Notice(QT_TRANSLATE_NOOP("THelpFile", "The help file %1 is too large to be a help file."), path);
        return help;
    }
    if (bytes.trimmed().isEmpty()) {
        //: Help window notice; %1 is the help file's path.
        help.Failure = Notice(QT_TRANSLATE_NOOP("THelpFile", "The help file %1 is empty."), path);
        return help;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError() || bytes.contains('\0')) {
        //: Help window notice; %1 is the help file's path.
        help.Failure = Notice(QT_TRANSLATE_NOOP("THelpFile", "The help file %1 is not text."), path);
        return help;
    }
    if (!text.contains(QLatin1String("<meta name=\"tallyroll-help\" content=\"1\">"))) {
        //: Help window notice; %1 is the help file's path.
        help.Failure = Notice(QT_TRANSLATE_NOOP("THelpFile", "The help file %1 is not a Tallyroll help file."), path);
        return help;
    }

    // Topics are found in one pass: each search starts where the last one
    // ended, and once no section is closed any more, none after it can be.
    // (A pattern that searched from each opening tag for its closing one
    // would take time growing with the square of a file of unclosed tags.)
    static const QRegularExpression opening(
        QStringLiteral("<section id=\"([a-z0-9-]+)\"(?: data-context=\"([0-9]+)\")?>"));
    static const QRegularExpression heading(QStringLiteral("<h1>(.*?)</h1>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QLatin1String sectionStart("<section "), sectionEnd("</section>");
    qsizetype at = 0;
    while ((at = text.indexOf(sectionStart, at)) >= 0) {
        const QRegularExpressionMatch tag =
            opening.match(text, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!tag.hasMatch()) {
            at += sectionStart.size();
            continue;
        }
        const qsizetype body = tag.capturedEnd(0);
        const qsizetype end = text.indexOf(sectionEnd, body);
        if (end < 0)
            break;
        TTopic topic;
        topic.Id = tag.captured(1);
        topic.Context = tag.captured(2).toUInt();
        topic.Html = text.mid(body, end - body);
        topic.Title = QTextDocumentFragment::fromHtml(heading.match(topic.Html).captured(1)).toPlainText().simplified();
        help.AllTopics << topic;
        at = end + sectionEnd.size();
    }
    if (!help.Topic(QStringLiteral("contents"))) {
        help.AllTopics.clear();
        //: Help window notice; %1 is the help file's path.
        help.Failure = Notice(QT_TRANSLATE_NOOP("THelpFile", "The help file %1 has no contents topic."), path);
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
