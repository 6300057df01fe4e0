#include "import/AddressScan.h"

#include "core/Literals.h"

#include <algorithm>
#include <array>

namespace varlo {

namespace {

constexpr qsizetype kLongestQuoted = 128; // a quoted name, or a quoted part before the "@"

// Marks without a width of their own, which come along when text is copied from a web page or stands behind a picture.
bool IsInvisible(char32_t c) {
    return c == 0xAD || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x2066 && c <= 0x2069) ||
           (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || c == 0x2060 || c == 0xFEFF;
}

// Writing without blanks between words: where it meets Latin letters, another word begins.
bool IsEastAsian(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsWord(char32_t c) {
    if (c < 0x80)
        return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
    return QChar::isLetterOrNumber(c) || QChar::isMark(c) || IsInvisible(c);
}

// What the standards allow before the "@" without quotes, but for the bar, which parts columns.
bool IsLocal(char32_t c) {
    return IsWord(c) ||
           (c < 0x80 && QStringView(u".!#$%&'*+-/=?^_`{}~").contains(QChar(static_cast<char16_t>(c))));
}

bool IsDomain(char32_t c) {
    return IsWord(c) || c == U'.' || c == U'-' || c == U'_';
}

// The character that ends before `end`, or begins at `start`; two units for one beyond the first 65,536.
char32_t Before(QStringView text, qsizetype end, qsizetype from) {
    const QChar last = text[end - 1];
    if (last.isLowSurrogate() && end - 2 >= from && text[end - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[end - 2], last);
    return last.unicode();
}

char32_t Behind(QStringView text, qsizetype start) {
    const QChar first = text[start];
    if (first.isHighSurrogate() && start + 1 < text.size() && text[start + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(first, text[start + 1]);
    return first.unicode();
}

// Between Latin letters and writing without blanks no address goes on: `outer` is farther from the "@".
bool IsBorder(char32_t outer, char32_t inner) {
    return IsEastAsian(outer) && inner < 0x80 && IsWord(inner);
}

// "email=" before an address is not a part of it.
bool IsKey(QStringView word) {
    constexpr std::array keys{u"email", u"e-mail",  u"mail", u"mailto",    u"to",   u"cc",   u"bcc",
                              u"from",  u"address", u"addr", u"recipient", u"user", u"login"};
    return std::any_of(keys.begin(), keys.end(),
                       [&](QStringView key) { return word.compare(key, Qt::CaseInsensitive) == 0; });
}

// "5@2.50" is a price, "logo@2x.png" a picture.
bool IsNoAddress(QStringView local, QStringView domain) {
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const QStringView last = domain.sliced(domain.lastIndexOf(u'.') + 1);
    if (!last.isEmpty() && isDigit(last.front()))
        return std::all_of(local.begin(), local.end(), isDigit);
    const bool isScale = domain.size() > 3 && isDigit(domain[0]) && domain.sliced(1).startsWith(u"x.");
    return isScale && QStringView(u"png jpg jpeg gif webp svg").contains(last);
}

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

} // namespace

std::optional<QString> AddressScan::Next() {
    while (at_ < text_.size()) {
        const qsizetype at = text_.indexOf(u'@', at_);
        if (at < 0)
            break;
        if (auto found = At(at))
            return found;
    }
    at_ = text_.size();
    return std::nullopt;
}

qsizetype AddressScan::LocalStart(qsizetype at) const {
    qsizetype start = at;
    char32_t last = 0;
    const bool isLatin = at + 1 < text_.size() && text_[at + 1].unicode() < 0x80; // the domain is
    while (start > at_) {
        const char32_t c = Before(text_, start, at_);
        if (!IsLocal(c) || (isLatin && IsBorder(c, last)))
            break;
        start -= QChar::requiresSurrogates(c) ? 2 : 1;
        last = c;
    }
    return start;
}

qsizetype AddressScan::DomainEnd(qsizetype start) const {
    qsizetype end = start;
    char32_t last = 0;
    while (end < text_.size()) {
        const char32_t c = Behind(text_, end);
        if (!IsDomain(c) || IsBorder(c, last))
            break;
        end += QChar::requiresSurrogates(c) ? 2 : 1;
        last = c;
    }
    return end;
}

// Where the quotation mark before `from` stands, near by; -1 when there is none.
qsizetype AddressScan::OpeningQuote(qsizetype from) const {
    const qsizetype nearest = qMax(at_, from - kLongestQuoted);
    const qsizetype found = text_.sliced(nearest, from - nearest).lastIndexOf(u'"');
    return found < 0 ? -1 : nearest + found;
}

// Where the quotation mark behind `at` stands, near by; -1 when there is none.
qsizetype AddressScan::ClosingQuote(qsizetype at) const {
    const qsizetype found = text_.sliced(at, qMin(kLongestQuoted, text_.size() - at)).indexOf(u'"');
    return found < 0 ? -1 : at + found;
}

// An "@" that stands in quotes, or right behind them: of a quoted part before an "@" all of it is the find, of a
// quoted display name nothing is. Nothing found and at_ unmoved: it is like any other "@".
std::optional<QString> AddressScan::Quoted(qsizetype at) {
    const bool isBehind = at > at_ && text_[at - 1] == u'"';
    const qsizetype close = isBehind ? at - 1 : ClosingQuote(at);
    const qsizetype open = close < 0 ? -1 : OpeningQuote(isBehind ? close : at);
    if (open < 0)
        return std::nullopt;
    if (close + 1 < text_.size() && text_[close + 1] == u'@') {
        at_ = DomainEnd(close + 2);
        return Clean(open, at_);
    }
    if (IsDisplayName(close))
        at_ = close + 1;
    return std::nullopt;
}

// Several "@" in one word are one find, and so are brackets with a number behind the "@".
qsizetype AddressScan::EndOfMany(qsizetype end) const {
    const QStringView literal = text_.sliced(end, qMin(kLongestQuoted, text_.size() - end));
    if (text_[end - 1] == u'@' && literal.startsWith(u'[') && literal.contains(u']'))
        return end + literal.indexOf(u']') + 1;
    while (end < text_.size() && text_[end] == u'@')
        end = DomainEnd(end + 1);
    return end;
}

// Whether an address in brackets follows: what ends at `end` is the name beside it.
bool AddressScan::IsDisplayName(qsizetype end) const {
    QStringView rest = text_.sliced(end, qMin(kLongestQuoted * 2, text_.size() - end));
    while (!rest.isEmpty() && QStringView(u"\"')\u201D\u2019").contains(rest.front()))
        rest = rest.sliced(1);
    while (!rest.isEmpty() && IsBlank(rest.front()))
        rest = rest.sliced(1);
    if (!rest.startsWith(u'<'))
        return false;
    const qsizetype close = rest.indexOf(u'>');
    return close > 0 && rest.first(close).contains(u'@');
}

// "https://anna@host/", "https://anna:secret@host/": `start` is where the part before the "@" begins.
bool AddressScan::IsOfWebAddress(qsizetype start) const {
    const qsizetype nearest = qMax(at_, start - kLongestQuoted);
    const QStringView before = text_.sliced(nearest, start - nearest);
    const qsizetype slashes = before.lastIndexOf(u"://");
    if (slashes < 0)
        return before.endsWith(u"cid:") || before.endsWith(u"mid:") || before.endsWith(u"sip:");
    const QStringView user = before.sliced(slashes + 3);
    return std::all_of(user.begin(), user.end(),
                       [](QChar c) { return IsWord(c.unicode()) || c == u':' || c == u'.' || c == u'-'; });
}

// Without what only touches it: signs and bullets, "email=", the path of a web address.
AddressScan::Span AddressScan::TrimLocal(Span local) const {
    const QStringView all = text_.sliced(local.Start, local.End - local.Start);
    const qsizetype path = all.startsWith(u"//") ? all.lastIndexOf(u'/') + 1 : 0;
    const qsizetype equals = qMax<qsizetype>(0, all.lastIndexOf(u'='));
    const QStringView before = all.first(equals);
    const auto isParting = [](QChar c) { return c == u'?' || c == u'&' || c == u'/'; };
    const auto key = std::find_if(before.rbegin(), before.rend(), isParting).base();
    local.Start += qMax(path, IsKey(QStringView(key, before.end())) ? equals + 1 : 0);
    const auto touches = [](QChar c) {
        return IsInvisible(c.unicode()) ||
               (c.unicode() < 0x80 && !IsWord(c.unicode()) && c != u'_' && c != u'~');
    };
    while (!local.IsEmpty() && touches(text_[local.Start]))
        ++local.Start;
    return local;
}

// The text without invisible marks.
QString AddressScan::Clean(qsizetype start, qsizetype end) const {
    QString text = text_.sliced(start, end - start).toString();
    text.removeIf([](QChar c) { return IsInvisible(c.unicode()); });
    return text;
}

std::optional<QString> AddressScan::At(qsizetype at) {
    const qsizetype before = at_;
    if (auto quoted = Quoted(at); quoted || at_ != before)
        return quoted;
    Span local{LocalStart(at), at};
    const bool isEncodedWord = text_.sliced(local.Start, at - local.Start).startsWith(u"=?");
    local = TrimLocal(local);
    const bool isNobodys = isEncodedWord || local.IsEmpty() || IsOfWebAddress(local.Start);
    qsizetype end = EndOfMany(DomainEnd(at + 1));
    const bool isName = IsDisplayName(end);
    at_ = qMax(end, at + 1);
    // The end of a sentence is not the end of an address; nor are the marks around "_anna@x.org_".
    while (end > at + 1 &&
           (QStringView(u".-_").contains(text_[end - 1]) || IsInvisible(text_[end - 1].unicode()))) {
        if (text_[end - 1] == u'_' && text_[local.Start] == u'_')
            ++local.Start;
        --end;
    }
    const bool isNothing =
        local.IsEmpty() || IsNoAddress(text_.sliced(local.Start, at - local.Start),
                                       text_.sliced(at + 1, qMax<qsizetype>(0, end - at - 1)));
    if (isNobodys || isName || isNothing)
        return std::nullopt;
    return Clean(local.Start, end);
}

} // namespace varlo
