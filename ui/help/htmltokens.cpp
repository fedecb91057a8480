// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "htmltokens.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

bool IsLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// Space as HTML counts it between a tag's parts.
bool IsTagSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')
           || c == QLatin1Char('\f');
}

// The named references a help file may use: the marks of the languages we
// write in, and what their typography needs. Any other name stays text.
constexpr std::array<std::pair<const char *, char16_t>, 60> Names{{
    {"AElig", 0x00C6},  {"Aacute", 0x00C1}, {"Agrave", 0x00C0}, {"Auml", 0x00C4},   {"Ccedil", 0x00C7},
    {"Eacute", 0x00C9}, {"Egrave", 0x00C8}, {"Ntilde", 0x00D1}, {"Ouml", 0x00D6},   {"Uuml", 0x00DC},
    {"aacute", 0x00E1}, {"acirc", 0x00E2},  {"agrave", 0x00E0}, {"amp", 0x0026},    {"apos", 0x0027},
    {"auml", 0x00E4},   {"bdquo", 0x201E},  {"bull", 0x2022},   {"ccedil", 0x00E7}, {"copy", 0x00A9},
    {"deg", 0x00B0},    {"divide", 0x00F7}, {"eacute", 0x00E9}, {"ecirc", 0x00EA},  {"egrave", 0x00E8},
    {"euml", 0x00EB},   {"euro", 0x20AC},   {"gt", 0x003E},     {"hellip", 0x2026}, {"iacute", 0x00ED},
    {"icirc", 0x00EE},  {"iexcl", 0x00A1},  {"iquest", 0x00BF}, {"iuml", 0x00EF},   {"laquo", 0x00AB},
    {"ldquo", 0x201C},  {"lsaquo", 0x2039}, {"lsquo", 0x2018},  {"lt", 0x003C},     {"mdash", 0x2014},
    {"middot", 0x00B7}, {"minus", 0x2212},  {"nbsp", 0x00A0},   {"ndash", 0x2013},  {"ntilde", 0x00F1},
    {"oacute", 0x00F3}, {"ocirc", 0x00F4},  {"ouml", 0x00F6},   {"quot", 0x0022},   {"raquo", 0x00BB},
    {"rdquo", 0x201D},  {"reg", 0x00AE},    {"rsaquo", 0x203A}, {"rsquo", 0x2019},  {"sbquo", 0x201A},
    {"szlig", 0x00DF},  {"times", 0x00D7},  {"uacute", 0x00FA}, {"ucirc", 0x00FB},  {"uuml", 0x00FC},
}};

// The longest reference worth reading: "&#x10FFFF;" and the names above fit.
constexpr qsizetype LongestReference = 12;

} // namespace

THtmlTokens::TReference THtmlTokens::Reference(QStringView text, qsizetype at)
{
    if (at >= text.size() || text[at] != QLatin1Char('&'))
        return {};
    const qsizetype end = text.mid(at, LongestReference).indexOf(QLatin1Char(';'));
    if (end < 2)
        return {};
    const QStringView name = text.mid(at + 1, end - 1);
    const qsizetype length = end + 1;
    if (name.startsWith(QLatin1Char('#'))) {
        const bool hex = name.size() > 1 && (name[1] == QLatin1Char('x') || name[1] == QLatin1Char('X'));
        const QStringView digits = name.mid(hex ? 2 : 1);
        bool ok = !digits.isEmpty();
        for (QChar c : digits)
            ok = ok && (c.isDigit() || (hex && QStringLiteral("abcdefABCDEF").contains(c)));
        if (!ok)
            return {};
        const uint code = digits.toUInt(&ok, hex ? 16 : 10);
        // Out of range, a surrogate or the null character: nothing.
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return {QString(), length};
        return {QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1), length};
    }
    const auto found = std::find_if(Names.begin(), Names.end(),
                                    [&name](const auto &known) { return name == QLatin1String(known.first); });
    if (found == Names.end())
        return {};
    return {QString(QChar(found->second)), length};
}

QString THtmlTokens::Resolved(QStringView text)
{
    QString resolved;
    resolved.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const TReference reference = Reference(text, i);
        if (reference.Length > 0) {
            resolved += reference.Characters;
            i += reference.Length;
        } else {
            resolved += text[i++];
        }
    }
    return resolved;
}

int THtmlTokens::LineAt(qsizetype at)
{
    // A line ends in CR, LF or CR LF: an LF counts unless a CR stands
    // before it.
    for (qsizetype i = Counted; i < at; ++i) {
        if (Text[i] == QLatin1Char('\r')
            || (Text[i] == QLatin1Char('\n') && (i == 0 || Text[i - 1] != QLatin1Char('\r'))))
            ++Line;
    }
    Counted = at;
    return Line;
}

