#pragma once

#include <QMetaType>

namespace db {

// Data types of statement parameters and fields. The ordinals are those users see in messages.
enum class DataType {
    Unknown = 0,
    String = 1,
    Smallint = 2,
    Integer = 3,
    Word = 4,
    Boolean = 5,
    Float = 6,
    Currency = 7,
    BCD = 8,
    Date = 9,
    Time = 10,
    DateTime = 11,
};

// What a result column holds, from its PostgreSQL type.
enum class ColumnKind { Number, DateTime, Text, Other };

// The parameter type a value of this metatype travels as.
DataType dataTypeOf(const QMetaType &type);

} // namespace db
