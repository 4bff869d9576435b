#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <deque>

#include "platform/db/DataType.h"

namespace db {

// One named statement parameter: a data type and a nullable value.
class Param
{
public:
    explicit Param(QString name) : m_name(std::move(name)) {}

    const QString &name() const { return m_name; }
    DataType dataType() const { return m_type; }
    void setDataType(DataType t) { m_type = t; }
    const QVariant &value() const { return m_value; }
    bool isNull() const { return m_value.isNull(); }

    void setAsString(const QString &v) { set(DataType::String, v); }
    void setAsInteger(qint64 v) { set(DataType::Integer, v); }
    void setAsFloat(double v) { set(DataType::Float, v); }
    void setAsBoolean(bool v) { set(DataType::Boolean, v); }
    void setAsDate(const QDate &v) { set(DataType::Date, v); }
    void setAsDateTime(const QDateTime &v) { set(DataType::DateTime, v); }
    // The type follows the value's metatype; a null value keeps the type.
    void setValue(const QVariant &v);
    // Null of the current type.
    void clear() { m_value = QVariant(); }
    // The same type and value as another parameter.
    void assign(const Param &from) { set(from.m_type, from.m_value); }

private:
    void set(DataType t, const QVariant &v) { m_type = t; m_value = v; }

    QString m_name;
    DataType m_type = DataType::Unknown;
    QVariant m_value;
};

// The parameters of a statement, found by name without regard to case.
class ParamList
{
public:
    void rebuild(const QStringList &names);
    int count() const { return int(m_params.size()); }
    Param &at(int i) { return m_params[size_t(i)]; }
    const Param &at(int i) const { return m_params[size_t(i)]; }
    Param *find(const QString &name);
    // Throws when the statement has no such parameter.
    Param &byName(const QString &name);

private:
    std::deque<Param> m_params; // stable references while the list is not rebuilt
};

} // namespace db
