// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "helpfile.h"

#include "helpmarkup.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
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
// A title goes into a window's caption: the controls that turn the
// direction of text there are left out, so that it reads as written.
QString WithoutDirectionMarks(QString title)
{
    title.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E)
               || (u >= 0x2066 && u <= 0x2069);
    });
    return title;
}

// What is wrong with a topic's markup, in a sentence that names the file
// and the line.
QString MarkupNotice(const THelpMarkup::TCheck &check, const QString &path)
{
    switch (check.Problem) {
    case THelpMarkup::TProblem::Element:
        //: Help window notice: %1 the help file's path, %2 an HTML element's name, %3 a line number.
        return QCoreApplication::translate(
                   "THelpFile", "The help file %1 has the element <%2> on line %3, which help pages do not use.")
            .arg(path, check.What)
            .arg(check.Line);
    case THelpMarkup::TProblem::Attribute:
        //: Help window notice: %1 the help file's path, %2 an HTML attribute's name, %3 a line number.
        return QCoreApplication::translate(
                   "THelpFile", "The help file %1 has the attribute %2 on line %3, which help pages do not use.")
            .arg(path, check.What)
            .arg(check.Line);
    case THelpMarkup::TProblem::Nesting:
        //: Help window notice: %1 the help file's path, %2 how deep elements may nest, %3 a line number.
        return QCoreApplication::translate("THelpFile", "The help file %1 nests elements more than %2 deep on line %3.")
            .arg(path)
            .arg(THelpMarkup::MaxNesting)
            .arg(check.Line);
    case THelpMarkup::TProblem::Word:
        //: Help window notice: %1 the help file's path, %2 the longest word allowed, %3 a line number.
        return QCoreApplication::translate("THelpFile",
                                           "The help file %1 has a word of more than %2 letters on line %3.")
            .arg(path)
            .arg(THelpMarkup::MaxWord)
            .arg(check.Line);
    case THelpMarkup::TProblem::None:
        break;
    }
    return {};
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
    int line = 1;          // the line of `counted`
    qsizetype counted = 0; // lines are counted up to here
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
        line += int(QStringView(text).mid(counted, body - counted).count(QLatin1Char('\n')));
        counted = body;
        const QString html = text.mid(body, end - body);
        if (const THelpMarkup::TCheck check = THelpMarkup::Check(html, line);
            check.Problem != THelpMarkup::TProblem::None) {
            help.AllTopics.clear();
            help.Failure = MarkupNotice(check, path);
            return help;
        }
        TTopic topic;
        topic.Id = tag.captured(1);
        topic.Context = tag.captured(2).toUInt();
        topic.Html = html;
        topic.Title = WithoutDirectionMarks(
            QTextDocumentFragment::fromHtml(heading.match(topic.Html).captured(1)).toPlainText().simplified());
        help.AllTopics << topic;
        at = end + sectionEnd.size();
    }
    // Two topics by one name or number would make a link or a request
    // ambiguous.
    QSet<QString> ids;
    QSet<unsigned> contexts;
    for (const TTopic &topic : help.AllTopics) {
        QString twice;
        if (ids.contains(topic.Id))
            //: Help window notice: %1 the help file's path, %2 a topic's name.
            twice = QCoreApplication::translate("THelpFile", "The help file %1 has two topics named %2.")
                        .arg(path, topic.Id);
        else if (topic.Context != 0 && contexts.contains(topic.Context))
            //: Help window notice: %1 the help file's path, %2 a topic number.
            twice = QCoreApplication::translate("THelpFile", "The help file %1 has two topics numbered %2.")
                        .arg(path)
                        .arg(topic.Context);
        if (!twice.isEmpty()) {
            help.AllTopics.clear();
            help.Failure = twice;
            return help;
        }
        ids.insert(topic.Id);
        contexts.insert(topic.Context);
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
