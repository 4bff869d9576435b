/*
 * Holds the named, typed values offered to a label statement and converts them to the type each
 * parameter asks for. The list owns its entries on the heap, so a pointer from Get or GetParam
 * stays valid while the list grows, but not after the list is gone. atribuirParametro chooses a
 * setter by type and reads the value through comoNumero or comoDataHora where needed; a value that
 * does not convert ends in recusarConversao, which throws std::invalid_argument.
 */
#include "labels/TParametrosEtiqueta.h"

#include <QLocale>
#include <cmath>
#include <stdexcept>

#include "platform/DateTime.h"
#include "platform/db/Param.h"
#include "platform/db/ValueText.h"

namespace {

[[noreturn]] void recusarConversao(const QVariant &valor)
{
    throw std::invalid_argument("value '" + db::valueText(valor).toStdString() + "' does not fit the type");
}

double comoNumero(const QVariant &valor)
{
    // Text goes through db::parseNumber rather than QVariant's own conversion, and a date-time
    // becomes its day count.
    if (valor.metaType().id() == QMetaType::QString || valor.metaType().id() == QMetaType::QByteArray) {
        double d = 0;
        if (!db::parseNumber(valor.toString(), &d))
            recusarConversao(valor);
        return d;
    }
    if (valor.metaType().id() == QMetaType::QDateTime)
        return platform::toTDateTime(valor.toDateTime());
    bool ok = false;
    const double d = valor.toDouble(&ok);
    if (!ok)
        recusarConversao(valor);
    return d;
}

QDateTime comoDataHora(const QVariant &valor)
{
    switch (valor.metaType().id()) {
    case QMetaType::QDateTime:
        return valor.toDateTime();
    case QMetaType::QDate:
        return QDateTime(valor.toDate(), QTime(0, 0));
    case QMetaType::QString: {
        const QDateTime dt = platform::parseDateTimeText(valor.toString());
        if (!dt.isValid())
            recusarConversao(valor);
        return dt;
    }
    // A plain number is taken as a day count: 1.5 gives 31 December 1899 at 12:00.
    default:
        // Date-time values of job records count days since 30 December 1899.
        return platform::fromTDateTime(comoNumero(valor));
    }
}

} // namespace

int TParametrosEtiquetaList::Add(std::unique_ptr<TParametrosEtiqueta> value)
{
    m_items.push_back(std::move(value));
    return int(m_items.size()) - 1;
}

int TParametrosEtiquetaList::Add(const QString &nome, db::DataType tipoDados, const QVariant &valor)
{
    auto p = std::make_unique<TParametrosEtiqueta>();
    p->nome = nome;
    p->tipoDados = tipoDados;
    p->valor = valor;
    return Add(std::move(p));
}

PParametrosEtiqueta TParametrosEtiquetaList::Get(int index) const
{
    if (index < 0 || index >= count())
        throw std::out_of_range("label parameter index " + std::to_string(index) + " out of bounds");
    return m_items[size_t(index)].get();
}

PParametrosEtiqueta TParametrosEtiquetaList::GetParam(const QString &paramName) const
{
    const QLocale locale;
    const QString wanted = locale.toUpper(paramName);
    for (const auto &p : m_items)
        if (locale.toUpper(p->nome) == wanted)
            return p.get();
    return nullptr;
}

void atribuirParametro(db::Param &param, db::DataType tipoDados, const QVariant &valor)
{
    param.setDataType(tipoDados);
    // A null value still leaves the parameter typed, because the type is set before this return.
    if (!valor.isValid() || valor.isNull()) {
        param.clear();
        return;
    }
    switch (tipoDados) {
    case db::DataType::String:
        param.setAsString(valor.metaType().id() == QMetaType::QString ? valor.toString() : db::valueText(valor));
        break;
    case db::DataType::Smallint:
    case db::DataType::Integer:
    case db::DataType::Word: {
        const double d = std::round(comoNumero(valor));
        // The test is written as a negation so that NaN is refused too, since comparisons with NaN
        // are false. Rounding comes first: 2147483647.4 still fits, 2147483647.5 does not.
        if (!(d >= -2147483648.0 && d <= 2147483647.0))
            recusarConversao(valor);
        param.setAsInteger(int(d));
        break;
    }
    case db::DataType::Float:
    case db::DataType::Currency:
    case db::DataType::BCD:
        param.setAsFloat(comoNumero(valor));
        break;
    case db::DataType::Date:
        param.setAsDate(comoDataHora(valor).date());
        break;
    case db::DataType::DateTime:
        param.setAsDateTime(comoDataHora(valor));
        break;
    case db::DataType::Boolean:
        param.setAsBoolean(valor.toBool());
        break;
    default:
        throw std::invalid_argument("no such parameter type");
    }
    // Set again so that the parameter ends with tipoDados, whatever type the setter left on it.
    param.setDataType(tipoDados);
}
