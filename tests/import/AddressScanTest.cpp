#include "import/AddressScan.h"

#include "core/Literals.h"
#include "support/Printers.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace varlo::test {
namespace {

QStringList Scan(const QString &text) {
    QStringList found;
    AddressScan scan(text);
    while (const auto address = scan.Next())
        found << *address;
    return found;
}

const QString kAnna = u"anna@example.org"_s;
const QStringList kOnlyAnna{kAnna};

TEST(AddressScanTest, FindsNothingWhereNothingIs) {
    for (const QString &text : {u""_s, u"@"_s, u"@@@"_s, u"meet me @ noon"_s, u"no address"_s, u"a @ b.cd"_s})
        EXPECT_EQ(Scan(text), QStringList()) << text.toStdString();
}

TEST(AddressScanTest, LeavesWhatOnlyTouchesAnAddress) {
    for (const QString &text : {u"anna@example.org"_s,
                                u"<anna@example.org>"_s,
                                u"<<anna@example.org>>"_s,
                                u"(anna@example.org)"_s,
                                u"[anna@example.org]"_s,
                                u"{anna@example.org}"_s,
                                u"\"anna@example.org\""_s,
                                u"'anna@example.org'"_s,
                                u"\u201Canna@example.org\u201D"_s,
                                u"`anna@example.org`"_s,
                                u"*anna@example.org*"_s,
                                u"_anna@example.org_"_s,
                                u"__anna@example.org__."_s,
                                u"|anna@example.org|"_s,
                                u"Anna|anna@example.org|x"_s,
                                u"- anna@example.org"_s,
                                u"-anna@example.org"_s,
                                u"+anna@example.org"_s,
                                u"\u2022anna@example.org"_s,
                                u"anna@example.org."_s,
                                u"anna@example.org..."_s,
                                u"anna@example.org,"_s,
                                u"anna@example.org;"_s,
                                u"anna@example.org!"_s,
                                u"anna@example.org?"_s,
                                u"anna@example.org:"_s,
                                u"anna@example.org's"_s,
                                u"Mail:anna@example.org"_s,
                                u"&lt;anna@example.org&gt;"_s,
                                u"...anna@example.org"_s,
                                u"\u200Banna@example.org\u200B."_s,
                                u"an\u00ADna@exam\u200Bple.org"_s,
                                u"\tanna@example.org\t"_s,
                                u"\u2709\uFE0Fanna@example.org"_s,
                                u"\u2068anna@example.org\u2069"_s})
        EXPECT_EQ(Scan(text), kOnlyAnna) << text.toStdString();
}

TEST(AddressScanTest, TakesTheAddressOfALink) {
    for (const QString &text :
         {u"mailto:anna@example.org"_s, u"mailto:anna@example.org?subject=Hello%20you"_s,
          u"MAILTO:anna@example.org"_s, u"mailto://anna.html/anna@example.org"_s,
          u"https://x.org/leave?email=anna@example.org&id=5"_s, u"https://x.org/leave/anna@example.org/now"_s,
          u"email=anna@example.org"_s, u"?to=anna@example.org"_s, u"<a href='mailto:anna@example.org'>"_s})
        EXPECT_EQ(Scan(text), kOnlyAnna) << text.toStdString();
    EXPECT_EQ(Scan(u"mailto:anna@example.org,bo@example.org?subject=Hi&cc=cy@example.org"_s),
              (QStringList{kAnna, u"bo@example.org"_s, u"cy@example.org"_s}));
}

TEST(AddressScanTest, TakesTheAddressBesideADisplayName) {
    for (const QString &text :
         {u"Anna <anna@example.org>"_s, u"\"Smith, Anna\" <anna@example.org>"_s,
          u"anna@example.org <anna@example.org>"_s, u"\"anna@example.org\" <anna@example.org>"_s,
          u"'anna@example.org' <anna@example.org>"_s, u"anna@example.org<mailto:anna@example.org>"_s,
          u"\"Anna (work@home)\" <anna@example.org>"_s, u"=?utf-8?Q?Anna_M=C3=BCller?= <anna@example.org>"_s,
          u"=?utf-8?Q?anna@home?= <anna@example.org>"_s, u"anna@example.org (Anna)"_s})
        EXPECT_EQ(Scan(text), kOnlyAnna) << text.toStdString();
}

TEST(AddressScanTest, TakesAllOfAGroup) {
    EXPECT_EQ(Scan(u"Friends: anna@example.org, Bo <bo@example.org>;Team:cy@example.org,dan@example.org;"_s),
              (QStringList{kAnna, u"bo@example.org"_s, u"cy@example.org"_s, u"dan@example.org"_s}));
    EXPECT_EQ(Scan(u"anna@example.org/bo@example.org&cy@example.org"_s),
              (QStringList{kAnna, u"bo@example.org"_s, u"cy@example.org"_s}));
}

// The part that would do alone is somebody else's address.
TEST(AddressScanTest, NeverTakesAPartOfAnAddress) {
    for (const QString &text :
         {u"anna+news@example.org"_s, u"o'neill@example.org"_s, u"a&b@example.org"_s,
          u"anna/bo@example.org"_s, u"a%b@example.org"_s, u"x=y@example.org"_s,
          u"bounce+anna=example.com@example.org"_s, u"a!b@example.org"_s, u"\"anna, smith\"@example.org"_s,
          u"\"anna@home\"@example.org"_s, u"\"a b@c d\"@example.org"_s, u"anna@home@example.org"_s,
          u"anna@[192.0.2.1]"_s, u"anna@localhost"_s, u"anna@example..org"_s, u"anna@"_s})
        EXPECT_EQ(Scan(text), QStringList{text}) << text.toStdString();
}

TEST(AddressScanTest, PassesOverWhatIsNobodysAddress) {
    for (const QString &text : {u"@anna.smith"_s, u"follow @anna.smith now"_s, u"https://anna@example.org/"_s,
                                u"ftp://anna:secret@example.org"_s, u"https://medium.com/@anna.smith"_s,
                                u"cid:image001.png@01D8.5A"_s, u"sip:anna@example.org"_s, u"5@2.50 each"_s,
                                u"3@1.5kg"_s, u"logo@2x.png"_s, u"@anna@social.example"_s})
        EXPECT_EQ(Scan(text), QStringList()) << text.toStdString();
}

TEST(AddressScanTest, KnowsLettersOfAllAlphabets) {
    for (const QString &text :
         {u"anna@m\u00FCller.de"_s, u"j\u00F6rg@example.org"_s, u"\u7528\u6237@\u4F8B\u5B50.\u516C\u53F8"_s,
          u"\u7528\u62371@\u4F8B\u5B50.\u516C\u53F8"_s, u"\u043F\u043E@\u043F\u0440\u0438.\u0440\u0444"_s,
          u"\U00020000\U00020001@\u4F8B\u5B50.\u516C\u53F8"_s, u"anna@xn--mller-kva.de"_s})
        EXPECT_EQ(Scan(text), QStringList{text}) << text.toStdString();
}

TEST(AddressScanTest, FindsLatinAddressesInWritingWithoutBlanks) {
    EXPECT_EQ(Scan(u"\u8054\u7CFBanna@example.org\u5427"_s), kOnlyAnna);
    EXPECT_EQ(Scan(u"\u30E1\u30FC\u30EB\uFF1Aanna@example.org\u3002"_s), kOnlyAnna);
}

TEST(AddressScanTest, TakesEachAddressOfALongLine) {
    QString text;
    QStringList expected;
    for (int i = 0; i < 1000; ++i) {
        expected << u"user%1@example.org"_s.arg(i);
        text += expected.last() + (i % 2 == 0 ? u", "_s : u";"_s);
    }
    EXPECT_EQ(Scan(text), expected);
}

TEST(AddressScanTest, FindsOneAddressInAMillionCharacters) {
    const QString noise = u"lorem ipsum "_s.repeated(50000);
    EXPECT_EQ(Scan(noise + u" anna@example.org "_s + noise), kOnlyAnna);
}

} // namespace
} // namespace varlo::test
