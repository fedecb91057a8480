// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "helpmarkup.h"

#include "excerpt.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using TToken = THtmlTokens::TToken;
using TKind = TToken::TKind;

// The elements a help page may hold; Text stands for a run of text.
enum class TElement : unsigned char {
    Text,
    H1,
    H2,
    H3,
    P,
    Ul,
    Ol,
    Li,
    A,
    B,
    I,
    Em,
    Strong,
    Code,
    Pre,
    Table,
    Tr,
    Td,
    Th,
    Br,
};
constexpr std::array<const char *, 20> Names{"",  "h1", "h2",     "h3",   "p",   "ul",    "ol", "li", "a",  "b",
                                             "i", "em", "strong", "code", "pre", "table", "tr", "td", "th", "br"};

// The element of that name, or Text for one a help page does not use.
TElement ElementNamed(QStringView name)
{
    for (std::size_t i = 1; i < Names.size(); ++i) {
        if (name == QLatin1String(Names[i]))
            return TElement(i);
    }
    return TElement::Text;
}

QLatin1String NameOf(TElement element)
{
    return QLatin1String(Names[std::size_t(element)]);
}

// Elements that start a new line: a word or a line ends at each of them.
bool IsBlock(TElement element)
{
    switch (element) {
    case TElement::A:
    case TElement::B:
    case TElement::I:
    case TElement::Em:
    case TElement::Strong:
    case TElement::Code:
    case TElement::Text:
        return false;
    default:
        return true;
    }
}

// The attributes a help page uses, each on its one element.
bool IsAccepted(TElement element, const QString &attribute)
{
    return (element == TElement::A && attribute == QLatin1String("href"))
           || (element == TElement::Ul && attribute == QLatin1String("data-dice"))
           || (element == TElement::P && attribute == QLatin1String("data-not-earned"));
}

// How much of a name or a word a notice quotes.
constexpr qsizetype QuotedName = 32;
constexpr qsizetype QuotedWord = 20;
// How long a topic's title may be in a caption.
constexpr qsizetype LongestTitle = 100;

// One accepted element, or a run of text.
struct TNode {
    TElement Element = TElement::Text;
    QString Text;
    QList<THtmlTokens::TAttribute> Attributes;
    QList<int> Children;
};

// Spaces at which a line may not break: a word goes on through them.
bool BreaksLine(QChar c)
{
    const char16_t u = c.unicode();
    return c.isSpace() && u != 0x00A0 && u != 0x2007 && u != 0x202F;
}

void AppendEscaped(QString &escaped, const QString &text)
{
    for (QChar c : text) {
        if (c == QLatin1Char('&'))
            escaped += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            escaped += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            escaped += QLatin1String("&gt;");
        else if (c == QLatin1Char('"'))
            escaped += QLatin1String("&quot;");
        else
            escaped += c;
    }
}

class TReader {
public:
    explicit TReader(THtmlTokens &tokens) : Tokens(tokens) { Nodes.emplace_back(); }

    THelpMarkup::TPage Read();

private:
    using TProblem = THelpMarkup::TProblem;

    bool Start(const TToken &token);
    bool End(const TToken &token);
    bool AddText(const TToken &token);
    bool Character(QChar c);
    void EndLine()
    {
        Word = 0;
        WordStart.clear();
        SinceBreak = 0;
    }
    void Close()
    {
        if (Nodes[Open.back()].Element == TElement::Table)
            --Tables;
        else if (Nodes[Open.back()].Element == TElement::Pre)
            --Pres;
        Open.pop_back();
    }
    bool Refuse(TProblem problem, const QString &what)
    {
        Page.Check = {problem, what, LineNow};
        return false;
    }
    QString TextOf(int node) const;
    void Write(int node, QString &html, bool preformatted = false) const;

    THtmlTokens &Tokens;
    THelpMarkup::TPage Page;
    std::vector<TNode> Nodes; // the first is the topic itself
    std::vector<int> Open{0}; // the elements not yet closed, outermost first
    int LineNow = 0;
    int Elements = 0;
    int Blocks = 0;
    int Cells = 0;
    int Tables = 0;
    int Pres = 0;
    qsizetype Characters = 0;
    qsizetype SinceBreak = 0; // characters since the last line break
    int Word = 0;
    QString WordStart;
};

