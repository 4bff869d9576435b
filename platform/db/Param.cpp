#include "platform/db/Param.h"

#include <QCoreApplication>

#include "platform/db/DbError.h"

namespace db {

DataType dataTypeOf(const QMetaType &type)
{
    switch (type.id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return DataType::Smallint;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return DataType::Integer;
    case QMetaType::Float:
    case QMetaType::Double:
        return DataType::Float;
    case QMetaType::Bool:
        return DataType::Boolean;
    case QMetaType::QDate:
        return DataType::Date;
    case QMetaType::QTime:
        return DataType::Time;
    case QMetaType::QDateTime:
        return DataType::DateTime;
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar:
        return DataType::String;
    default:
        return DataType::Unknown;
    }
}

void Param::setValue(const QVariant &v)
{
    if (v.isNull()) {
        if (m_type == DataType::Unknown && v.isValid())
            m_type = dataTypeOf(v.metaType());
        m_value = QVariant();
        return;
    }
    m_type = dataTypeOf(v.metaType());
    m_value = v.metaType().id() == QMetaType::QByteArray ? QVariant(QString::fromUtf8(v.toByteArray())) : v;
}

void ParamList::rebuild(const QStringList &names)
{
    std::deque<Param> next;
    for (const QString &n : names) {
        next.emplace_back(n);
        // A statement edited line by line keeps the values already set on parameters it still has.
        if (Param *old = find(n))
            next.back().assign(*old);
    }
    m_params = std::move(next);
}

Param *ParamList::find(const QString &name)
{
    for (Param &p : m_params) {
        if (p.name().compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    }
    return nullptr;
}

Param &ParamList::byName(const QString &name)
{
    if (Param *p = find(name))
        return *p;
    throw DbError(QCoreApplication::translate("db", "Parâmetro '%1' não encontrado").arg(name));
}

} // namespace db
