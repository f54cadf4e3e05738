#include "integer_text.h"

#include <QtTest/QTest>

#include <limits>

class TestIntegerText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseInteger_data();
    void parseInteger();
    void fallbackAppliesOnlyToNonIntegers_data();
    void fallbackAppliesOnlyToNonIntegers();
};

namespace {

constexpr qint64 maxValue = std::numeric_limits<qint64>::max();
constexpr qint64 minValue = std::numeric_limits<qint64>::min();

void integer(const char *name, const QString &text, qint64 value)
{
    QTest::newRow(name) << text << true << value;
}

void notInteger(const char *name, const QString &text)
{
    QTest::newRow(name) << text << false << qint64(0);
}

} // namespace

void TestIntegerText::parseInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("value");

    integer("zero", QStringLiteral("0"), 0);
    integer("decimal", QStringLiteral("2575"), 2575);
    integer("leading zeros", QStringLiteral("0007"), 7);
    integer("plus sign", QStringLiteral("+42"), 42);
    integer("minus sign", QStringLiteral("-5"), -5);
    integer("minus zero", QStringLiteral("-0"), 0);
    integer("blanks around", QStringLiteral("  3000  "), 3000);
    integer("tab and newline around", QStringLiteral("\t3000\n"), 3000);
    integer("blanks around a sign", QStringLiteral(" -12 "), -12);
    integer("hex lower x", QStringLiteral("0xBB8"), 3000);
    integer("hex upper X", QStringLiteral("0XBB8"), 3000);
    integer("hex lower digits", QStringLiteral("0xbb8"), 3000);
    integer("hex mixed digits", QStringLiteral("0xbB8"), 3000);
    integer("hex with minus", QStringLiteral("-0x10"), -16);
    integer("hex with plus", QStringLiteral("+0xff"), 255);
    integer("hex zero", QStringLiteral("0x0"), 0);
    integer("hex with blanks", QStringLiteral(" 0x1f "), 31);
    integer("many leading zeros", QStringLiteral("000000000000000000000000001"), 1);

    integer("max", QStringLiteral("9223372036854775807"), maxValue);
    integer("min", QStringLiteral("-9223372036854775808"), minValue);
    integer("max in hex", QStringLiteral("0x7FFFFFFFFFFFFFFF"), maxValue);
    integer("min in hex", QStringLiteral("-0x8000000000000000"), minValue);
    notInteger("one past max", QStringLiteral("9223372036854775808"));
    notInteger("one past min", QStringLiteral("-9223372036854775809"));
    notInteger("one past max in hex", QStringLiteral("0x8000000000000000"));
    notInteger("one past min in hex", QStringLiteral("-0x8000000000000001"));
    notInteger("twenty digits", QStringLiteral("12345678901234567890"));
    notInteger("unsigned 64-bit max", QStringLiteral("18446744073709551615"));
    notInteger("wraps to a small number", QStringLiteral("18446744073709551617"));

    notInteger("empty", QString());
    notInteger("blanks only", QStringLiteral("   "));
    notInteger("sign alone", QStringLiteral("-"));
    notInteger("0x alone", QStringLiteral("0x"));
    notInteger("0x alone with blanks", QStringLiteral(" 0X "));
    notInteger("sign and 0x", QStringLiteral("-0x"));
    notInteger("two signs", QStringLiteral("+-5"));
    notInteger("double minus", QStringLiteral("--5"));
    notInteger("blank after sign", QStringLiteral("- 5"));
    notInteger("blank inside", QStringLiteral("30 00"));
    notInteger("letter among digits", QStringLiteral("30a0"));
    notInteger("letters", QStringLiteral("abc"));
    notInteger("hex digits without 0x", QStringLiteral("BB8"));
    notInteger("hex letter past f", QStringLiteral("0x1G"));
    notInteger("x without leading 0", QStringLiteral("x10"));
    notInteger("0x twice", QStringLiteral("0x0x5"));
    notInteger("decimal point", QStringLiteral("1.5"));
    notInteger("exponent", QStringLiteral("1e3"));
    notInteger("thousands separator", QStringLiteral("3,000"));
    notInteger("sign after digits", QStringLiteral("5-"));
    notInteger("full-width digits", QStringLiteral("\uFF13\uFF10"));
    notInteger("Arabic-Indic digits", QStringLiteral("\u0663\u0660"));
}

void TestIntegerText::parseInteger()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, value);

    const std::optional<qint64> result = ::parseInteger(text);
    QCOMPARE(result.has_value(), valid);
    if (valid)
        QCOMPARE(*result, value);
}

void TestIntegerText::fallbackAppliesOnlyToNonIntegers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("integer") << QStringLiteral("3000") << qint64(3000);
    QTest::newRow("zero") << QStringLiteral("0") << qint64(0);
    QTest::newRow("not an integer") << QStringLiteral("port") << qint64(2575);
    QTest::newRow("out of range") << QStringLiteral("99999999999999999999") << qint64(2575);
    QTest::newRow("empty") << QString() << qint64(2575);
}

void TestIntegerText::fallbackAppliesOnlyToNonIntegers()
{
    QFETCH(QString, text);
    QFETCH(qint64, expected);
    QCOMPARE(parseIntegerOr(text, 2575), expected);
}

QTEST_APPLESS_MAIN(TestIntegerText)
#include "tst_integer_text.moc"