THelpMarkup::TPage TReader::Read()
{
    for (TToken token = Tokens.Next(); token.Kind != TKind::End; token = Tokens.Next()) {
        LineNow = token.Line;
        bool going = true;
        switch (token.Kind) {
        case TKind::Text:
            going = AddText(token);
            break;
        case TKind::StartTag:
            going = Start(token);
            break;
        case TKind::EndTag:
            if (token.Name == QLatin1String("section")) {
                Page.Closed = true;
                going = false;
            } else {
                going = End(token);
            }
            break;
        case TKind::Unfinished:
            going = Refuse(TProblem::Unfinished, QString());
            break;
        case TKind::Comment:
        case TKind::End:
            break;
        }
        if (!going)
            break;
    }
    if (Page.Check.Problem != TProblem::None || !Page.Closed)
        return Page;
    Write(0, Page.Html);
    for (int node = 1; node < int(Nodes.size()); ++node) {
        if (Nodes[node].Element == TElement::H1) {
            Page.Title = Excerpt(TextOf(node), LongestTitle);
            break;
        }
    }
    return Page;
}

bool TReader::Start(const TToken &token)
{
    const TElement element = ElementNamed(token.Name);
    if (element == TElement::Text)
        return Refuse(TProblem::Element, Excerpt(token.Name, QuotedName));
    TNode node;
    node.Element = element;
    for (const THtmlTokens::TAttribute &attribute : token.Attributes) {
        if (!IsAccepted(element, attribute.Name))
            return Refuse(TProblem::Attribute, Excerpt(attribute.Name, QuotedName));
        const bool again = std::any_of(node.Attributes.begin(), node.Attributes.end(),
                                       [&attribute](const auto &had) { return had.Name == attribute.Name; });
        if (again)
            continue;
        Characters += attribute.Value.size();
        node.Attributes << attribute;
    }
    if (token.Overflow)
        return Refuse(TProblem::Tag, QString());
    if (++Elements > THelpMarkup::MaxElements)
        return Refuse(TProblem::Elements, QString());
    if (IsBlock(element) && ++Blocks > THelpMarkup::MaxBlocks)
        return Refuse(TProblem::Blocks, QString());
    if (Characters > THelpMarkup::MaxPage)
        return Refuse(TProblem::Page, QString());
    if (IsBlock(element))
        EndLine();

    // What a new element ends, as in HTML: a paragraph or item the one
    // before it, a cell the cell before it, a row the row before it.
    const auto top = [this] { return Nodes[Open.back()].Element; };
    const bool cell = element == TElement::Td || element == TElement::Th;
    if ((element == TElement::P || element == TElement::Li) && top() == element)
        Close();
    if ((cell || element == TElement::Tr) && (top() == TElement::Td || top() == TElement::Th))
        Close();
    if (element == TElement::Tr && top() == TElement::Tr)
        Close();

    const int parent = Open.back();
    const int index = int(Nodes.size());
    Nodes.push_back(std::move(node));
    Nodes[parent].Children << index;
    if (element == TElement::Br)
        return true;
    Open.push_back(index);
    if (int(Open.size()) - 1 > THelpMarkup::MaxNesting)
        return Refuse(TProblem::Nesting, QString());
    if (element == TElement::Table && ++Tables > THelpMarkup::MaxTableNesting)
        return Refuse(TProblem::Tables, QString());
    if (element == TElement::Pre)
        ++Pres;
    if (cell && ++Cells > THelpMarkup::MaxCells)
        return Refuse(TProblem::Cells, QString());
    return true;
}

bool TReader::End(const TToken &token)
{
    const TElement element = ElementNamed(token.Name);
    if (element == TElement::Text)
        return Refuse(TProblem::Element, Excerpt(token.Name, QuotedName));
    if (IsBlock(element))
        EndLine();
    // An end tag closes its element and what is still open inside it; one
    // whose element is not open ends nothing.
    for (qsizetype i = qsizetype(Open.size()) - 1; i > 0; --i) {
        if (Nodes[Open[i]].Element == element) {
            while (qsizetype(Open.size()) > i)
                Close();
            break;
        }
    }
    return true;
}

