// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "helpmarkup.h"

#include <QRegularExpression>
#include <QSet>

namespace {

const QSet<QString> Elements{"h1", "h2",     "h3",   "p",   "ul",    "ol", "li", "a",  "b", "i",
                             "em", "strong", "code", "pre", "table", "tr", "td", "th", "br"};
// Each allowed attribute, with the elements it may stand on.
const QSet<QString> Attributes{"a href", "ul data-dice", "p data-not-earned"};
// Elements that stand alone, with no closing tag to end their nesting.
const QSet<QString> Empty{"br"};

} // namespace

THelpMarkup::TCheck THelpMarkup::Check(const QString &html, int firstLine)
{
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9]*)([^<>]*)>"));
    static const QRegularExpression attribute(
        QStringLiteral("([A-Za-z][A-Za-z0-9-]*)\\s*(=\\s*(\"[^\"]*\"|'[^']*'|[^\\s>]+))?"));
    int line = firstLine;
    qsizetype counted = 0; // the offset up to which lines are counted
    const auto lineAt = [&](qsizetype at) {
        line += int(QStringView(html).mid(counted, at - counted).count(QLatin1Char('\n')));
        counted = at;
        return line;
    };
    int depth = 0;
    int word = 0;
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('<')) {
            word = 0;
            const QRegularExpressionMatch match =
                tag.match(html, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (!match.hasMatch())
                continue;
            const QString name = match.captured(2).toLower();
            if (!Elements.contains(name))
                return {TProblem::Element, name, lineAt(i)};
            if (match.captured(1).isEmpty()) {
                for (const QRegularExpressionMatch &a : attribute.globalMatch(match.captured(3))) {
                    const QString attributeName = a.captured(1).toLower();
                    if (!Attributes.contains(name + QLatin1Char(' ') + attributeName))
                        return {TProblem::Attribute, attributeName, lineAt(i)};
                }
                if (!Empty.contains(name) && ++depth > MaxNesting)
                    return {TProblem::Nesting, name, lineAt(i)};
            } else if (depth > 0) {
                --depth;
            }
            i = match.capturedEnd(0) - 1;
        } else if (c.isSpace()) {
            word = 0;
        } else if (++word > MaxWord) {
            return {TProblem::Word, html.mid(i - MaxWord, 20), lineAt(i)};
        }
    }
    return {};
}
