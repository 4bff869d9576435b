#pragma once

#include <QDateTime>
#include <QString>

namespace soap {

// xsd:decimal kept as its text, so amounts travel without binary rounding.
class XsDecimal
{
public:
    XsDecimal() = default;
    // Throws soap::Error when the text is not a decimal number.
    static XsDecimal fromText(QStringView text);
    // Shortest text that reads back as the same double; never in exponent form.
    static XsDecimal fromDouble(double value);

    const QString &text() const noexcept { return m_text; }
    double toDouble() const;

    friend bool operator==(const XsDecimal &, const XsDecimal &) = default;

private:
    QString m_text = QStringLiteral("0");
};

// xsd:dateTime with or without a zone: a value read without an offset is written back without one.
class XsDateTime
{
public:
    XsDateTime() = default;
    explicit XsDateTime(QDateTime value, bool hasZone = true);
    // Throws soap::Error when the text is not an xsd:dateTime.
    static XsDateTime fromText(QStringView text);

    const QDateTime &value() const noexcept { return m_value; }
    bool hasZone() const noexcept { return m_hasZone; }
    QString text() const;

    friend bool operator==(const XsDateTime &, const XsDateTime &) = default;

private:
    QDateTime m_value;
    bool m_hasZone = false;
};

} // namespace soap