THtmlTokens::TToken THtmlTokens::Next()
{
    TToken token;
    if (At >= Text.size())
        return token;
    token.Line = LineAt(At);
    const qsizetype start = At;
    if (Text.mid(At, 4) == QLatin1String("<!--")) {
        // A comment the file does not close runs to its end.
        const qsizetype end = Text.indexOf(QLatin1String("-->"), At + 4);
        At = end < 0 ? Text.size() : end + 3;
        token.Kind = TToken::TKind::Comment;
        token.Raw = Text.mid(start, At - start);
        return token;
    }
    if (Text[At] == QLatin1Char('<') && At + 1 < Text.size() && IsLetter(Text[At + 1])) {
        token.Kind = TToken::TKind::StartTag;
        if (!ReadTag(token, At + 1))
            token.Kind = TToken::TKind::Unfinished;
        return token;
    }
    if (Text.mid(At, 2) == QLatin1String("</") && At + 2 < Text.size() && IsLetter(Text[At + 2])) {
        token.Kind = TToken::TKind::EndTag;
        if (!ReadTag(token, At + 2))
            token.Kind = TToken::TKind::Unfinished;
        token.Attributes.clear();
        return token;
    }
    // Text, up to the next "<" that may start a tag or a comment.
    qsizetype end = At + 1;
    for (;; ++end) {
        end = Text.indexOf(QLatin1Char('<'), end);
        if (end < 0) {
            end = Text.size();
            break;
        }
        if (end + 1 < Text.size()
            && (IsLetter(Text[end + 1]) || Text[end + 1] == QLatin1Char('/') || Text[end + 1] == QLatin1Char('!')))
            break;
    }
    At = end;
    token.Kind = TToken::TKind::Text;
    token.Raw = Text.mid(start, end - start);
    return token;
}

// Reads a tag's name from `nameStart` and its attributes up to the ">" that
// ends it, and moves past it; false when the text ends first.
bool THtmlTokens::ReadTag(TToken &token, qsizetype nameStart)
{
    const qsizetype size = Text.size();
    qsizetype i = nameStart;
    while (i < size && !IsTagSpace(Text[i]) && Text[i] != QLatin1Char('/') && Text[i] != QLatin1Char('>'))
        ++i;
    token.Name = Text.mid(nameStart, i - nameStart).toString().toLower();
    for (;;) {
        while (i < size && (IsTagSpace(Text[i]) || Text[i] == QLatin1Char('/')))
            ++i;
        if (i >= size) {
            At = size;
            return false;
        }
        if (Text[i] == QLatin1Char('>')) {
            At = i + 1;
            token.Raw = Text.mid(nameStart - 1, At - nameStart + 1);
            return true;
        }
        const qsizetype name = i++; // a name may start with "="
        while (i < size && !IsTagSpace(Text[i]) && Text[i] != QLatin1Char('/') && Text[i] != QLatin1Char('>')
               && Text[i] != QLatin1Char('='))
            ++i;
        const qsizetype nameEnd = i;
        qsizetype after = i;
        while (after < size && IsTagSpace(Text[after]))
            ++after;
        QStringView value;
        if (after < size && Text[after] == QLatin1Char('=')) {
            i = after + 1;
            while (i < size && IsTagSpace(Text[i]))
                ++i;
            qsizetype valueStart = i, valueEnd;
            if (i < size && (Text[i] == QLatin1Char('"') || Text[i] == QLatin1Char('\''))) {
                valueStart = i + 1;
                valueEnd = Text.indexOf(Text[i], valueStart);
                if (valueEnd < 0) {
                    At = size;
                    return false;
                }
                i = valueEnd + 1;
            } else {
                while (i < size && !IsTagSpace(Text[i]) && Text[i] != QLatin1Char('>'))
                    ++i;
                valueEnd = i;
            }
            value = Text.mid(valueStart, valueEnd - valueStart);
        }
        // Past what a tag keeps, the rest is only read over to the tag's end.
        if (token.Overflow)
            continue;
        if (token.Attributes.size() == MaxAttributes || nameEnd - name > MaxAttributeName
            || value.size() > MaxAttributeValue) {
            token.Overflow = true;
            continue;
        }
        token.Attributes << TAttribute{Text.mid(name, nameEnd - name).toString().toLower(), Resolved(value)};
    }
}
