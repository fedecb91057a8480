// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "helpfile.h"

#include "excerpt.h"
#include "filebytes.h"
#include "helpmarkup.h"
#include "htmltokens.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>

namespace {
constexpr qint64 LargestFile = THelpFile::MaxFileSize;
constexpr int MostTopics = THelpFile::MaxTopics;
// How long the file may take to give its bytes.
constexpr std::chrono::milliseconds Patience{500};
// How much of a link's target a notice quotes.
constexpr qsizetype LongestQuote = 200;
// The longest topic name and number a section may carry.
constexpr qsizetype LongestId = 64;
constexpr qsizetype LongestContext = 9;

// The notices name the file in full: %1 is its path in each of them.
QString Notice(const char *sentence, const QString &path)
{
    return QCoreApplication::translate("THelpFile", sentence).arg(path);
}

// What is wrong with a topic's markup, in a sentence that names the file
// and the line.
QString MarkupNotice(const THelpMarkup::TCheck &check, const QString &path)
{
    // A sentence with the file, a number and the line, in that order.
    const auto counted = [&](const char *sentence, int number) {
        return QCoreApplication::translate("THelpFile", sentence)
            .arg(path, QString::number(number), QString::number(check.Line));
    };
    switch (check.Problem) {
    case THelpMarkup::TProblem::Element:
        //: Help window notice: %1 the help file's path, %2 an HTML element's name, %3 a line number.
        return QCoreApplication::translate(
                   "THelpFile", "The help file %1 has the element <%2> on line %3, which help pages do not use.")
            .arg(path, check.What, QString::number(check.Line));
    case THelpMarkup::TProblem::Attribute:
        //: Help window notice: %1 the help file's path, %2 an HTML attribute's name, %3 a line number.
        return QCoreApplication::translate(
                   "THelpFile", "The help file %1 has the attribute %2 on line %3, which help pages do not use.")
            .arg(path, check.What, QString::number(check.Line));
    case THelpMarkup::TProblem::Nesting:
        //: Help window notice: %1 the help file's path, %2 how deep elements may nest, %3 a line number.
        return counted(QT_TRANSLATE_NOOP("THelpFile", "The help file %1 nests elements more than %2 deep on line %3."),
                       THelpMarkup::MaxNesting);
    case THelpMarkup::TProblem::Tables:
        //: Help window notice: %1 the help file's path, %2 how deep tables may stand inside each other, %3 a line
        //: number.
        return counted(QT_TRANSLATE_NOOP("THelpFile", "The help file %1 nests tables more than %2 deep on line %3."),
                       THelpMarkup::MaxTableNesting);
    case THelpMarkup::TProblem::Word:
        //: Help window notice: %1 the help file's path, %2 the longest word allowed, %3 a line number.
        return counted(
            QT_TRANSLATE_NOOP("THelpFile", "The help file %1 has a word of more than %2 letters on line %3."),
            THelpMarkup::MaxWord);
    case THelpMarkup::TProblem::Elements:
        //: Help window notice: %1 the help file's path, %2 how many elements a topic may have, %3 a line number.
        return counted(
            QT_TRANSLATE_NOOP("THelpFile", "The help file %1 has more than %2 elements in one topic, on line %3."),
            THelpMarkup::MaxElements);
    case THelpMarkup::TProblem::Cells:
        //: Help window notice: %1 the help file's path, %2 how many table cells a topic may have, %3 a line number.
        return counted(
            QT_TRANSLATE_NOOP("THelpFile", "The help file %1 has more than %2 table cells in one topic, on line %3."),
            THelpMarkup::MaxCells);
    case THelpMarkup::TProblem::Line:
        //: Help window notice: %1 the help file's path, %2 how many characters may stand between two line breaks, %3 a
        //: line number.
        return counted(
            QT_TRANSLATE_NOOP("THelpFile",
                              "The help file %1 has more than %2 characters without a line break on line %3."),
            THelpMarkup::MaxLine);
    case THelpMarkup::TProblem::Page:
        //: Help window notice: %1 the help file's path, %2 how many characters a topic may have, %3 a line number.
        return counted(
            QT_TRANSLATE_NOOP("THelpFile", "The help file %1 has more than %2 characters in one topic, on line %3."),
            THelpMarkup::MaxPage);
    case THelpMarkup::TProblem::Unfinished:
        //: Help window notice: %1 the help file's path, %2 a line number.
        return QCoreApplication::translate("THelpFile", "The help file %1 has a tag on line %2 that never ends.")
            .arg(path, QString::number(check.Line));
    case THelpMarkup::TProblem::Tag:
        //: Help window notice: %1 the help file's path, %2 a line number.
        return QCoreApplication::translate(
                   "THelpFile", "The help file %1 has a tag with too many or too long attributes on line %2.")
            .arg(path, QString::number(check.Line));
    case THelpMarkup::TProblem::Blocks:
        //: Help window notice: %1 the help file's path, %2 how many paragraphs, list items, cells and lines a topic
        //: may have in all, %3 a line number.
        return counted(QT_TRANSLATE_NOOP("THelpFile", "The help file %1 has more than %2 paragraphs, list items, "
                                                      "cells and lines in one topic, on line %3."),
                       THelpMarkup::MaxBlocks);
    case THelpMarkup::TProblem::None:
        break;
    }
    return {};
}

// Whether `text` is a topic's name: a few lower-case letters, digits and
// dashes.
bool IsId(const QString &text)
{
    if (text.isEmpty() || text.size() > LongestId)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
               || c == QLatin1Char('-');
    });
}

