#pragma once

#include "check/U_ConferenciaFisicaRedespacho.h"
#include "forms/ScopedDialogResponder.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/ValueText.h"
#include "support/TestDatabase.h"

#include <QStringList>
#include <memory>
#include <ostream>

// Milliseconds between the keys a person types into a count cell; faster, and four characters
// with Enter are a scanner's burst, read as a scan.
inline constexpr int kPausaDigitacaoMs = 80;

// A fresh database with the demo plant (see db/demo/demo.sql for what each order shows), the
// alias Data_Base logged in to it, and every message box and modal run answered and recorded.
// Errors that escape a handler show up as messages of kind Error.
class CheckFixture : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        db.loadDemoPlant();
        alias.setParams({QStringLiteral("SERVER NAME=") + QString::fromUtf8(db.conninfo())});
        alias.open();
        ano = db.scalar(QStringLiteral("SELECT extract(year FROM current_date)"));
    }

    // Runs a statement on the screens' own session (the scratch list is per session).
    QStringList sessionRows(const QString &sql)
    {
        db::Query q;
        q.setSql(sql);
        q.open();
        QStringList rows;
        for (q.first(); !q.eof(); q.next())
            rows << q.field(0).asString();
        return rows;
    }

    // The rows of an open list as "value1:value2:...", in the list's order.
    static QStringList listed(const db::Query &q, const QStringList &fields)
    {
        QStringList rows;
        for (int r = 0; r < q.recordCount(); ++r) {
            QStringList values;
            for (const QString &f : fields)
                values << db::valueText(q.value(r, q.fieldIndex(f)));
            rows << values.join(QLatin1Char(':'));
        }
        return rows;
    }

    forms::ScopedDialogResponder dialogs;
    db::Database alias{QStringLiteral("Data_Base")};
    QString ano;
};

// Readable values in test failures.
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList &list, std::ostream *out) { *out << '[' << list.join(", ").toStdString() << ']'; }