bool TReader::AddText(const TToken &token)
{
    const QStringView raw = token.Raw;
    for (qsizetype i = 0; i < raw.size();) {
        const THtmlTokens::TReference reference = THtmlTokens::Reference(raw, i);
        if (reference.Length > 0) {
            for (QChar c : reference.Characters) {
                if (!Character(c))
                    return false;
            }
            i += reference.Length;
            continue;
        }
        // A line ends in CR, LF or CR LF; the page is given LF alone.
        QChar c = raw[i++];
        if (c == QLatin1Char('\r') && i < raw.size() && raw[i] == QLatin1Char('\n'))
            continue;
        if (c == QLatin1Char('\r'))
            c = QLatin1Char('\n');
        if (!Character(c))
            return false;
        if (c == QLatin1Char('\n'))
            ++LineNow;
    }
    return true;
}

// Takes one character of text into the page, cleaned: control characters
// and separators that Qt would take for line breaks become spaces, marks
// that show nothing are left out.
bool TReader::Character(QChar c)
{
    char16_t u = c.unicode();
    if (u == u'\r' || u == 0xFEFF || u == 0xFFFE || u == 0xFFFF)
        return true;
    if ((u < 0x20 && u != u'\t' && u != u'\n') || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029)
        u = u' ';
    c = QChar(u);
    if (BreaksLine(c)) {
        Word = 0;
        WordStart.clear();
    } else {
        if (WordStart.size() < QuotedWord)
            WordStart += c;
        if (++Word > THelpMarkup::MaxWord)
            return Refuse(TProblem::Word, Excerpt(WordStart, QuotedWord));
    }
    if (u == u'\n' && Pres > 0) {
        SinceBreak = 0;
        // Each line of preformatted text is one more line of the layout.
        if (++Blocks > THelpMarkup::MaxBlocks)
            return Refuse(TProblem::Blocks, QString());
    } else if (++SinceBreak > THelpMarkup::MaxLine)
        return Refuse(TProblem::Line, QString());
    if (++Characters > THelpMarkup::MaxPage)
        return Refuse(TProblem::Page, QString());

    TNode &parent = Nodes[Open.back()];
    if (parent.Children.isEmpty() || Nodes[parent.Children.last()].Element != TElement::Text) {
        parent.Children << int(Nodes.size());
        Nodes.emplace_back(); // a reference into Nodes is not used after this
    }
    Nodes[Nodes[Open.back()].Children.last()].Text += c;
    return true;
}

QString TReader::TextOf(int node) const
{
    QString text = Nodes[node].Text;
    for (int child : Nodes[node].Children)
        text += TextOf(child);
    return text;
}

void TReader::Write(int node, QString &html, bool preformatted) const
{
    const TNode &here = Nodes[node];
    if (node != 0 && here.Element == TElement::Text && preformatted) {
        // Qt makes each line of a preformatted block a block of its own, and
        // inside a list each new block costs in proportion to the list: the
        // lines are written as line breaks inside one block instead.
        const QStringList lines = here.Text.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                html += QLatin1String("<br>");
            AppendEscaped(html, lines[i]);
        }
        return;
    }
    if (node != 0 && here.Element == TElement::Text) {
        AppendEscaped(html, here.Text);
        return;
    }
    if (node != 0) {
        html += QLatin1Char('<');
        html += NameOf(here.Element);
        for (const THtmlTokens::TAttribute &attribute : here.Attributes) {
            html += QLatin1Char(' ');
            html += attribute.Name;
            html += QLatin1String("=\"");
            AppendEscaped(html, attribute.Value);
            html += QLatin1Char('"');
        }
        html += QLatin1Char('>');
        if (here.Element == TElement::Br)
            return;
    }
    for (int child : here.Children)
        Write(child, html, preformatted || here.Element == TElement::Pre);
    if (node != 0) {
        html += QLatin1String("</");
        html += NameOf(here.Element);
        html += QLatin1Char('>');
    }
}

} // namespace

THelpMarkup::TPage THelpMarkup::Read(THtmlTokens &tokens)
{
    return TReader(tokens).Read();
}