// The name and number of the topic that a start tag begins: a section
// with an id and perhaps a context number, and nothing else.
bool IsTopic(const THtmlTokens::TToken &tag, QString &id, unsigned &context)
{
    if (tag.Name != QLatin1String("section"))
        return false;
    id.clear();
    context = 0;
    for (const THtmlTokens::TAttribute &attribute : tag.Attributes) {
        if (attribute.Name == QLatin1String("id") && id.isEmpty() && IsId(attribute.Value)) {
            id = attribute.Value;
        } else if (attribute.Name == QLatin1String("data-context") && context == 0 && !attribute.Value.isEmpty()
                   && attribute.Value.size() <= LongestContext
                   && std::all_of(attribute.Value.begin(), attribute.Value.end(),
                                  [](QChar c) { return c.isDigit() && c.unicode() < 0x80; })) {
            context = attribute.Value.toUInt();
        } else {
            return false;
        }
    }
    return !id.isEmpty();
}

} // namespace

THelpFile THelpFile::Read(const QString &path)
{
    THelpFile help;
    const TFileBytes file = ReadFileBytes(path, LargestFile, Patience);
    help.Stood = TStanding::NoFile;
    switch (file.Outcome) {
    case TFileBytes::TOutcome::Read:
        return Parse(file.Bytes, path);
    case TFileBytes::TOutcome::Missing:
        help.Stood = TStanding::Nothing;
        //: Help window notice: %1 is the help file's path.
        help.Failure = Notice(QT_TRANSLATE_NOOP("THelpFile", "The help file %1 does not exist."), path);
        break;
    case TFileBytes::TOutcome::LinkNowhere:
        //: Help window notice: %1 the help file's path, %2 where its link leads.
        help.Failure =
            QCoreApplication::translate("THelpFile", "The help file %1 is a link to %2, which does not exist.")
                .arg(path, Excerpt(file.LinkTarget, LongestQuote));
        break;
    case TFileBytes::TOutcome::LinkLoop:
        //: Help window notice: %1 the help file's path. The link leads to a link that leads back to it, and so on.
        help.Failure = Notice(QT_TRANSLATE_NOOP("THelpFile", "The help file %1 is a link in a loop of links."), path);
        break;
    case TFileBytes::TOutcome::Folder:
        //: Help window notice; %1 is the path of a folder with the help file's name.
        help.Failure = Notice(QT_TRANSLATE_NOOP("THelpFile", "The help file %1 is a folder, not a file."), path);
        break;
    case TFileBytes::TOutcome::Device:
        //: Help window notice; %1 is the path of a device or pipe with the help file's name.
        help.Failure =
            Notice(QT_TRANSLATE_NOOP("THelpFile", "The help file %1 is a device or a pipe, not a file."), path);
        break;
    case TFileBytes::TOutcome::Busy:
        help.Stood = TStanding::File;
        //: Help window notice: %1 is the help file's path. Another program has it open and asks others to wait.
        help.Failure = Notice(QT_TRANSLATE_NOOP("THelpFile", "The help file %1 is in use by another program."), path);
        break;
    case TFileBytes::TOutcome::Failed:
        help.Stood = TStanding::File;
        //: Help window notice: %1 is the help file's path, %2 the system's reason.
        help.Failure =
            QCoreApplication::translate("THelpFile", "The help file %1 cannot be read: %2.").arg(path, file.Reason);
        break;
    case TFileBytes::TOutcome::Slow:
        help.Stood = TStanding::File;
        //: Help window notice: %1 is the help file's path. Its disk or file system did not answer in time.
        help.Failure =
            Notice(QT_TRANSLATE_NOOP("THelpFile", "The help file %1 did not give its contents in time."), path);
        break;
    }
    return help;
}

THelpFile THelpFile::Parse(const QByteArray &bytes, const QString &path)
{
    THelpFile help;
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

    // One pass over the file: outside the topics only a section's start
    // counts; each topic is read by the page reader, which stops at its end.
    THtmlTokens tokens(text);
    for (THtmlTokens::TToken token = tokens.Next(); token.Kind != THtmlTokens::TToken::TKind::End;
         token = tokens.Next()) {
        TTopic topic;
        if (token.Kind != THtmlTokens::TToken::TKind::StartTag || !IsTopic(token, topic.Id, topic.Context))
            continue;
        if (help.AllTopics.size() == MostTopics) {
            help.AllTopics.clear();
            //: Help window notice: %1 the help file's path, %2 how many topics a help file may have, %3 a line number.
            help.Failure =
                QCoreApplication::translate("THelpFile", "The help file %1 has more than %2 topics, on line %3.")
                    .arg(path, QString::number(MostTopics), QString::number(token.Line));
            return help;
        }
        THelpMarkup::TPage page = THelpMarkup::Read(tokens);
        if (page.Check.Problem != THelpMarkup::TProblem::None) {
            help.AllTopics.clear();
            help.Failure = MarkupNotice(page.Check, path);
            return help;
        }
        if (!page.Closed)
            break; // a topic without its end is no topic
        topic.Title = page.Title;
        topic.Html = std::move(page.Html);
        help.AllTopics << topic;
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
                        .arg(path, QString::number(topic.Context));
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
