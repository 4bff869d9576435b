#pragma once
// Text and date-times as a connection exchanges them, whatever the host set its session to.

#include <QByteArray>
#include <QString>
#include <QStringConverter>
#include <QTimeZone>
#include <QVariant>
#include <memory>

#include "platform/db/internal/PgHandles.h"

namespace db::internal {

// The connection's client_encoding: statements and values are sent in it, results read in it.
// Copies share one decoder: use an object and its copies on one thread.
class ClientText
{
public:
    static ClientText of(PGconn *conn);

    bool isUtf8() const { return m_utf8; }
    // Throws when the text holds a character the encoding cannot carry: it would reach the
    // database as something else.
    QByteArray encode(const QString &text) const;
    QString decode(const char *bytes, qsizetype size) const;
    QString decode(const char *bytes) const { return decode(bytes, bytes ? qsizetype(qstrlen(bytes)) : 0); }

private:
    QByteArray m_name;
    bool m_utf8 = true;
    QStringConverter::Encoding m_builtin = QStringConverter::Utf8;
    bool m_hasBuiltin = true;
    // One decoder for every value read through this object (a result set's), not one per value.
    std::shared_ptr<QStringDecoder> m_decoder;
};

// How the session writes dates (DateStyle) and in which zone it shows time-zone values.
struct DateStyle
{
    enum class Output { Iso, Sql, Postgres, German };
    Output output = Output::Iso;
    bool dayFirst = true;   // DMY (else MDY) for the SQL, Postgres and German forms
    QTimeZone sessionZone;  // TimeZone of the session, for values shown with a zone name

    static DateStyle of(PGconn *conn);
};

// A date, time or time stamp as the server wrote it; time-zone values become local time, and
// 'infinity' / '-infinity' the latest and earliest date-times the module can hold.
QVariant parseDateTime(const char *text, Oid oid, const DateStyle &style);

} // namespace db::internal
